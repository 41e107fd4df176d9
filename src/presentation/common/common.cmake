# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# View pieces shared by several screens: the pixel character, the ring, the dots,
# the typed water amount, the option cards, the break-mode picker, pills and
# setting rows of settings and onboarding, and the choices they offer.
target_sources(nubo_presentation PRIVATE
  common/amountinput.cpp common/amountinput.h
  common/assetmanifest.cpp common/assetmanifest.h
  common/breakmodechoices.cpp common/breakmodechoices.h
  common/choices.h
  common/pixelcharacter.cpp common/pixelcharacter.h
  common/ringpainter.cpp common/ringpainter.h
  common/spriteanimation.cpp common/spriteanimation.h
  common/spritelayout.cpp common/spritelayout.h
)
list(APPEND nubo_qml_files
  common/AmountField.qml
  common/BreakModePicker.qml
  common/MillilitreField.qml
  common/CharacterCard.qml
  common/OptionCard.qml
  common/PillChip.qml
  common/PillChoice.qml
  common/SegmentDots.qml
  common/SettingRow.qml
)
