#include "logcapture.h"

namespace nubo::test {

namespace {
LogCapture *g_active = nullptr;
}

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handler)), m_outer(g_active)
{
    g_active = this;
}

LogCapture::~LogCapture()
{
    g_active = m_outer;
    qInstallMessageHandler(m_previous);
}

void LogCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_active)
        g_active->m_lines.append(message);
}

} // namespace nubo::test
