// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/loopingclip.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace nubo {

/// The clip that plays on the break screen, announced so the mirror can tell
/// the host where it sits and how far it has played.
struct MirroredVideo {
    QString asset;
    /// The clip view's own key; a newer view has a different one.
    quint64 videoKey = 0;
    /// The box the clip is drawn in.
    QPointer<QQuickItem> box;
    QPointer<platform::LoopingClip> controller;

    /// The player has its media and can report a position.
    [[nodiscard]] bool initialised() const;
    /// Playback position in seconds (whole milliseconds ÷ 1000).
    [[nodiscard]] double position() const;
};

/// The one place a break screen's clip view publishes its clip; the page owns it
/// and hands it to the clip views and the mirror.
class MirroredVideoSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    [[nodiscard]] const std::optional<MirroredVideo> &current() const { return m_current; }
    void publish(MirroredVideo video) { m_current = std::move(video); }
    /// Empties the slot only when it still holds this key (a newer view may own it).
    void clearIfHeldBy(quint64 videoKey)
    {
        if (m_current && m_current->videoKey == videoKey)
            m_current.reset();
    }
    /// A key no other clip view has.
    [[nodiscard]] static quint64 newKey();

private:
    std::optional<MirroredVideo> m_current;
};

} // namespace nubo
