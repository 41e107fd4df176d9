// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holding breaks for the application in front: the stored rules, the decision,
// and the meeting status and engine following the host's reports.
#include "core/hostchannels.h"
#include "data/repositories/fullscreenholdrepository.h"
#include "data/repositories/settingsrepository.h"
#include "services/meetingservice.h"
#include "services/timerengine.h"
#include "support/fakefrontwindowsource.h"
#include "support/fakemediaactivitysource.h"
#include "support/fakepreferencesstore.h"
#include "support/fakestatsrecorder.h"
#include "support/logcapture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace nubo;
using namespace std::chrono_literals;

// Registers these types with Qt's meta-type system so QTest::addColumn and QFETCH can carry them
// in data rows.
Q_DECLARE_METATYPE(std::optional<nubo::FullScreenHold>)
Q_DECLARE_METATYPE(nubo::FullScreenHold)
Q_DECLARE_METATYPE(nubo::FrontWindow)
Q_DECLARE_METATYPE(nubo::PreferencesStore::Value)

namespace {

// Builds the services every behaviour test shares: a fake preferences store behind the settings
// and hold repositories, a timer engine on a clock that always returns the same moment, and a
// meeting service that watches a fake front window. Members are initialised in declaration order,
// so each one here may use only those declared above it.
struct World {
    // Ownership passes to the provider on the next line; the raw pointer stays so tests can seed
    // values and inspect writes.
    test::FakePreferencesStore *store = new test::FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{prefs};
    FullScreenHoldRepository holds{prefs};
    test::FakeStatsRecorder recorder;
    TimerEngine engine{settings, recorder, Clock([] { return LocalDateTime::fromParts(2025, 3, 5, 9, 0); })};
    // Handed to the meeting service in the constructor; the test keeps the pointer to call show(),
    // set next and count reads.
    test::FakeFrontWindowSource *front = new test::FakeFrontWindowSource;
    MeetingService meeting{engine, settings, std::make_unique<test::FakeMediaActivitySource>()};

    World()
    {
        // A one-minute work period lets the 60 ticks in the hold test reach a due break.
        QVERIFY(settings.save(Settings{}.copyWith({.workMinutes = 1})));
        meeting.watchFrontWindow(holds, std::unique_ptr<FrontWindowSource>(front));
    }
};

// Full screen and not Nubo's own; the names appear as "vlc/vlc" in the meeting service's log.
const FrontWindow video{true, false, {"vlc", "vlc"}};
// Windowed, so it holds only through the always list.
const FrontWindow editor{false, false, {"gedit", "Gedit"}};

} // namespace

