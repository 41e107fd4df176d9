# View pieces shared by several screens: the pixel character, the ring, the dots,
# the typed water amount, the option cards, pills and setting rows of settings
# and onboarding.
target_sources(nubo_presentation PRIVATE
  common/amountinput.cpp common/amountinput.h
  common/assetmanifest.cpp common/assetmanifest.h
  common/pixelcharacter.cpp common/pixelcharacter.h
  common/ringpainter.cpp common/ringpainter.h
  common/spriteanimation.cpp common/spriteanimation.h
  common/spritelayout.cpp common/spritelayout.h
)
list(APPEND nubo_qml_files
  common/AmountField.qml
  common/MillilitreField.qml
  common/CharacterCard.qml
  common/OptionCard.qml
  common/PillChip.qml
  common/PillChoice.qml
  common/SegmentDots.qml
  common/SettingRow.qml
)
