// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/models/exercise.h"

#include <QCoreApplication>

namespace nubo {

// Builds the catalogue once, on the first call, as a function-local static, and hands out the same
// vector every time after that; the order of the entries is the fixed order callers see.
const std::vector<Exercise> &exerciseCatalogue()
{
    // QT_TRANSLATE_NOOP only marks each English text for extraction under the "Exercise" context
    // and leaves it as it is, so every stored title and instruction stays English; the fourth
    // value is the seconds and the fifth the animation name.
    static const std::vector<Exercise> catalogue{
        {"back_extension", QT_TRANSLATE_NOOP("Exercise", "Standing back extension"),
         QT_TRANSLATE_NOOP("Exercise", "Hands on your lower back, gently lean back and breathe."), 30, "cheering"},
        {"neck_tilts", QT_TRANSLATE_NOOP("Exercise", "Neck tilts"),
         QT_TRANSLATE_NOOP("Exercise", "Slowly tilt one ear towards each shoulder."), 30, "cheering"},
        {"shoulder_rolls", QT_TRANSLATE_NOOP("Exercise", "Shoulder rolls"),
         QT_TRANSLATE_NOOP("Exercise", "Roll your shoulders up, back and down."), 30, "cheering"},
        {"chest_opener", QT_TRANSLATE_NOOP("Exercise", "Chest opener"),
         QT_TRANSLATE_NOOP("Exercise", "Clasp your hands behind you and lift your chest."), 30, "cheering"},
        {"overhead_side_bend", QT_TRANSLATE_NOOP("Exercise", "Overhead reach"),
         QT_TRANSLATE_NOOP("Exercise", "Reach up tall, then lean gently to each side."), 30, "cheering"},
        {"forward_fold", QT_TRANSLATE_NOOP("Exercise", "Forward fold"),
         QT_TRANSLATE_NOOP("Exercise", "Soften your knees and let your upper body hang."), 30, "cheering"},
        {"marching", QT_TRANSLATE_NOOP("Exercise", "Marching on the spot"),
         QT_TRANSLATE_NOOP("Exercise", "Lift your knees and swing your arms."), 45, "cheering"},
        {"eye_break", QT_TRANSLATE_NOOP("Exercise", "Eye break"),
         QT_TRANSLATE_NOOP("Exercise", "Look at something about 6 metres away and relax your eyes."), 20, "idle"},
        {"deep_breathing", QT_TRANSLATE_NOOP("Exercise", "Deep breathing"),
         QT_TRANSLATE_NOOP("Exercise", "Breathe in for four counts, out for six."), 30, "idle"},
    };
    return catalogue;
}

QString exerciseText(const QString &english)
{
    // Looks the text up in the same "Exercise" context the catalogue marks; when no translation is
    // installed, QCoreApplication::translate gives back the English source text itself.
    return QCoreApplication::translate("Exercise", english.toUtf8().constData());
}

} // namespace nubo
