#pragma once

#include <QLocale>

class QCoreApplication;

namespace nubo {

/// Installs Qt's own catalogue (the file dialog's and message boxes' texts) and Nubo's for the
/// user's languages, in their order of preference; English, the source language, needs none.
/// Call once, after the application object exists and before any text is made.
void installTranslations(QCoreApplication &app);

/// The language of the installed catalogue, or English (United States) without one: the
/// locale that numbers, weekday and month names follow, so they match the texts.
[[nodiscard]] QLocale translationLocale();

} // namespace nubo
