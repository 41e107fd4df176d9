# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Palette, type scale, tokens and the desktop's colour scheme.
target_sources(nubo_presentation PRIVATE
  theme/appfonts.cpp theme/appfonts.h
  theme/apppalette.cpp theme/apppalette.h
  theme/apptheme.cpp theme/apptheme.h
  theme/contrast.cpp theme/contrast.h
  theme/systemcolorscheme.cpp theme/systemcolorscheme.h
  theme/textstyle.cpp theme/textstyle.h
  theme/theme.cpp theme/theme.h
  theme/themetokens.h
)
