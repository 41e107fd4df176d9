#include "presentation/features/water/watercardviewmodel.h"

#include "core/servicelocator.h"
#include "core/waterformat.h"
#include "presentation/features/water/watercardcontroller.h"
#include "services/greeter.h"

namespace nubo {

WaterCardViewModel::WaterCardViewModel(QObject *parent) : WaterCardViewModel(ServiceLocator::current(), parent) {}

WaterCardViewModel::WaterCardViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_controller(locator.create<WaterCardController>()),
      m_greeting(locator.get<Greeter>().line(QStringLiteral("Time for some water?"),
                                             QStringLiteral("Time for some water, {name}?")))
{
}

WaterCardViewModel::~WaterCardViewModel()
{
    m_controller->close();
}

QString WaterCardViewModel::todayText() const
{
    const auto &s = m_controller->state();
    return groupMl(s.todayMl) + QStringLiteral(" of ") + formatMl(s.goalMl) + QStringLiteral(" today");
}

QStringList WaterCardViewModel::presetLabels() const
{
    QStringList labels;
    for (const int ml : m_controller->state().presetsMl)
        labels << formatMl(ml);
    return labels;
}

bool WaterCardViewModel::addEnabled() const
{
    return parseTypedMl(m_typedText).has_value();
}

void WaterCardViewModel::answerPreset(int index)
{
    const auto &presets = m_controller->state().presetsMl;
    if (index >= 0 && index < int(presets.size()))
        answer(presets[std::size_t(index)]);
}

void WaterCardViewModel::toggleOther()
{
    m_otherOpen = !m_otherOpen;
    emit otherOpenChanged();
}

void WaterCardViewModel::setTypedText(const QString &text)
{
    if (text == m_typedText)
        return;
    m_typedText = text;
    emit typedChanged();
}

void WaterCardViewModel::addTyped()
{
    if (const auto ml = parseTypedMl(m_typedText))
        answer(*ml);
}

void WaterCardViewModel::skip()
{
    m_controller->skip();
}

void WaterCardViewModel::answer(int ml)
{
    // A failed write is logged by the reminders; the card goes away all the same.
    (void)m_controller->answer(ml);
}

} // namespace nubo
