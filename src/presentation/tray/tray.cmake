# The tray item on QSystemTrayIcon.
target_sources(nubo_presentation PRIVATE
  tray/trayiconsizes.h
  tray/systemtraymenubaritem.cpp tray/systemtraymenubaritem.h
)
