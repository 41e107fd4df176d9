# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The welcome-back card after an absence that counted as a break.
target_sources(nubo_presentation PRIVATE
  features/welcome_back/awaytext.cpp features/welcome_back/awaytext.h
  features/welcome_back/welcomebackscreen.cpp features/welcome_back/welcomebackscreen.h
  features/welcome_back/welcomebackviewmodel.cpp features/welcome_back/welcomebackviewmodel.h
)
list(APPEND nubo_qml_files
  features/welcome_back/WelcomeBackPage.qml
)
