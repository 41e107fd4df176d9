// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/common/assetmanifest.h"

#include <QDirIterator>

namespace nubo {

QStringList AssetManifest::paths()
{
    QStringList out;
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next().mid(2));
    // Sorted, because the iterator's order is not specified.
    out.sort();
    return out;
}

QString AssetManifest::resourcePath(const QString &asset)
{
    return QStringLiteral(":/") + asset;
}

} // namespace nubo
