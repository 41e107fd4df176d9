// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/appfonts.h"

#include "presentation/log.h"
#include "presentation/theme/apptheme.h"

#include <QFont>
#include <QFontDatabase>

namespace nubo::AppFonts {

QStringList install()
{
    QStringList families;
    // The three weights load one by one. A file that fails to load is warned about and skipped,
    // and the others still load.
    for (const char *file : {"Manrope-Regular.ttf", "Manrope-SemiBold.ttf", "Manrope-Bold.ttf"}) {
        const QString path = QStringLiteral(":/assets/fonts/") + QLatin1String(file);
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            qCWarning(lcPresentation).noquote() << QStringLiteral("AppFonts: cannot load %1").arg(path);
            continue;
        }
        // Several files can register the same family, so each family is added once, in the order
        // first seen.
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family))
                families << family;
        }
    }
    // The name AppTheme asks for is mapped to the first loaded family. With nothing loaded, no
    // substitution is made.
    if (!families.isEmpty())
        QFont::insertSubstitution(AppTheme::fontFamily(), families.constFirst());
    return families;
}

} // namespace nubo::AppFonts
