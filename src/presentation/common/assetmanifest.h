// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace nubo {

/// The delivered asset paths ("assets/exercises/demo.mp4"), read from the
/// resource tree; the app's media views look their files up in it.
class AssetManifest {
public:
    AssetManifest() = delete;

    /// Every asset path, sorted.
    [[nodiscard]] static QStringList paths();
    /// The resource path of an asset (":/assets/...").
    [[nodiscard]] static QString resourcePath(const QString &asset);
};

} // namespace nubo
