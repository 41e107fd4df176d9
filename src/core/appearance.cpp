#include "core/appearance.h"

namespace nubo {

QString appearanceName(Appearance a)
{
    return nameOf(appearanceNames, a);
}

std::optional<Appearance> appearanceFromName(const QString &name)
{
    return fromName(appearanceNames, name);
}

} // namespace nubo
