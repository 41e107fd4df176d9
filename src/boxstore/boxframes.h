#pragma once

#include "boxstore/boxindex.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nubo::boxframes {

/// The only value type written: UTF-8 text.
inline constexpr quint8 textValueType = 4;
inline constexpr quint8 intKeyType = 0;
inline constexpr quint8 textKeyType = 1;

/// What reading a box file's bytes found.
struct Scan {
    BoxIndex index;
    /// Where reading stopped; the file's size when every frame was whole.
    quint64 end = 0;
    /// Set when a whole frame could not be understood; the box must not open.
    std::optional<QString> error;
};

/// Reads frames from the start while they are whole and their checksums match.
/// The values found refer into data, which must outlive them.
[[nodiscard]] Scan scan(const char *data, size_t size);

/// One frame for the key, holding the text or, without one, deleting the key.
/// The caller checks that a text key fits in 255 bytes.
[[nodiscard]] QByteArray encode(const BoxKey &key, const QByteArray *value);

/// The frame length a little-endian length field declares.
[[nodiscard]] quint32 readLength(const char *data);

} // namespace nubo::boxframes
