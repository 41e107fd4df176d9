# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every styled control, on QtQuick.Templates.
list(APPEND nubo_qml_files
  controls/ChoiceTile.qml
  controls/FilledButton.qml
  controls/FocusRing.qml
  controls/HoverToolTip.qml
  controls/IconButton.qml
  controls/LineIcon.qml
  controls/OutlinedButton.qml
  controls/OutlinedTextField.qml
  controls/PopupMenu.qml
  controls/PopupMenuItem.qml
  controls/PopupMenuSeparator.qml
  controls/SegmentedButton.qml
  controls/SpokenText.qml
  controls/TextButton.qml
  controls/ToggleSwitch.qml
  controls/ValueSlider.qml
)
