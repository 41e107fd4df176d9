#pragma once

class QCoreApplication;

namespace nubo {

/// Installs Qt's own catalogue (the file dialog's and message boxes' texts) and Nubo's for the
/// user's languages, in their order of preference; English, the source language, needs none.
/// Call once, after the application object exists and before any text is made.
void installTranslations(QCoreApplication &app);

} // namespace nubo
