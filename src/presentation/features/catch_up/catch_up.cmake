# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The catch-up card: a break held back during a call is about to start.
target_sources(nubo_presentation PRIVATE
  features/catch_up/catchupscreen.cpp features/catch_up/catchupscreen.h
  features/catch_up/catchupviewmodel.cpp features/catch_up/catchupviewmodel.h
)
list(APPEND nubo_qml_files
  features/catch_up/CatchUpPage.qml
)
