#include "core/waterformat.h"

#include <algorithm>

namespace nubo {

QString groupMl(int ml)
{
    const QString digits = QString::number(std::max(ml, 0));
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

QString formatMl(int ml)
{
    return groupMl(ml) + QStringLiteral(" ml");
}

QString litresNumber(int ml)
{
    const int n = std::max(ml, 0);
    const int tenths = (n / 100) % 10;
    QString out = QString::number(n / 1000);
    if (tenths != 0)
        out += QLatin1Char('.') + QString::number(tenths);
    return out;
}

QString formatLitres(int ml)
{
    return litresNumber(ml) + QStringLiteral(" L");
}

std::optional<int> parseTypedMl(const QString &text)
{
    bool ok = false;
    const int ml = text.toInt(&ok);
    if (!ok || ml < minTypedMl || ml > maxTypedMl)
        return std::nullopt;
    return ml;
}

} // namespace nubo
