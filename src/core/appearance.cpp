#include "core/appearance.h"

namespace nubo {

QString appearanceName(Appearance a)
{
    switch (a) {
    case Appearance::light:
        return QStringLiteral("light");
    case Appearance::dark:
        return QStringLiteral("dark");
    case Appearance::system:
        return QStringLiteral("system");
    }
    return {};
}

std::optional<Appearance> appearanceFromName(const QString &name)
{
    for (auto a : {Appearance::light, Appearance::dark, Appearance::system})
        if (appearanceName(a) == name)
            return a;
    return std::nullopt;
}

} // namespace nubo
