// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

#include <QString>

namespace nubo::art {

inline constexpr int trayGrid = 10;
/// A tray icon frame on a trayGrid × trayGrid grid: "base", "typing", "stretch", "sleeping", "resting".
[[nodiscard]] Canvas trayIcon(const QString &stem, int frame);
/// The frame at `size` pixels: the grid enlarged by the largest whole number that
/// leaves at least one empty pixel all round, centred.
[[nodiscard]] QImage trayIconAt(const QString &stem, int frame, int size);

/// The application icon at `size` pixels: Nubo on an amber tile.
[[nodiscard]] QImage appIcon(int size);
/// The same as SVG text (one rectangle per art pixel).
[[nodiscard]] QByteArray appIconSvg();

} // namespace nubo::art
