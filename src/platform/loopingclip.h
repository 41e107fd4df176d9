// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

#include <memory>

namespace nubo::platform {

/// A muted clip playing in a loop, its frames handed out as images: the break
/// screen's exercise clip and the covers' copy of it. Muted, so a clip never
/// competes with what the user is listening to.
///
/// Deleting it takes the decoder down first (an empty source while the player
/// is whole: left to the player's destructor, the decoder's last pad callback
/// can reach a half-destroyed player on a streaming thread). Inside one of its
/// own signals, hand it to `dispose` instead.
class LoopingClip : public QObject {
    Q_OBJECT
public:
    /// A clip of `source` (a qrc: or file: URL), loading but not yet playing.
    [[nodiscard]] static std::unique_ptr<LoopingClip> open(const QUrl &source);
    /// Deletes the clip on the event loop, after whatever signal of it is running.
    static void dispose(std::unique_ptr<LoopingClip> clip);

    ~LoopingClip() override;

    void play();
    [[nodiscard]] bool playing() const;
    /// The media is loaded: position and duration mean something.
    [[nodiscard]] bool loaded() const;
    /// Milliseconds.
    [[nodiscard]] qint64 position() const;
    [[nodiscard]] qint64 duration() const;
    void setPosition(qint64 ms);

signals:
    void frame(const QImage &image);
    /// The clip cannot play; it stays silent and shows nothing more.
    void failed(const QString &message);

private:
    struct Parts;
    explicit LoopingClip(const QUrl &source);
    void stop();

    std::unique_ptr<Parts> m_parts;
};

} // namespace nubo::platform
