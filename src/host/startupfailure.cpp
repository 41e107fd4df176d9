// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/startupfailure.h"

#include <QCoreApplication>

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

// Last: Xlib's macros (Bool, Status, None) must not reach the headers above.
#include <X11/Xlib.h>

namespace nubo::host {

std::optional<QString> missingDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return std::nullopt;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("needs an X11 or XWayland display, and DISPLAY is not set");
    ::Display *connection = XOpenDisplay(display.constData());
    if (!connection)
        return QStringLiteral("needs an X11 or XWayland display, and none answers at DISPLAY=%1")
            .arg(QString::fromLocal8Bit(display));
    XCloseDisplay(connection);
    return std::nullopt;
}

std::unique_ptr<QMessageBox> startupFailureDialog(const QString &message, const StoragePlaces &places)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Nubo"),
                                             QCoreApplication::translate("StartupFailure", "Nubo could not start."),
                                             QMessageBox::Close);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(
        QCoreApplication::translate("StartupFailure", "%1\n\nNubo keeps its settings in %2 and its history in %3.")
            .arg(message, places.settingsFile, places.historyFolder));
    box->setObjectName(QStringLiteral("startupFailure"));
    return box;
}

int reportStartupFailure(const QString &message, const StoragePlaces &places)
{
    std::fprintf(stderr, "nubo: %s\n", qPrintable(message));
    std::fflush(stderr);
    // Seen also when nobody reads stderr. The dialog runs in the application's own
    // event loop, so a quit (SIGTERM or SIGINT, through QuitOnSignal) ends it as
    // closing the dialog does.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1;
    const auto dialog = startupFailureDialog(message, places);
    QObject::connect(dialog.get(), &QDialog::finished, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    dialog->open();
    QCoreApplication::exec();
    return 1;
}

} // namespace nubo::host
