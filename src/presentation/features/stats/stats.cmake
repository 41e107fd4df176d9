# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The statistics window.
target_sources(nubo_presentation PRIVATE
  features/stats/barchart.cpp features/stats/barchart.h
  features/stats/historyexportscreen.h
  features/stats/historyexportviewmodel.cpp features/stats/historyexportviewmodel.h
  features/stats/statscontroller.cpp features/stats/statscontroller.h
  features/stats/statsloaded.cpp features/stats/statsloaded.h
  features/stats/statsscreen.cpp features/stats/statsscreen.h
  features/stats/statstexts.cpp features/stats/statstexts.h
  features/stats/statsviewmodel.cpp features/stats/statsviewmodel.h
)
list(APPEND nubo_qml_files
  features/stats/ChartCard.qml
  features/stats/ExportDialog.qml
  features/stats/MascotLine.qml
  features/stats/MonthCard.qml
  features/stats/StatCard.qml
  features/stats/StatsPage.qml
  features/stats/WaterTodayCard.qml
)
