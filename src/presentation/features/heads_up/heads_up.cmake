# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The heads-up card before a break, its warning chains and their picker.
target_sources(nubo_presentation PRIVATE
  features/heads_up/headsupscreen.cpp features/heads_up/headsupscreen.h
  features/heads_up/headsupviewmodel.cpp features/heads_up/headsupviewmodel.h
  features/heads_up/warningchain.cpp features/heads_up/warningchain.h
  features/heads_up/warningchainpicker.cpp features/heads_up/warningchainpicker.h
)
list(APPEND nubo_qml_files
  features/heads_up/HeadsUpPage.qml
)
