// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/features/break/mirrorsender.h"

#include "core/hostchannels.h"
#include "presentation/log.h"

#include <algorithm>

namespace nubo {

// Only a reference is kept, so the channels must outlive this sender.
MirrorSender::MirrorSender(HostChannels &channels) : m_channels(channels) {}

bool MirrorSender::beginTick()
{
    // While a capture is in flight, every tick is refused until send() or abandon() clears busy.
    if (m_busy)
        return false;
    // Each refused tick uses up one rest tick; after an error, for example, ticks 1 to 30 are
    // refused and tick 31 starts a capture.
    if (m_skipTicks >= 1) {
        --m_skipTicks;
        return false;
    }
    m_busy = true;
    return true;
}

double MirrorSender::captureScale(QSizeF boundary) const
{
    // An empty or negative boundary would make the ratio divide by zero, so it gets 1.0.
    if (boundary.width() <= 0 || boundary.height() <= 0)
        return 1.0;
    // For example, a 1280×800 target and a 640×500 boundary give min(2.0, 1.6) = 1.6; a 3000×2000
    // boundary gives 0.4, raised to 0.5.
    const double ratio = std::min(m_targetSize.width() / boundary.width(), m_targetSize.height() / boundary.height());
    return std::clamp(ratio, 0.5, 3.0);
}

bool MirrorSender::send(const QByteArray &pixels, int width, int height, QColor background, const QVariant &video,
                        QColor ground, double groundHeight, const std::optional<QList<QRect>> &changed)
{
    // Colours go as 0xRRGGBB integers with the alpha byte dropped.
    QVariantMap args{
        {QStringLiteral("pixels"), pixels},         {QStringLiteral("width"), qint64(width)},
        {QStringLiteral("height"), qint64(height)}, {QStringLiteral("background"), qint64(background.rgb() & 0xFFFFFF)},
        {QStringLiteral("video"), video},
    };
    // Lets a display of another shape stand the image on its ground.
    if (groundHeight > 0 && ground.isValid())
        args.insert(QStringLiteral("ground"), QVariantMap{{QStringLiteral("colour"), qint64(ground.rgb() & 0xFFFFFF)},
                                                          {QStringLiteral("height"), std::min(groundHeight, 1.0)}});
    if (changed) {
        QVariantList rects;
        rects.reserve(changed->size());
        for (const QRect &r : *changed)
            rects.append(QVariantMap{{QStringLiteral("x"), qint64(r.x())},
                                     {QStringLiteral("y"), qint64(r.y())},
                                     {QStringLiteral("width"), qint64(r.width())},
                                     {QStringLiteral("height"), qint64(r.height())}});
        // The rectangles are listed in the same order as their pixels are joined in `pixels`.
        args.insert(QStringLiteral("changed"), rects);
    }
    const ChannelReply reply = m_channels.call(channel::screens, channelmethod::updateMirror, args);
    bool shown = false;
    if (reply.isAbsent()) {
        // With no reply at all, the sender rests for 2^30 ticks, so no capture starts again.
        m_skipTicks = restForever;
    } else if (reply.kind == ChannelReply::Kind::Error) {
        qCWarning(lcPresentation).noquote() << QStringLiteral("Break screen mirror failed: %1").arg(reply.describe());
        m_skipTicks = restAfterError;
    } else {
        const QVariantMap map = reply.value.toMap();
        const double w = map.value(QStringLiteral("width")).toDouble();
        const double h = map.value(QStringLiteral("height")).toDouble();
        // A reply without a positive width and height keeps the previous target size.
        if (w > 0 && h > 0)
            m_targetSize = QSizeF(w, h);
        const QVariant shownValue = map.value(QStringLiteral("shown"));
        // Only an actual boolean true counts as shown; a missing value or one of any other type
        // counts as not shown.
        shown = shownValue.typeId() == QMetaType::Bool && shownValue.toBool();
        if (!shown)
            m_skipTicks = restAfterNotShown;
    }
    // Busy is cleared after every kind of reply, so the next tick may start a capture once the
    // rest has run out.
    m_busy = false;
    return shown;
}

} // namespace nubo
