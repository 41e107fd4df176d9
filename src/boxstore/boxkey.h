// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <compare>

namespace nubo {

/// A box key: an unsigned 32-bit integer or a text of at most 255 UTF-8 bytes.
/// Integer keys sort before text keys; texts sort by UTF-16 code units.
class BoxKey {
public:
    BoxKey(quint32 key) : m_int(key) {}
    BoxKey(QString key) : m_isText(true), m_text(std::move(key)) {}
    BoxKey(const char *key) : BoxKey(QString::fromUtf8(key)) {}

    [[nodiscard]] bool isText() const { return m_isText; }
    [[nodiscard]] quint32 intKey() const { return m_int; }
    [[nodiscard]] const QString &textKey() const { return m_text; }

    bool operator==(const BoxKey &) const = default;

private:
    bool m_isText = false;
    quint32 m_int = 0;
    QString m_text;
};

/// Orders texts by their UTF-16 code units, whatever the locale.
struct CodeUnitLess {
    bool operator()(const QString &a, const QString &b) const
    {
        return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
    }
};

} // namespace nubo
