// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/water/watercardviewmodel.h"

#include "core/servicelocator.h"
#include "core/waterformat.h"
#include "presentation/features/water/watercardcontroller.h"
#include "services/greeter.h"

namespace nubo {

// QML builds it with no arguments, so it delegates to the process-wide locator.
WaterCardViewModel::WaterCardViewModel(QObject *parent) : WaterCardViewModel(ServiceLocator::current(), parent) {}

// The greeting is picked once here and kept in m_greeting, so every later rebuild reuses the same
// line.
WaterCardViewModel::WaterCardViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_controller(locator.create<WaterCardController>()),
      m_greeting(locator.get<Greeter>().line(tr("Time for some water?"), tr("Time for some water, {name}?")))
{
    m_screen = WaterCardScreen::of(m_controller->state(), m_greeting, false, QString());
}

// Closes the controller this card owns before the unique_ptr frees it.
WaterCardViewModel::~WaterCardViewModel()
{
    m_controller->close();
}

// The controller's state is fixed, so only otherOpen and typedText can make a new screen differ.
void WaterCardViewModel::update(bool otherOpen, const QString &typedText)
{
    WaterCardScreen next = WaterCardScreen::of(m_controller->state(), m_greeting, otherOpen, typedText);
    if (next == m_screen)
        return;
    m_screen = std::move(next);
    emit changed();
}

// An out-of-range index is ignored. With three presets, -1 or 3 logs nothing.
void WaterCardViewModel::answerPreset(int index)
{
    const auto &presets = m_controller->state().presetsMl;
    if (index >= 0 && index < int(presets.size()))
        answer(presets[std::size_t(index)]);
}

// Toggling keeps the typed text, so reopening the row shows it again.
void WaterCardViewModel::toggleOther()
{
    update(!m_screen.otherOpen, m_screen.typedText);
}

void WaterCardViewModel::setTypedText(const QString &text)
{
    update(m_screen.otherOpen, text);
}

void WaterCardViewModel::addTyped()
{
    // The text is parsed again here rather than trusting addEnabled, so an invalid entry logs
    // nothing.
    if (const auto ml = parseTypedMl(m_screen.typedText))
        answer(*ml);
}

void WaterCardViewModel::skip()
{
    m_controller->skip();
}

// The Status is dropped on purpose.
void WaterCardViewModel::answer(int ml)
{
    // A failed write is logged by the reminders; the card goes away all the same.
    (void)m_controller->answer(ml);
}

} // namespace nubo
