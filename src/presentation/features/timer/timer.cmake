# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The timer popover.
target_sources(nubo_presentation PRIVATE
  features/timer/delightlooks.cpp features/timer/delightlooks.h
  features/timer/delightpicker.cpp features/timer/delightpicker.h
  features/timer/timerscreen.cpp features/timer/timerscreen.h
  features/timer/timerstateview.cpp features/timer/timerstateview.h
  features/timer/timersummarycontroller.cpp features/timer/timersummarycontroller.h
  features/timer/timerviewmodel.cpp features/timer/timerviewmodel.h
)
list(APPEND nubo_qml_files
  features/timer/AwayView.qml
  features/timer/DelightCharacter.qml
  features/timer/ProgressRing.qml
  features/timer/StatsStrip.qml
  features/timer/StripItem.qml
  features/timer/TimerBody.qml
  features/timer/TimerPage.qml
)
