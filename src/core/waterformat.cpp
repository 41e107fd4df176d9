// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/waterformat.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace nubo {

namespace {

// The C locale (tests, scripts) writes numbers as American English does.
QString groupSeparator()
{
    // The C locale is recognised by its language, and QLocale() is the default locale at call
    // time, so a change of default locale takes effect on the next call.
    const QLocale locale;
    return locale.language() == QLocale::C ? QStringLiteral(",") : locale.groupSeparator();
}

QString decimalPoint()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QStringLiteral(".") : locale.decimalPoint();
}

} // namespace

// A separator goes before each digit that begins a group of three counted from the right: for
// 1250, size 4, i = 1 gives (4 - 1) % 3 == 0, so the result is 1,250; 999 gets no separator.
QString groupMl(int ml)
{
    const QString digits = QString::number(std::max(ml, 0));
    const QString separator = groupSeparator();
    QString out;
    // Room for the digits plus one separator character per three digits.
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits.at(i);
    }
    return out;
}

QString formatMl(int ml)
{
    return QCoreApplication::translate("WaterFormat", "%1 ml").arg(groupMl(ml));
}

QString litresNumber(int ml)
{
    const int n = std::max(ml, 0);
    // The hundreds digit after the whole litres are taken off: 1050 gives 1 litre and 0 tenths, so
    // the result is "1" with no decimal point.
    const int tenths = (n / 100) % 10;
    QString out = QString::number(n / 1000);
    if (tenths != 0)
        out += decimalPoint() + QString::number(tenths);
    return out;
}

QString formatLitres(int ml)
{
    return QCoreApplication::translate("WaterFormat", "%1 L").arg(litresNumber(ml));
}

std::optional<int> parseTypedMl(const QString &text)
{
    bool ok = false;
    const int ml = text.toInt(&ok);
    // Text that toInt cannot read fails, and so does a value outside minTypedMl..maxTypedMl; both
    // ends are allowed.
    if (!ok || ml < minTypedMl || ml > maxTypedMl)
        return std::nullopt;
    return ml;
}

} // namespace nubo
