#include "core/log.h"

#include <QDebug>

namespace nubo {

void logLine(const QString &line)
{
    qDebug().noquote() << line;
}

} // namespace nubo
