# The one window, managed over its QQuickWindow.
target_sources(nubo_presentation PRIVATE
  window/quickwindowmanager.cpp window/quickwindowmanager.h
)
