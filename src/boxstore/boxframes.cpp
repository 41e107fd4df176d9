// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxstore/boxframes.h"

#include <QtEndian>

#include <zlib.h>

#include <variant>

namespace nubo::boxframes {

namespace {

quint32 crc(const char *data, size_t size)
{
    return quint32(::crc32(0, reinterpret_cast<const Bytef *>(data), uInt(size)));
}

const QString keyTypeError = QStringLiteral("Unsupported key type. Frame might be corrupted.");
const QString valueTypeError = QStringLiteral("Unsupported value type. Frame might be corrupted.");
const QString malformedError = QStringLiteral("Malformed frame. Frame might be corrupted.");

} // namespace

quint32 readLength(const char *data)
{
    return qFromLittleEndian<quint32>(data);
}

namespace {

// The length of the whole frame with a matching checksum at offset, or 0.
quint32 wholeFrameAt(const char *data, size_t size, quint64 offset)
{
    if (offset > size || size - offset < 8)
        return 0;
    const char *frame = data + offset;
    const quint32 length = readLength(frame);
    if (length < 8 || quint64(length) > size - offset)
        return 0;
    if (crc(frame, length - 4) != qFromLittleEndian<quint32>(frame + length - 4))
        return 0;
    return length;
}

struct Parsed {
    BoxKey key;
    std::optional<BoxEntry> entry;
};

// The key and value of a whole frame; an error when it cannot be understood.
std::variant<Parsed, QString> parse(const char *data, quint64 offset, quint32 length)
{
    const char *frame = data + offset;
    const char *p = frame + 4;
    const char *bodyEnd = frame + length - 4;
    std::optional<BoxKey> key;
    const quint8 keyType = quint8(*p++);
    if (keyType == intKeyType) {
        if (bodyEnd - p < 4)
            return malformedError;
        key.emplace(qFromLittleEndian<quint32>(p));
        p += 4;
    } else if (keyType == textKeyType) {
        if (p == bodyEnd || bodyEnd - (p + 1) < quint8(*p))
            return malformedError;
        const int n = quint8(*p++);
        key.emplace(QString::fromUtf8(p, n));
        p += n;
    } else {
        return keyTypeError;
    }

    std::optional<BoxEntry> entry;
    if (p != bodyEnd) {
        const quint8 valueType = quint8(*p++);
        if (valueType != textValueType)
            return valueTypeError;
        if (bodyEnd - p < 4 || quint64(bodyEnd - p - 4) != qFromLittleEndian<quint32>(p))
            return malformedError;
        p += 4;
        entry = BoxEntry{QByteArray::fromRawData(p, bodyEnd - p), offset, length};
    }
    return Parsed{*key, std::move(entry)};
}

// The first offset from `from` on where a whole, understandable frame begins.
std::optional<quint64> nextFrame(const char *data, size_t size, quint64 from)
{
    for (quint64 offset = from; offset + 8 <= size; ++offset) {
        if (const quint32 length = wholeFrameAt(data, size, offset);
            length && std::holds_alternative<Parsed>(parse(data, offset, length)))
            return offset;
    }
    return std::nullopt;
}

} // namespace

bool Scan::onlyTornTail(const char *data, size_t size) const
{
    if (!damaged.empty())
        return false;
    if (end >= size)
        return true;
    const quint64 rest = size - end;
    if (rest < 4)
        return true;
    if (quint64(readLength(data + end)) <= rest)
        return false;
    // The length runs past the end. A write cut short leaves only the start of its
    // frame; when the bytes there make a whole frame under their own count, every
    // byte was written and it is the length field that broke.
    if (rest < 8 || rest > quint64(UINT32_MAX))
        return true;
    QByteArray frame(data + end, qsizetype(rest));
    qToLittleEndian<quint32>(quint32(rest), frame.data());
    return crc(frame.constData(), size_t(rest - 4)) != qFromLittleEndian<quint32>(frame.constData() + rest - 4);
}

Scan scan(const char *data, size_t size)
{
    Scan result;
    quint64 offset = 0;
    while (offset < size) {
        const quint32 length = wholeFrameAt(data, size, offset);
        if (length == 0) {
            // Not whole or not as written: read on from the next frame that is.
            const std::optional<quint64> next = nextFrame(data, size, offset + 1);
            if (!next)
                break;
            result.damaged.push_back({offset, *next});
            offset = *next;
            continue;
        }
        // The checksum holds, so the frame is as written: anything odd inside it is
        // not damage, and the box refuses to open rather than guess.
        auto parsed = parse(data, offset, length);
        if (auto *error = std::get_if<QString>(&parsed)) {
            result.error = *error;
            return result;
        }
        auto &frame = std::get<Parsed>(parsed);
        result.index.apply(frame.key, std::move(frame.entry));
        offset += length;
    }
    result.end = offset;
    return result;
}

QByteArray encode(const BoxKey &key, const QByteArray *value)
{
    QByteArray frame;
    const QByteArray text = key.isText() ? key.textKey().toUtf8() : QByteArray();
    const qsizetype keySize = key.isText() ? 2 + text.size() : 5;
    const qsizetype valueSize = value ? 5 + value->size() : 0;
    frame.resize(4 + keySize + valueSize + 4);
    char *p = frame.data();
    qToLittleEndian<quint32>(quint32(frame.size()), p);
    p += 4;
    if (key.isText()) {
        *p++ = char(textKeyType);
        *p++ = char(quint8(text.size()));
        memcpy(p, text.constData(), size_t(text.size()));
        p += text.size();
    } else {
        *p++ = char(intKeyType);
        qToLittleEndian<quint32>(key.intKey(), p);
        p += 4;
    }
    if (value) {
        *p++ = char(textValueType);
        qToLittleEndian<quint32>(quint32(value->size()), p);
        p += 4;
        memcpy(p, value->constData(), size_t(value->size()));
        p += value->size();
    }
    qToLittleEndian<quint32>(crc(frame.constData(), size_t(p - frame.constData())), p);
    return frame;
}

} // namespace nubo::boxframes
