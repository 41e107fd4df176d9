// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/translations.h"

#include "app/log.h"
#include "app/pseudotranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>
#include <optional>
#include <vector>

namespace nubo {

namespace {

const QString catalogues = QStringLiteral(":/i18n");

std::optional<QLocale> &installedLanguage()
{
    static std::optional<QLocale> language;
    return language;
}

// What installTranslations() installed, for removeTranslations().
std::vector<QPointer<QTranslator>> &installedTranslators()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

void installOwned(std::unique_ptr<QTranslator> translator)
{
    installedTranslators().emplace_back(translator.get());
    QCoreApplication::installTranslator(translator.release());
}

// The first of the user's languages that Nubo speaks, or nullopt for English. English listed
// before a translated language wins: QTranslator would skip it, having no file for it.
std::optional<QLocale> chosenLanguage(const QStringList &languages)
{
    for (const QString &name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return std::nullopt;
        QTranslator probe;
        if (probe.load(language, QStringLiteral("nubo"), QStringLiteral("_"), catalogues))
            return language;
    }
    return std::nullopt;
}

bool install(QCoreApplication &app, const QLocale &language, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(language, name, QStringLiteral("_"), folder))
        return false;
    installOwned(std::move(translator));
    return true;
}

} // namespace

void installTranslations(QCoreApplication &app)
{
    installTranslations(app, QLocale::system().uiLanguages());
}

void installTranslations(QCoreApplication &app, const QStringList &languages)
{
    // The pseudo-locale stands in for every catalogue; numbers stay English.
    if (PseudoTranslator::requested()) {
        installOwned(std::make_unique<PseudoTranslator>(&app));
        qCInfo(lcApp) << "Translations: the pseudo-locale";
        return;
    }
    // English says nothing: the first line on the console stays the one that matters.
    const std::optional<QLocale> language = chosenLanguage(languages);
    if (!language)
        return;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool qtLoaded = install(app, *language, QStringLiteral("qtbase"), qtFolder);
    if (!install(app, *language, QStringLiteral("nubo"), catalogues))
        return;
    installedLanguage() = language;
    qCInfo(lcApp).noquote()
        << QStringLiteral("Translations: %1%2")
               .arg(language->name(),
                    qtLoaded ? QString() : QStringLiteral(" (Qt's own texts untranslated: none in %1)").arg(qtFolder));
}

void removeTranslations()
{
    for (const QPointer<QTranslator> &translator : installedTranslators()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installedTranslators().clear();
    installedLanguage().reset();
}

QLocale translationLocale()
{
    return installedLanguage().value_or(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace nubo
