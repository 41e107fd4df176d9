// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <QTranslator>

namespace nubo {

/// The pseudo-locale: every text comes back bracketed, accented and about 40 %
/// longer, so a screen shows at a glance which texts were never translated and
/// where a longer language would be cut. Placeholders (%1, %n, %L1, {name}), tags
/// and entities, `&` mnemonics and line breaks stay as they were; Qt replaces %n
/// after translate(), so plurals work.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    /// The environment variable that chooses the pseudo-locale over the real
    /// catalogue ("1").
    static constexpr const char *environmentVariable = "NUBO_PSEUDO_LOCALE";
    [[nodiscard]] static bool requested();

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    [[nodiscard]] bool isEmpty() const override { return false; }

    /// The pseudo form of one text.
    [[nodiscard]] static QString pseudo(QStringView source);

    static constexpr QChar open = u'[';
    static constexpr QChar close = u']';
    /// The padding added, one for every 2.5 characters shown.
    static constexpr QChar padding = u'~';
};

} // namespace nubo
