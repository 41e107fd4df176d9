// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/textstyle.h"

#include "presentation/theme/apppalette.h"

namespace nubo::MutedTextStyle {

TextStyle muted(const TextStyle &style, const AppPalette &palette)
{
    return {style.font, palette.textMuted};
}

} // namespace nubo::MutedTextStyle
