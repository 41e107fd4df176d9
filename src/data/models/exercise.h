// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace nubo {

/// One stretching exercise of the fixed catalogue.
struct Exercise {
    QString id;
    QString title;
    QString instruction;
    int seconds = 0;
    /// The pixel character's animation shown while no clip or frame strip exists.
    QString animationName;

    /// The looping clip: "assets/exercises/<id>.mp4".
    [[nodiscard]] QString videoAsset() const
    {
        return QStringLiteral("assets/exercises/") + id + QStringLiteral(".mp4");
    }
    bool operator==(const Exercise &) const = default;
};

/// The nine exercises, in their fixed order. Titles and instructions are the English source
/// texts: records and comparisons use them as they are, screens show them through exerciseText.
[[nodiscard]] const std::vector<Exercise> &exerciseCatalogue();

/// A title or instruction of the catalogue in the user's language.
[[nodiscard]] QString exerciseText(const QString &english);

} // namespace nubo
