// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/log.h"

#include <cstring>

namespace nubo::host {

Q_LOGGING_CATEGORY(lcHost, "nubo.host", QtInfoMsg)

namespace {

QtMessageHandler g_next = nullptr;

void plainLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt's default pattern writes a category other than "default" before the
    // text; the lines users and scripts look for start with the class name.
    if (context.category && std::strncmp(context.category, "nubo.", 5) == 0) {
        const QMessageLogContext plain(context.file, context.line, context.function, "default");
        g_next(type, plain, message);
        return;
    }
    g_next(type, context, message);
}

} // namespace

void keepLogLinesPlain()
{
    if (g_next || qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN"))
        return;
    g_next = qInstallMessageHandler(plainLines);
    if (!g_next) // no handler to hand on to: leave Qt's own in place
        qInstallMessageHandler(nullptr);
}

} // namespace nubo::host
