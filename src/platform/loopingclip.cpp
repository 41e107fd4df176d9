// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/loopingclip.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace nubo::platform {

// The player is declared last, so it is destroyed first and never outlives the sink and output it
// points at.
struct LoopingClip::Parts {
    QAudioOutput audio;
    QVideoSink sink;
    QMediaPlayer player;
};

LoopingClip::LoopingClip(const QUrl &source) : m_parts(std::make_unique<Parts>())
{
    Parts &p = *m_parts;
    // Both volume and mute are set, so neither one alone decides whether the clip is silent.
    p.audio.setVolume(0);
    p.audio.setMuted(true);
    p.player.setAudioOutput(&p.audio);
    p.player.setVideoSink(&p.sink);
    // With Infinite loops the player itself restarts at the end, without any call from here.
    p.player.setLoops(QMediaPlayer::Infinite);
    // Invalid frames and failed conversions are dropped, so frame() always carries a non-null
    // image.
    connect(&p.sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &videoFrame) {
        if (!videoFrame.isValid())
            return;
        const QImage image = videoFrame.toImage();
        if (!image.isNull())
            emit frame(image);
    });
    // Every player error, of any kind, becomes failed() with the player's message.
    connect(&p.player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &message) { emit failed(message); });
    // The source is set last, after the connections, so no early frame or error is missed.
    p.player.setSource(source);
}

std::unique_ptr<LoopingClip> LoopingClip::open(const QUrl &source)
{
    return std::unique_ptr<LoopingClip>(new LoopingClip(source));
}

void LoopingClip::dispose(std::unique_ptr<LoopingClip> clip)
{
    // A null clip is ignored.
    if (!clip)
        return;
    // Silent from now on; the player itself may still be inside one of its signals.
    clip->m_parts->player.disconnect(clip.get());
    clip->m_parts->sink.disconnect(clip.get());
    // release() gives ownership to Qt's deferred delete. The destructor, and with it stop(), runs
    // once control is back in the event loop.
    clip.release()->deleteLater();
}

LoopingClip::~LoopingClip()
{
    // The source is cleared here while m_parts is still whole, before the members are destroyed.
    stop();
}

void LoopingClip::stop()
{
    // Disconnecting first keeps the unload below from emitting frame() or failed() into a clip
    // being torn down.
    m_parts->player.disconnect(this);
    m_parts->sink.disconnect(this);
    // An empty URL unloads the media and takes the decoder down.
    m_parts->player.setSource(QUrl());
}

void LoopingClip::play()
{
    m_parts->player.play();
}

bool LoopingClip::playing() const
{
    return m_parts->player.playbackState() == QMediaPlayer::PlayingState;
}

bool LoopingClip::loaded() const
{
    // Buffering and end-of-media still have a loaded position and duration. Every other status,
    // such as LoadingMedia or InvalidMedia, gives false.
    switch (m_parts->player.mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia: return true;
    default: return false;
    }
}

qint64 LoopingClip::position() const
{
    return m_parts->player.position();
}

qint64 LoopingClip::duration() const
{
    return m_parts->player.duration();
}

void LoopingClip::setPosition(qint64 ms)
{
    m_parts->player.setPosition(ms);
}

} // namespace nubo::platform
