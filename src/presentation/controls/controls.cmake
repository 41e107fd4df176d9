# Every styled control, on QtQuick.Templates.
list(APPEND nubo_qml_files
  controls/FilledButton.qml
  controls/HoverToolTip.qml
  controls/IconButton.qml
  controls/LineIcon.qml
  controls/OutlinedButton.qml
  controls/OutlinedTextField.qml
  controls/SegmentedButton.qml
  controls/TextButton.qml
  controls/ToggleSwitch.qml
  controls/ValueSlider.qml
)
