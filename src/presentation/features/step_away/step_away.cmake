# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Step away for a while.
target_sources(nubo_presentation PRIVATE
  features/step_away/stepawaycontroller.cpp features/step_away/stepawaycontroller.h
  features/step_away/stepawayscreen.cpp features/step_away/stepawayscreen.h
  features/step_away/stepawayviewmodel.cpp features/step_away/stepawayviewmodel.h
)
list(APPEND nubo_qml_files
  features/step_away/StepAwayPage.qml
)
