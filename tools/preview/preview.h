// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/application.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QQuickWindow;

namespace nubo::preview {

/// One command's arguments: the picture's path and any other positional names,
/// then the command's own options. parse() prints what is wrong and says false.
class Arguments {
public:
    explicit Arguments(QStringList positionals);
    QCommandLineParser &parser() { return m_parser; }
    /// Adds --name with a value.
    void value(const QString &name, const QString &valueName, const QString &description, const QString &fallback = {});
    /// Adds --name without a value.
    void flag(const QString &name, const QString &description);
    [[nodiscard]] bool parse(const QStringList &arguments);

    [[nodiscard]] QString out() const { return positional(0); }
    /// The i-th positional name after the command.
    [[nodiscard]] QString positional(int i) const { return m_parser.positionalArguments().value(i + 1); }
    [[nodiscard]] QString get(const QString &name) const { return m_parser.value(name); }
    [[nodiscard]] QStringList all(const QString &name) const { return m_parser.values(name); }
    [[nodiscard]] bool isSet(const QString &name) const { return m_parser.isSet(name); }
    [[nodiscard]] bool dark() const { return isSet(QStringLiteral("dark")); }

private:
    QStringList m_positionals;
    QCommandLineParser m_parser;
};

/// The fields every picture starts from: past onboarding, in the theme asked for.
QJsonObject basePreferences(bool dark);

/// An application over a throwaway folder with these preferences; none (and the
/// reason printed) when it cannot start.
struct App {
    QTemporaryDir dir;
    std::unique_ptr<Application> app;
};
std::unique_ptr<App> startApp(const QJsonObject &prefs, LocatorConfig config = {});

/// Prints "nubo_preview: <message>" and gives 1.
int fail(const QString &message);

/// Runs the event loop, saves the window's picture after ms and quits; 0 when
/// the picture was written.
int grabAfter(QQuickWindow *window, int ms, const QString &out);

int contactSheet(const QStringList &arguments);
int controls(const QStringList &arguments);
int window(const QStringList &arguments);
int timer(const QStringList &arguments);
int screen(const QStringList &arguments);
int stats(const QStringList &arguments);
int water(const QStringList &arguments);
int card(const QStringList &arguments);
int breakScreen(const QStringList &arguments);

/// The application window as it starts, optionally on another page or with the
/// timer driven into a state (timer.cpp).
int showWindow(const QString &out, bool dark, const QString &location, const QString &timerState = {});

} // namespace nubo::preview
