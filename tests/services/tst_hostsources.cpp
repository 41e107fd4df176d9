// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library's side of the host channels: what each source makes of the host's
// replies, and launch at login changing only what differs.
#include "core/hostchannels.h"
#include "services/idletimesource.h"
#include "services/mediaactivitysource.h"
#include "services/startupservice.h"
#include "support/logcapture.h"

#include <QtTest>

using namespace nubo;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(nubo::ChannelReply)

class TestHostSources : public QObject {
    Q_OBJECT
private slots:
    void idleTime_data()
    {
        QTest::addColumn<ChannelReply>("reply");
        // The host reports seconds as a double, and the source converts them to microseconds after
        // rounding to whole milliseconds. Trace: 299.9996 s is 299999.6 ms, which rounds to 300000
        // ms, or 300000000 µs; 0.0004 s is 0.4 ms, which rounds to 0.
        QTest::addColumn<qint64>("micros"); // -1: an error
        QTest::newRow("rounded to milliseconds") << ChannelReply::success(299.9996) << qint64(300000000);
        QTest::newRow("just under") << ChannelReply::success(299.9) << qint64(299900000);
        QTest::newRow("right after input") << ChannelReply::success(0.0004) << qint64(0);
        // A null success reply reads as zero idle time rather than as an error.
        QTest::newRow("null counts as zero") << ChannelReply::success() << qint64(0);
        QTest::newRow("not implemented") << ChannelReply::notImplemented() << qint64(-1);
        QTest::newRow("missing handler") << ChannelReply::missing() << qint64(-1);
        QTest::newRow("host error") << ChannelReply::error("E", "no display") << qint64(-1);
    }
    void idleTime()
    {
        QFETCH(ChannelReply, reply);
        QFETCH(qint64, micros);
        HostChannels channels;
        // The Missing row installs no handler, so the channel has nothing registered for idle.
        if (reply.kind != ChannelReply::Kind::Missing)
            channels.setHandler(channel::idle, [&](const QString &m, const QVariantMap &) {
                // Only getIdleSeconds returns the row's reply; any other method gets
                // notImplemented.
                return m == u"getIdleSeconds" ? reply : ChannelReply::notImplemented();
            });
        const auto idle = PlatformIdleTimeSource(channels).idleTime();
        // An error is expected exactly when the row gives -1.
        QCOMPARE(idle.ok(), micros >= 0);
        if (idle)
            QCOMPARE(idle.value().count(), micros);
    }

    void mediaActivity_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("microphone");
        // Absent keys, null values and a null reply all read as false.
        QTest::newRow("both") << QVariant(QVariantMap{{"camera", true}, {"microphone", true}}) << true << true;
        QTest::newRow("missing key") << QVariant(QVariantMap{{"microphone", true}}) << false << true;
        QTest::newRow("null value") << QVariant(QVariantMap{{"camera", QVariant()}, {"microphone", false}}) << false
                                    << false;
        QTest::newRow("null reply") << QVariant() << false << false;
    }
    void mediaActivity()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, camera);
        QFETCH(bool, microphone);
        HostChannels channels;
        channels.setHandler(channel::meeting,
                            [&](const QString &, const QVariantMap &) { return ChannelReply::success(value); });
        const auto activity = PlatformMediaActivitySource(channels).read();
        // Every row, including the null reply, must read successfully.
        QVERIFY(activity);
        QCOMPARE(activity->camera, camera);
        QCOMPARE(activity->microphone, microphone);
    }

    void launchAtLogin_changesOnlyWhatDiffers()
    {
        HostChannels channels;
        bool enabled = false;
        QStringList calls;
        // The fake host records each method called and treats any method other than the query as a
        // set, storing setEnabledValue.
        channels.setHandler(channel::launchAtStartup, [&](const QString &method, const QVariantMap &args) {
            calls << method;
            if (method == u"launchAtStartupIsEnabled")
                return ChannelReply::success(enabled);
            enabled = args.value("setEnabledValue").toBool();
            return ChannelReply::success();
        });
        StartupService startup(std::make_unique<PlatformLaunchAtLoginGateway>(channels));
        QCOMPARE(startup.isEnabled(), std::optional(false));
        QVERIFY(startup.setEnabled(true));
        QVERIFY(enabled);
        QVERIFY(startup.setEnabled(true)); // already on: only asked
        QVERIFY(startup.setEnabled(false));
        // Trace: isEnabled queries once; setEnabled(true) queries, finds false and sets; the
        // repeat finds true and only queries; setEnabled(false) queries and sets. That gives six
        // calls, with only two sets.
        QCOMPARE(calls,
                 (QStringList{"launchAtStartupIsEnabled", "launchAtStartupIsEnabled", "launchAtStartupSetEnabled",
                              "launchAtStartupIsEnabled", "launchAtStartupIsEnabled", "launchAtStartupSetEnabled"}));
    }

    void launchAtLogin_failuresAreLoggedAndAnsweredQuietly()
    {
        HostChannels channels;
        channels.setHandler(channel::launchAtStartup, [](const QString &method, const QVariantMap &) {
            if (method == u"launchAtStartupIsEnabled")
                return ChannelReply::success(); // null: no answer
            return ChannelReply::error("failed", "Permission denied");
        });
        StartupService startup(std::make_unique<PlatformLaunchAtLoginGateway>(channels));
        test::LogCapture log;
        QCOMPARE(startup.isEnabled(), std::nullopt);
        QVERIFY(!startup.setEnabled(true));
        // setEnabled queries first, so the null answer stops it before any set is sent, and its
        // log line gives that same reason.
        QCOMPARE(log.lines(), (QStringList{"StartupService: cannot read launch at login: no answer",
                                           "StartupService: cannot change launch at login: no answer"}));

        channels.setHandler(channel::launchAtStartup, [](const QString &method, const QVariantMap &) {
            if (method == u"launchAtStartupIsEnabled")
                return ChannelReply::success(false);
            return ChannelReply::error("failed", "Permission denied");
        });
        log.clear();
        QVERIFY(!startup.setEnabled(true));
        QCOMPARE(log.lines(), QStringList{"StartupService: cannot change launch at login: failed: Permission denied"});

        HostChannels none;
        // A channel set with no handler at all: the read fails and is logged as "no handler".
        StartupService absent(std::make_unique<PlatformLaunchAtLoginGateway>(none));
        log.clear();
        QCOMPARE(absent.isEnabled(), std::nullopt);
        QCOMPARE(log.lines(), QStringList{"StartupService: cannot read launch at login: no handler"});
    }
};

QTEST_GUILESS_MAIN(TestHostSources)
#include "tst_hostsources.moc"
