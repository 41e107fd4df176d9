#pragma once

#include "canvas.h"

#include <QString>

namespace nubo::art {

/// A tray icon frame on a 12 × 12 grid: "base", "typing", "stretch", "sleeping".
[[nodiscard]] Canvas trayIcon(const QString &stem, int frame);

/// The application icon at `size` pixels: Nubo on an amber tile.
[[nodiscard]] QImage appIcon(int size);
/// The same as SVG text (one rectangle per art pixel).
[[nodiscard]] QByteArray appIconSvg();

} // namespace nubo::art
