# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tray item: a StatusNotifierItem over D-Bus where the panel hosts one, else
# QSystemTrayIcon (XEmbed).
target_sources(nubo_presentation PRIVATE
  tray/trayiconsizes.h
  tray/systemtraymenubaritem.cpp tray/systemtraymenubaritem.h
  tray/xembediconframes.cpp tray/xembediconframes.h
  tray/statusnotifiertypes.cpp tray/statusnotifiertypes.h
  tray/statusnotifieritem.cpp tray/statusnotifieritem.h
  tray/dbusmenuexporter.cpp tray/dbusmenuexporter.h
  tray/statusnotifiermenubaritem.cpp tray/statusnotifiermenubaritem.h
  tray/menubaritemfactory.cpp tray/menubaritemfactory.h
)
# XEmbed icon frames are drawn straight on the X server.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCBRENDER REQUIRED IMPORTED_TARGET xcb xcb-render)
target_link_libraries(nubo_presentation PRIVATE PkgConfig::XCBRENDER)
