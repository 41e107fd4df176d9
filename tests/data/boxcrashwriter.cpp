// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes to two boxes as fast as it can until it is killed, printing each write
// once it has returned: "s <key>" for an appended record, "d <n>" for a rewrite of
// one day key (which compacts that box every 62 writes).

#include "boxfixture.h"

#include "boxstore/box.h"

#include <cstdio>
#include <unistd.h>

using namespace nubo;
using nubo::test::crashRecord;

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    auto sessions = Box::open(dir, QStringLiteral("crashsessions"));
    auto day = Box::open(dir, QStringLiteral("crashday"));
    if (!sessions || !day)
        return 3;
    qint64 n = day.value()->get("day") ? day.value()->get("day")->toLongLong() : 0;
    char line[64];
    for (;;) {
        const quint32 key = quint32(sessions.value()->autoIncrement() + 1);
        if (!sessions.value()->add(crashRecord(key)).ok())
            return 4;
        (void)!::write(1, line, size_t(std::snprintf(line, sizeof line, "s %u\n", key)));
        ++n;
        if (!day.value()->put("day", QByteArray::number(n)).ok())
            return 5;
        (void)!::write(1, line, size_t(std::snprintf(line, sizeof line, "d %lld\n", n)));
    }
}
