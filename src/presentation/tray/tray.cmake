# The tray item on QSystemTrayIcon.
target_sources(nubo_presentation PRIVATE
  tray/systemtraymenubaritem.cpp tray/systemtraymenubaritem.h
)
