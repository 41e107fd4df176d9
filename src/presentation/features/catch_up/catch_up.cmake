# The catch-up card: a break held back during a call is about to start.
target_sources(nubo_presentation PRIVATE
  features/catch_up/catchupscreen.cpp features/catch_up/catchupscreen.h
  features/catch_up/catchupviewmodel.cpp features/catch_up/catchupviewmodel.h
)
list(APPEND nubo_qml_files
  features/catch_up/CatchUpPage.qml
)
