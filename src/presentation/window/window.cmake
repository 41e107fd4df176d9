# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The one window, managed over its QQuickWindow.
target_sources(nubo_presentation PRIVATE
  window/quickwindowmanager.cpp window/quickwindowmanager.h
)
