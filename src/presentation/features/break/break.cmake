# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The break screen, its exercise media and its mirror.
target_sources(nubo_presentation PRIVATE
  features/break/breaksessioncontroller.cpp features/break/breaksessioncontroller.h
  features/break/breaksessionscreen.cpp features/break/breaksessionscreen.h
  features/break/breaksessionviewmodel.cpp features/break/breaksessionviewmodel.h
  features/break/dashedborder.cpp features/break/dashedborder.h
  features/break/exerciseframes.cpp features/break/exerciseframes.h
  features/break/exercisevideo.cpp features/break/exercisevideo.h
  features/break/mirroredvideo.cpp features/break/mirroredvideo.h
  features/break/mirrorsender.cpp features/break/mirrorsender.h
  features/break/screenmirror.cpp features/break/screenmirror.h
)
list(APPEND nubo_qml_files
  features/break/BreakActions.qml
  features/break/Chip.qml
  features/break/BreakCompleted.qml
  features/break/BreakDisappointed.qml
  features/break/BreakExercise.qml
  features/break/BreakIcon.qml
  features/break/BreakScenery.qml
  features/break/BreakSessionPage.qml
  features/break/ExerciseMedia.qml
)
