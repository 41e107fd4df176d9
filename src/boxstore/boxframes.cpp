#include "boxstore/boxframes.h"

#include <QtEndian>

#include <zlib.h>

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

Scan scan(const char *data, size_t size)
{
    Scan result;
    quint64 offset = 0;
    while (offset < size) {
        const quint64 remaining = size - offset;
        if (remaining < 4)
            break;
        const char *frame = data + offset;
        const quint32 length = readLength(frame);
        if (length < 8 || quint64(length) - 4 > remaining - 4)
            break;
        if (crc(frame, length - 4) != qFromLittleEndian<quint32>(frame + length - 4))
            break;

        // The checksum holds, so the frame is as written: anything odd inside it is
        // not a torn tail, and the box refuses to open rather than guess.
        const char *p = frame + 4;
        const char *bodyEnd = frame + length - 4;
        std::optional<BoxKey> key;
        const quint8 keyType = quint8(*p++);
        if (keyType == intKeyType) {
            if (bodyEnd - p < 4) {
                result.error = malformedError;
                return result;
            }
            key.emplace(qFromLittleEndian<quint32>(p));
            p += 4;
        } else if (keyType == textKeyType) {
            if (p == bodyEnd || bodyEnd - (p + 1) < quint8(*p)) {
                result.error = malformedError;
                return result;
            }
            const int n = quint8(*p++);
            key.emplace(QString::fromUtf8(p, n));
            p += n;
        } else {
            result.error = keyTypeError;
            return result;
        }

        std::optional<BoxEntry> entry;
        if (p != bodyEnd) {
            const quint8 valueType = quint8(*p++);
            if (valueType != textValueType) {
                result.error = valueTypeError;
                return result;
            }
            if (bodyEnd - p < 4 || quint64(bodyEnd - p - 4) != qFromLittleEndian<quint32>(p)) {
                result.error = malformedError;
                return result;
            }
            p += 4;
            entry = BoxEntry{QByteArray::fromRawData(p, bodyEnd - p), offset, length};
        }
        result.index.apply(*key, std::move(entry));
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
