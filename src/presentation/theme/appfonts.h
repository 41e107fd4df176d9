// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace nubo {

/// The bundled fonts: Manrope, which the family "DMSans" resolves to.
namespace AppFonts {
/// Registers the bundled font files and the "DMSans" substitution. Returns the
/// families that were loaded (empty when none could be).
QStringList install();
} // namespace AppFonts

} // namespace nubo
