# The tray item: a StatusNotifierItem over D-Bus where the panel hosts one, else
# QSystemTrayIcon (XEmbed).
target_sources(nubo_presentation PRIVATE
  tray/trayiconsizes.h
  tray/systemtraymenubaritem.cpp tray/systemtraymenubaritem.h
  tray/statusnotifiertypes.cpp tray/statusnotifiertypes.h
  tray/statusnotifieritem.cpp tray/statusnotifieritem.h
  tray/dbusmenuexporter.cpp tray/dbusmenuexporter.h
  tray/statusnotifiermenubaritem.cpp tray/statusnotifiermenubaritem.h
  tray/menubaritemfactory.cpp tray/menubaritemfactory.h
)
