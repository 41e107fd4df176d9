# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The water card: today's water against the goal, presets, a typed amount, skip.
target_sources(nubo_presentation PRIVATE
  features/water/watercardcontroller.cpp features/water/watercardcontroller.h
  features/water/watercardscreen.cpp features/water/watercardscreen.h
  features/water/watercardviewmodel.cpp features/water/watercardviewmodel.h
)
list(APPEND nubo_qml_files
  features/water/WaterCard.qml
)
