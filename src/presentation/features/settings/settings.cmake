# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The settings window: a sidebar of panes over the settings controller.
target_sources(nubo_presentation PRIVATE
  features/settings/fullscreenholdscreen.h
  features/settings/fullscreenholdviewmodel.cpp features/settings/fullscreenholdviewmodel.h
  features/settings/settingscontroller.cpp features/settings/settingscontroller.h
  features/settings/settingspane.cpp features/settings/settingspane.h
  features/settings/settingsscreen.cpp features/settings/settingsscreen.h
  features/settings/settingsviewmodel.cpp features/settings/settingsviewmodel.h
  features/settings/workinghoursscreen.h
  features/settings/workinghoursviewmodel.cpp features/settings/workinghoursviewmodel.h
)
list(APPEND nubo_qml_files
  features/settings/SettingsBreakModePane.qml
  features/settings/SettingsExercisesPane.qml
  features/settings/SettingsFullScreenHold.qml
  features/settings/SettingsGeneralPane.qml
  features/settings/SettingsLabel.qml
  features/settings/SettingsPage.qml
  features/settings/SettingsPaneHeader.qml
  features/settings/SettingsSidebarItem.qml
  features/settings/SettingsSmartPausingPane.qml
  features/settings/SettingsTimerPane.qml
  features/settings/SettingsWaterPane.qml
  features/settings/SettingsWorkingHours.qml
)
