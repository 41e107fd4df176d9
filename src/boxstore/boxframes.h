// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxstore/boxindex.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace nubo::boxframes {

/// The only value type written: UTF-8 text.
inline constexpr quint8 textValueType = 4;
inline constexpr quint8 intKeyType = 0;
inline constexpr quint8 textKeyType = 1;

/// A stretch of a box file [from, to) that held no readable frame.
struct Damage {
    quint64 from = 0;
    quint64 to = 0;
    bool operator==(const Damage &) const = default;
};

/// What reading a box file's bytes found.
struct Scan {
    BoxIndex index;
    /// The end of the last readable frame; the file's size when every frame was whole.
    quint64 end = 0;
    /// Damaged stretches that reading stepped over, each followed by a readable frame.
    std::vector<Damage> damaged;
    /// Set when a whole frame could not be understood; the box must not open.
    std::optional<QString> error;

    /// Whether anything from end to the file's end is a torn last frame (fewer than
    /// 4 bytes, or a frame that declares more bytes than follow and is not whole
    /// when its length is taken as what follows) and nothing else was damaged: the
    /// only case that may be cut without keeping a copy.
    [[nodiscard]] bool onlyTornTail(const char *data, size_t size) const;
};

/// Reads frames from the start. After a frame that is not whole or whose checksum
/// fails, reading goes on at the next offset where a whole frame with a matching
/// checksum begins; when none follows, reading stops there.
/// The values found refer into data, which must outlive them.
[[nodiscard]] Scan scan(const char *data, size_t size);

/// One frame for the key, holding the text or, without one, deleting the key.
/// The caller checks that a text key fits in 255 bytes.
[[nodiscard]] QByteArray encode(const BoxKey &key, const QByteArray *value);

/// The frame length a little-endian length field declares.
[[nodiscard]] quint32 readLength(const char *data);

} // namespace nubo::boxframes
