# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The root view, the window's frame and the site links.
target_sources(nubo_presentation PRIVATE
  shell/approot.cpp shell/approot.h
  shell/externallinks.cpp shell/externallinks.h
  shell/savenotice.cpp shell/savenotice.h
  shell/windowcontrols.cpp shell/windowcontrols.h
)
list(APPEND nubo_qml_files
  shell/Main.qml
  shell/SaveNoticeBar.qml
  shell/WindowButtons.qml
  shell/WindowFrame.qml
)