class TestFullScreenHold : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs stored text with the rules it must read back as; an empty optional means the
    // whole text is rejected.
    void rules_readBackNormalised_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<FullScreenHold>>("expected");
        // Builds expected rules in field order: switch, always list, never list.
        const auto rules = [](bool on, QStringList always, QStringList never) {
            return std::optional<FullScreenHold>(FullScreenHold{on, always, never});
        };
        QTest::newRow("as written") << R"({"version":1,"enabled":false,"always":["zoom"],"never":["xterm"]})"
                                    << rules(false, {"zoom"}, {"xterm"});
        // Absent fields default to switched on with both lists empty.
        QTest::newRow("missing lists and switch") << R"({"version":1})" << rules(true, {}, {});
        QTest::newRow("names cleaned, repeats dropped, both lists")
            << QString::fromUtf8(R"({"version":1,"always":[" Zoom ","zoom","","a\u0007b"],"never":["ZOOM","mpv"]})")
            << rules(true, {"Zoom", "ab"}, {"mpv"});
        // Only version 1 is accepted, and a field of the wrong type rejects the whole text rather
        // than only that field.
        QTest::newRow("another version") << R"({"version":2,"enabled":true})" << std::optional<FullScreenHold>();
        QTest::newRow("no version") << R"({"enabled":true})" << std::optional<FullScreenHold>();
        QTest::newRow("not JSON") << "on" << std::optional<FullScreenHold>();
        QTest::newRow("switch of another type")
            << R"({"version":1,"enabled":"yes"})" << std::optional<FullScreenHold>();
        QTest::newRow("name of another type") << R"({"version":1,"always":[3]})" << std::optional<FullScreenHold>();
    }
    void rules_readBackNormalised()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<FullScreenHold>, expected);
        QCOMPARE(FullScreenHold::fromText(text), expected);
        // toText must write the normalised rules in a form fromText accepts and reads back
        // unchanged.
        if (expected)
            QCOMPARE(FullScreenHold::fromText(expected->toText()), expected);
    }

    // Forty names are cut to maxApps, and a 300-character name is cut to maxNameLength.
    void rules_areCutToTheirLimits()
    {
        FullScreenHold many;
        for (int i = 0; i < 40; ++i)
            many.alwaysHold << QStringLiteral("app%1").arg(i);
        many.neverHold << QString(300, u'x');
        const FullScreenHold n = many.normalised();
        QCOMPARE(n.alwaysHold.size(), FullScreenHold::maxApps);
        QCOMPARE(n.neverHold.first().size(), FullScreenHold::maxNameLength);
    }

    // Three kinds of unreadable stored value: cut-off JSON, an unsupported version and a
    // non-string; the boolean is kept as the text "true".
    void repository_unreadableMeansOffAndIsKeptOnce_data()
    {
        QTest::addColumn<PreferencesStore::Value>("stored");
        QTest::addColumn<QString>("kept");
        QTest::newRow("damaged text") << PreferencesStore::Value(QStringLiteral("{\"version\":1,"))
                                      << "{\"version\":1,";
        QTest::newRow("newer version") << PreferencesStore::Value(QStringLiteral("{\"version\":9}"))
                                       << "{\"version\":9}";
        QTest::newRow("a boolean") << PreferencesStore::Value(true) << "true";
    }
    void repository_unreadableMeansOffAndIsKeptOnce()
    {
        QFETCH(PreferencesStore::Value, stored);
        QFETCH(QString, kept);
        World w;
        // With nothing stored, load gives the default, switched-on rules; an unreadable value
        // gives off() instead.
        QCOMPARE(w.holds.load(), FullScreenHold{}); // nothing stored: on
        w.store->values.insert_or_assign(FullScreenHoldRepository::key, stored);
        QCOMPARE(w.holds.load(), FullScreenHold::off());
        test::LogCapture log;
        // The first call copies the raw value to badKey and logs exactly one line; the second
        // finds the copy already there and writes nothing.
        QVERIFY(w.holds.keepUnreadable());
        QCOMPARE(w.prefs.getString(FullScreenHoldRepository::badKey), kept);
        QCOMPARE(log.lines().size(), 1);
        w.store->writes.clear();
        QVERIFY(w.holds.keepUnreadable());
        QVERIFY(w.store->writes.isEmpty());
        // Saving mends the value; the copy stays.
        QVERIFY(w.holds.save(FullScreenHold{}));
        QCOMPARE(w.holds.load(), FullScreenHold{});
        QCOMPARE(w.prefs.getString(FullScreenHoldRepository::badKey), kept);
    }

    // Rows cover the switch, the app's own window and both lists; the expected results show the
    // never list matching "VLC" against "vlc" regardless of case, and the always list holding even
    // windowed or with the switch off.
    void decision_data()
    {
        QTest::addColumn<FrontWindow>("window");
        QTest::addColumn<FullScreenHold>("rules");
        QTest::addColumn<bool>("holds");
        const FullScreenHold on;
        const FullScreenHold off = FullScreenHold::off();
        QTest::newRow("full screen") << video << on << true;
        QTest::newRow("full screen, switch off") << video << off << false;
        QTest::newRow("windowed") << editor << on << false;
        QTest::newRow("Nubo's own, full screen") << FrontWindow{true, true, {"nubo", "nubo"}} << on << false;
        QTest::newRow("never, full screen") << video << FullScreenHold{true, {}, {"VLC"}} << false;
        QTest::newRow("always, windowed") << editor << FullScreenHold{true, {"gedit"}, {}} << true;
        QTest::newRow("always, switch off") << editor << FullScreenHold{false, {"Gedit"}, {}} << true;
        // A full-screen window with no names still holds under the switch; the blank always entry
        // changes nothing.
        QTest::newRow("no names") << FrontWindow{true, false, {}} << FullScreenHold{true, {""}, {}} << true;
    }
    void decision()
    {
        QFETCH(FrontWindow, window);
        QFETCH(FullScreenHold, rules);
        QFETCH(bool, holds);
        QCOMPARE(MeetingService::holdsFor(window, rules), holds);
    }

    void fullScreenHoldsTheDueBreak_andTheCatchUpFollowsWhenItLeaves()
    {
        World w;
        w.meeting.start();
        w.engine.start();
        // Capture starts after both services have started, so only the lines caused by the window
        // changes are compared.
        test::LogCapture log;
        w.front->show(video);
        QVERIFY(w.meeting.status().appInFront);
        QVERIFY(w.meeting.status().holdsBreaks());
        for (int i = 0; i < 60; ++i)
            w.engine.tick();
        QCOMPARE(w.engine.state(), TimerState(TimerWarning{0s})); // held as during a call
        for (int i = 0; i < 300; ++i)
            w.engine.tick();
        // Three hundred more ticks leave the warning at zero, so the break stays held for as long
        // as the window is full screen.
        QCOMPARE(w.engine.state(), TimerState(TimerWarning{0s}));

        w.front->show(FrontWindow{false, false, {"vlc", "vlc"}}); // leaves full screen
        QVERIFY(!w.meeting.status().appInFront);
        // Leaving full screen releases the hold at once and the engine moves straight to catch-up.
        QCOMPARE(w.engine.state(), TimerState(TimerCatchUp{30s, 30s}));
        // Only lines prefixed with the meeting service's name are compared, so lines logged
        // elsewhere do not affect the check; each hold change is logged before the status line it
        // causes.
        const QStringList lines = log.lines().filter(QRegularExpression(QStringLiteral("^MeetingService: ")));
        QCOMPARE(lines, (QStringList{"MeetingService: front window holds breaks (vlc/vlc, full screen)",
                                     "MeetingService: inCall=false doNotDisturb=false appInFront=true",
                                     "MeetingService: front window no longer holds breaks (vlc/vlc, windowed)",
                                     "MeetingService: inCall=false doNotDisturb=false"}));
    }

    // A save made through the repository reaches the meeting service without any call to it;
    // processEvents delivers the change notice before the status is checked.
    void rulesChangedElsewhere_applyAtOnce()
    {
        World w;
        w.meeting.start();
        w.front->show(editor);
        QVERIFY(!w.meeting.status().appInFront);
        QVERIFY(w.holds.save(FullScreenHold{true, {"gedit"}, {}}));
        QCoreApplication::processEvents();
        QVERIFY(w.meeting.status().appInFront);
        // With the switch off and no list the host is not asked.
        QVERIFY(w.holds.save(FullScreenHold::off()));
        QCoreApplication::processEvents();
        QVERIFY(!w.meeting.status().appInFront);
        // The fake counts host reads, so an unchanged count shows the change report caused no
        // read.
        const int reads = w.front->reads;
        w.front->show(video);
        QCOMPARE(w.front->reads, reads);
        QVERIFY(!w.meeting.status().appInFront);
    }

    void unavailableHost_isLoggedOnceAndHoldsNothing()
    {
        World w;
        // The next read fails, and the changed signal emitted by hand makes the service attempt
        // that read.
        w.front->next = Error{QStringLiteral("not implemented")};
        test::LogCapture log;
        w.meeting.start();
        emit w.front->changed();
        QVERIFY(!w.meeting.status().appInFront);
        // The failure is logged once, with the host's message, and leaves nothing holding.
        QCOMPARE(log.lines().filter(QRegularExpression(QStringLiteral("^MeetingService: "))),
                 QStringList{"MeetingService: front window unavailable: not implemented"});
    }

    // With no handler, read succeeds with an empty FrontWindow; a notImplemented reply makes it
    // fail.
    void platformSource_readsTheChannelAndHearsItsReports()
    {
        HostChannels channels;
        PlatformFrontWindowSource source(channels);
        QCOMPARE(source.read().value(), FrontWindow{}); // no host
        channels.setHandler(channel::windows,
                            [](const QString &, const QVariantMap &) { return ChannelReply::notImplemented(); });
        QVERIFY(!source.read());
        // The handler answers by method name, so one handler serves both the front-window read and
        // the running-apps list.
        channels.setHandler(channel::windows, [](const QString &method, const QVariantMap &) {
            if (method == channelmethod::getFrontWindow)
                return ChannelReply::success(
                    QVariantMap{{"fullScreen", true}, {"appNames", QStringList{"mpv", "mpv"}}});
            if (method == channelmethod::listWindows)
                return ChannelReply::success(QStringList{"Firefox", "mpv"});
            return ChannelReply::notImplemented();
        });
        // fullScreen and appNames map onto the window, and the own-window flag comes back false.
        QCOMPARE(source.read().value(), (FrontWindow{true, false, {"mpv", "mpv"}}));
        QCOMPARE(source.runningApps().value(), (QStringList{"Firefox", "mpv"}));
        QSignalSpy spy(&source, &FrontWindowSource::changed);
        channels.notify(channel::windows, channelevent::frontWindowChanged);
        channels.notify(channel::windows, QStringLiteral("somethingElse"));
        // Only the frontWindowChanged event emits changed; other events on the same channel are
        // ignored.
        QCOMPARE(spy.count(), 1);
    }
};

// Runs the tests under a QCoreApplication, which the processEvents calls above need.
QTEST_GUILESS_MAIN(TestFullScreenHold)
#include "tst_fullscreenhold.moc"
