// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/motionpreference.h"

#include "core/hostchannels.h"
#include "data/repositories/settingsrepository.h"

namespace nubo {

MotionPreference::MotionPreference(SettingsRepository &settings, HostChannels &channels, QObject *parent)
    : QObject(parent), m_settings(settings), m_channels(channels)
{
    // The desktop is read before the first decision; m_reduced is set directly, so no signal fires
    // during construction.
    readDesktop();
    m_reduced = decide(m_settings.load().reduceMotion, m_desktopAnimates);
    // Every settings save triggers update(), which emits only when the outcome changes.
    m_subscription = m_settings.changes().listen([this](const Settings &) { update(); });
    // Other events on the desktop channel are ignored; the new state is read again from the host,
    // not taken from the event.
    m_channels.setListener(channel::desktop, [this](const QString &event, const QVariantMap &) {
        if (event != channelevent::animationsChanged)
            return;
        readDesktop();
        update();
    });
}

MotionPreference::~MotionPreference()
{
    // Removes the listener so the lambda capturing this is not called after destruction.
    m_channels.removeListener(channel::desktop);
}

bool MotionPreference::decide(std::optional<bool> choice, std::optional<bool> desktopAnimates)
{
    if (choice)
        return *choice;
    // No desktop answer means not reduced; an answer of false means reduced.
    return desktopAnimates.has_value() && !*desktopAnimates;
}

void MotionPreference::readDesktop()
{
    const auto reply = m_channels.call(channel::desktop, channelmethod::getEnableAnimations);
    // A failed call or a non-bool reply both count as no answer.
    const bool answered = reply.isSuccess() && reply.value.typeId() == QMetaType::Bool;
    m_desktopAnimates = answered ? std::optional<bool>(reply.value.toBool()) : std::nullopt;
}

void MotionPreference::update()
{
    const bool reduced = decide(m_settings.load().reduceMotion, m_desktopAnimates);
    // Emits only on a real change, so repeated saves or reports stay silent.
    if (reduced == m_reduced)
        return;
    m_reduced = reduced;
    emit reducedChanged(reduced);
}

} // namespace nubo
