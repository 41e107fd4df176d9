// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace nubo {

/// Installs Qt's own catalogue (the file dialog's and message boxes' texts) and Nubo's for the
/// user's languages, in their order of preference; English, the source language, needs none.
/// Call once, after the application object exists and before any text is made. With
/// NUBO_PSEUDO_LOCALE=1 the pseudo-locale (`PseudoTranslator`) stands in for every catalogue.
void installTranslations(QCoreApplication &app);
/// The same for these languages, in order ("de-DE", "en-US"): Qt reads the session's
/// languages once per process, so a test that shows several uses this.
void installTranslations(QCoreApplication &app, const QStringList &languages);

/// Takes back what installTranslations() installed: English again (tests show one page in
/// several languages in one process).
void removeTranslations();

/// The language of the installed catalogue, or English (United States) without one: the
/// locale that numbers, weekday and month names follow, so they match the texts.
[[nodiscard]] QLocale translationLocale();

} // namespace nubo
