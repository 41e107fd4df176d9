// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logcapture.h"

#include <QLoggingCategory>

namespace nubo::test {

namespace {
LogCapture *g_active = nullptr;
}

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handler)), m_outer(g_active)
{
    g_active = this;
    // Every layer's category, whatever a machine's logging rules switch off.
    QLoggingCategory::setFilterRules(QStringLiteral("nubo.*=true"));
}

LogCapture::~LogCapture()
{
    g_active = m_outer;
    qInstallMessageHandler(m_previous);
}

// Takes every line, whatever its category or type.
void LogCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_active)
        g_active->m_lines.append(message);
}

} // namespace nubo::test
