// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "previewprefs.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace nubo::preview {

// The parser's positional list is the command first, then these names in order.
Arguments::Arguments(QStringList positionals) : m_positionals(std::move(positionals))
{
    m_parser.addHelpOption();
    // The first positional argument is the command itself.
    m_parser.addPositionalArgument(QStringLiteral("command"), QString());
    for (const QString &name : m_positionals)
        m_parser.addPositionalArgument(name, QString());
    // Every command accepts --dark, whether it uses it or not.
    flag(QStringLiteral("dark"), QStringLiteral("the dark theme"));
}

void Arguments::value(const QString &name, const QString &valueName, const QString &description,
                      const QString &fallback)
{
    // fallback is the value get() returns when the option is absent; an empty fallback gives an
    // empty string.
    m_parser.addOption(QCommandLineOption(name, description, valueName, fallback));
}

void Arguments::flag(const QString &name, const QString &description)
{
    m_parser.addOption(QCommandLineOption(name, description));
}

bool Arguments::parse(const QStringList &arguments)
{
    // parse() reports errors instead of exiting the process, so the command can return 2 to main.
    if (!m_parser.parse(arguments)) {
        std::fprintf(stderr, "nubo_preview: %s\n", qPrintable(m_parser.errorText()));
        return false;
    }
    // --help also returns false, so a command asked for help exits with 2 after printing the text.
    if (m_parser.isSet(QStringLiteral("help"))) {
        std::fprintf(stdout, "%s", qPrintable(m_parser.helpText()));
        return false;
    }
    // The command, then the positional names.
    const QStringList given = m_parser.positionalArguments();
    // For example card needs the command, out.png and card: "card x.png" gives two items and
    // prints "card needs out.png card".
    if (given.size() < m_positionals.size() + 1) {
        std::fprintf(stderr, "nubo_preview: %s needs %s\n", qPrintable(given.value(0)),
                     qPrintable(m_positionals.join(QStringLiteral(" "))));
        return false;
    }
    return true;
}

QJsonObject basePreferences(bool dark)
{
    // Every picture skips onboarding; appearance stores "dark" or "light".
    return {{QStringLiteral("onboarding_done"), true},
            {QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light")}};
}

std::unique_ptr<App> startApp(const QJsonObject &prefs, LocatorConfig config)
{
    auto made = std::make_unique<App>();
    // Both the preferences file and the data folder sit inside the App's temporary folder, which
    // is removed when the App is destroyed.
    config.preferencesPath = made->dir.filePath(QStringLiteral("preferences.json"));
    config.dataDirectory = made->dir.path();
    // Preferences are written before the Application is made, so it reads them when it starts.
    if (const Status st = writePreferences(config.preferencesPath, prefs); !st) {
        fail(st.error().message);
        return nullptr;
    }
    // app is declared after dir, so it is destroyed first, while its folder still exists.
    made->app = std::make_unique<Application>(std::move(config));
    if (const Status st = made->app->start(); !st) {
        fail(st.error().message);
        return nullptr;
    }
    return made;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "nubo_preview: %s\n", qPrintable(message));
    return 1;
}

int grabAfter(QQuickWindow *window, int ms, const QString &out)
{
    int rc = 1;
    // The lambda captures rc by reference; this holds because exec() does not return until the
    // lambda has run quit().
    QTimer::singleShot(ms, [&] {
        rc = window->grabWindow().save(out) ? 0 : 1;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return rc;
}

} // namespace nubo::preview
