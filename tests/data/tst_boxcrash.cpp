// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxfixture.h"
#include "support/logcapture.h"

#include "boxstore/box.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace nubo;
using namespace nubo::test;

/// A writer killed with SIGKILL at random points keeps, at the next open, every
/// frame it had written before the torn one, across appends and compactions.
class TestBoxCrash : public QObject {
    Q_OBJECT
private slots:
    void killedWriter_keepsEveryWrittenFrame()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("kill points seeded with %u", seed);
        QRandomGenerator random(seed);

        qint64 acknowledgedDay = 0;
        int recovered = 0;
        qint64 records = 0;
        for (int run = 0; run < 10; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(BOX_CRASH_WRITER), {dir.path()});
            QVERIFY(writer.waitForStarted());
            // The delay counts from the first acknowledged write: a slow start
            // (a sanitizer build, a loaded machine) must not eat the whole run.
            QVERIFY2(writer.waitForReadyRead(30000), "the writer got going");
            QByteArray output = writer.readAllStandardOutput();
            QTest::qWait(int(random.bounded(40, 400)));
            QCOMPARE(writer.state(), QProcess::Running);
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished());
            output += writer.readAllStandardOutput();

            qint64 lastSession = -1;
            for (const QByteArray &line : output.split('\n')) {
                if (line.startsWith("s "))
                    lastSession = line.mid(2).toLongLong();
                else if (line.startsWith("d "))
                    acknowledgedDay = line.mid(2).toLongLong();
            }

            LogCapture log;
            auto sessions = Box::open(dir.path(), QStringLiteral("crashsessions"));
            auto day = Box::open(dir.path(), QStringLiteral("crashday"));
            QVERIFY(sessions.ok());
            QVERIFY(day.ok());
            const Box &s = *sessions.value();
            // Every acknowledged record, at most one more (written but not yet
            // reported), and nothing missing in between.
            QVERIFY2(s.autoIncrement() >= lastSession,
                     qPrintable(QStringLiteral("run %1: %2 < %3").arg(run).arg(s.autoIncrement()).arg(lastSession)));
            QVERIFY(s.autoIncrement() <= lastSession + 1 || lastSession < 0);
            QCOMPARE(qint64(s.size()), s.autoIncrement() + 1);
            for (quint32 k = 0; qint64(k) <= s.autoIncrement(); ++k)
                QVERIFY2(s.get(k) == crashRecord(k), qPrintable(QStringLiteral("run %1 key %2").arg(run).arg(k)));
            const qint64 dayValue = day.value()->get("day").value_or("0").toLongLong();
            QVERIFY(dayValue >= acknowledgedDay && dayValue <= acknowledgedDay + 1);
            acknowledgedDay = dayValue;
            recovered += int(log.lines().count(QStringLiteral("Recovering corrupted box.")));
            // A kill only ever tears the last write: nothing is ever set aside for it.
            QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files), QStringList());
            records = s.autoIncrement() + 1;
        }
        qInfo("%lld records, %d torn tails recovered", records, recovered);
    }
};

QTEST_GUILESS_MAIN(TestBoxCrash)
#include "tst_boxcrash.moc"
