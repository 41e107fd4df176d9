// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

#include <QString>

#include <vector>

namespace nubo::art {

/// An exercise drawn as a frame strip (a PNG) or as a looping clip (frames
/// that ffmpeg encodes).
struct ExerciseArt {
    QString id;
    int frames = 4;
};

/// The exercises delivered as frame strips, "assets/exercises/frames/<id>_<N>f.png".
[[nodiscard]] const std::vector<ExerciseArt> &exerciseStrips();
/// The clips, "assets/exercises/<id>.mp4" ("demo" is the shared demonstration).
/// An exercise with a strip has the strip's frames in its clip, each held for
/// four clip frames (12 a second against the strip's 3).
[[nodiscard]] const std::vector<ExerciseArt> &exerciseClips();

/// One frame of Nubo doing the exercise on a 32 × 32 art grid.
[[nodiscard]] Canvas exerciseFrame(const QString &id, int frame);

} // namespace nubo::art
