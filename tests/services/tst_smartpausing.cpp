// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Idle pausing, call and do-not-disturb holds, and the break chime, each driven
// by a fake host source and a real engine.
#include "core/hostchannels.h"
#include "data/repositories/settingsrepository.h"
#include "data/repositories/statsrecorder.h"
#include "services/enginerig.h"
#include "services/idleservice.h"
#include "services/meetingservice.h"
#include "services/soundservice.h"
#include "services/timerengine.h"
#include "support/fakemediaactivitysource.h"
#include "support/fakepreferencesstore.h"
#include "support/fakestatsrecorder.h"
#include "support/logcapture.h"

#include <QtTest>

#include <functional>

using namespace nubo;
using namespace std::chrono_literals;
using test::FakePreferencesStore;

namespace {

// Hands back whatever `next` holds, which is either a duration or an error, and counts each call.
// Tests can then assert that the host was never asked for its idle time.
class FakeIdle final : public IdleTimeSource {
public:
    Result<Duration> next = Duration::zero();
    int calls = 0;
    Result<Duration> idleTime() override
    {
        ++calls;
        return next;
    }
};

// A complete engine setup on fake storage and a fake recorder. The clock always returns the same
// fixed moment, so these tests advance time only through engine ticks.
struct World {
    FakePreferencesStore *store = new FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{prefs};
    test::FakeStatsRecorder recorder;
    TimerEngine engine{settings, recorder, Clock([] { return LocalDateTime::fromParts(2025, 3, 5, 9, 0); })};

    explicit World(const Settings &s = Settings{})
    {
        // The given settings are saved before any test step runs. Clearing the write log
        // afterwards leaves only the writes made by the test itself, which the do-not-disturb test
        // relies on.
        QVERIFY(settings.save(s));
        store->writes.clear();
    }
};

Duration ms(double seconds)
{
    // Turns fractional seconds into a Duration; duration_cast truncates toward zero.
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

} // namespace

class TestSmartPausing : public QObject {
    Q_OBJECT
private slots:
    // ---- idle ----
    void idle_pausesAtTheThreshold()
    {
        // The work interval keeps its default of 3000 s; only the break is lengthened to 10
        // minutes.
        World w(Settings{}.copyWith({.breakMinutes = 10}));
        auto *source = new FakeIdle;
        IdleService idle(w.engine, w.settings, std::unique_ptr<IdleTimeSource>(source));
        w.engine.start();
        for (int i = 0; i < 600; ++i)
            w.engine.tick(); // 2400 s of work left
        test::LogCapture log;

        // 299.9 s is just under the 300 s threshold, so work goes on. The first check logs once
        // that detection is on and shows the idle time in whole seconds (299).
        source->next = ms(299.9);
        idle.check();
        QVERIFY(holds<TimerWorking>(w.engine.state()));
        QCOMPARE(log.lines(), QStringList{"IdleService: detection on, idle 299s"});

        // At exactly 300 s the engine pauses. The idle time is given back to the interval: 2400 s
        // left plus 300 s idle makes 2700 s.
        source->next = Duration(300s);
        idle.check();
        QCOMPARE(w.engine.state(), TimerState(TimerIdlePaused{2700s, 300s}));
        QCOMPARE(log.lines().last(), QStringLiteral("IdleService: pausing, idle for 300s"));

        // A small idle time means input came back. The 300 s absence is shorter than the 10-minute
        // break, so work simply resumes at 2700 s rather than welcoming the user back.
        source->next = Duration(12s);
        idle.check();
        QCOMPARE(log.lines().last(), QStringLiteral("IdleService: input detected, resuming"));
        QCOMPARE(w.engine.state(), TimerState(TimerWorking{2700s}));
    }

    void idle_absenceAsLongAsABreakWelcomesBack()
    {
        World w; // 5-minute threshold and break
        auto *source = new FakeIdle;
        IdleService idle(w.engine, w.settings, std::unique_ptr<IdleTimeSource>(source));
        w.engine.start();
        for (int i = 0; i < 300; ++i)
            w.engine.tick();
        // After 300 ticks, 300 s of idle pauses the engine; the input that follows ends a 300 s
        // absence. That equals the 5-minute break, so the state becomes welcome-back.
        source->next = Duration(300s);
        idle.check();
        source->next = Duration(12s);
        idle.check();
        QCOMPARE(w.engine.state(), TimerState(TimerWelcomeBack{300s}));
    }

    void idle_pauseAcrossASuspend_recordsTheWholeAbsence()
    {
        test::EngineRig rig;
        auto *source = new FakeIdle;
        IdleService idle(rig.engine, rig.settings, std::unique_ptr<IdleTimeSource>(source));
        rig.engine.start();
        rig.tick(400);
        source->next = Duration(300s);
        idle.check();
        // The absence grows while paused: 5 more ticks, then a 2-hour sleep. The single away
        // record then spans from the pause start (now minus 300 s plus 5 s plus 2 h) to now.
        rig.tick(5);
        rig.sleep(2h);
        rig.tick();
        // The key press that woke the machine.
        source->next = Duration(1s);
        idle.check();
        const Duration away = 300s + 5s + 2h;
        QCOMPARE(rig.engine.state(), TimerState(TimerWelcomeBack{away}));
        QCOMPARE(rig.stats.breaks.size(), std::size_t(1));
        QCOMPARE(rig.stats.breaks[0].start, rig.now - away);
        QCOMPARE(rig.stats.breaks[0].end, rig.now);
    }

    // Each prelude brings the engine back to working after time the user did not spend at the
    // keyboard. The host's idle time would therefore count that time too, unless the service
    // counts only from the moment work resumed.
    void idle_countsOnlyFromTheEndOfABreakHoldOrStepAway_data()
    {
        using Prelude = std::function<void(TimerEngine &, test::EngineRig &)>;
        QTest::addColumn<Prelude>("prelude");
        QTest::newRow("break sat through, then its count-back") << Prelude([](TimerEngine &e, test::EngineRig &r) {
            e.takeBreakNow();
            // A break sat through to its end lingers for breakCompleteLingerTicks more ticks
            // before work starts again.
            r.tick(300 + TimerEngine::breakCompleteLingerTicks);
        });
        QTest::newRow("break ended with continue") << Prelude([](TimerEngine &e, test::EngineRig &r) {
            e.takeBreakNow();
            r.tick(300);
            e.continueWork();
        });
        QTest::newRow("stepped away") << Prelude([](TimerEngine &e, test::EngineRig &r) {
            e.stepAway(600s);
            r.tick(600);
        });
        QTest::newRow("held through a call") << Prelude([](TimerEngine &e, test::EngineRig &r) {
            e.setBreakHold(true);
            r.tick(1200);
            e.setBreakHold(false);
        });
        QTest::newRow("paused") << Prelude([](TimerEngine &e, test::EngineRig &r) {
            e.pause();
            r.tick(1200);
            e.resume();
        });
    }

    void idle_countsOnlyFromTheEndOfABreakHoldOrStepAway()
    {
        QFETCH(std::function<void(TimerEngine &, test::EngineRig &)>, prelude);
        test::EngineRig rig; // 5-minute threshold and break
        auto *source = new FakeIdle;
        IdleService idle(rig.engine, rig.settings, std::unique_ptr<IdleTimeSource>(source));
        rig.engine.start();
        rig.tick(1200);
        // The last input is placed before the prelude, so from here on the host reports an idle
        // time larger than the prelude's whole length.
        const LocalDateTime lastInput = rig.now;
        prelude(rig.engine, rig);
        QVERIFY(holds<TimerWorking>(rig.engine.state()));
        const LocalDateTime workBack = rig.now;
        const std::size_t recordedBefore = rig.stats.breaks.size();

        // No input since before the prelude: the host's idle time covers it all.
        for (int i = 0; i < 300; ++i) {
            // During the first 300 s after work came back, the engine must stay working even
            // though the host's idle time is already past the threshold.
            source->next = rig.now - lastInput;
            idle.check();
            QVERIFY2(holds<TimerWorking>(rig.engine.state()), qPrintable(describe(rig.engine.state())));
            rig.tick();
        }
        source->next = rig.now - lastInput;
        idle.check();
        const auto *paused = std::get_if<TimerIdlePaused>(&rig.engine.state());
        QVERIFY(paused);
        // The pause reports 300 s, counted from the return to work, not the host's larger idle
        // time.
        QCOMPARE(paused->idleFor, Duration(300s));

        rig.tick(5);
        source->next = Duration(1s);
        idle.check();
        // 5 further idle ticks make the absence 305 s. That is at least the 5-minute break, so the
        // user is welcomed back and one away record is added.
        QCOMPARE(rig.engine.state(), TimerState(TimerWelcomeBack{305s}));
        QCOMPARE(rig.stats.breaks.size(), recordedBefore + 1);
        const BreakSession away = rig.stats.breaks.back();
        QCOMPARE(away.type, BreakType::away);
        // The away record starts at the moment work resumed. Every earlier record ends no later
        // than that, so no two records overlap.
        QCOMPARE(away.start, workBack);
        for (std::size_t i = 0; i < recordedBefore; ++i)
            QVERIFY(rig.stats.breaks[i].end <= away.start);
    }

    void idle_asksTheHostOnlyWhileWorking()
    {
        World w(Settings{}.copyWith({.breakMode = BreakMode::easy}));
        auto *source = new FakeIdle;
        IdleService idle(w.engine, w.settings, std::unique_ptr<IdleTimeSource>(source));
        // None of the states before the step-away ends is working: not started, on a break,
        // snoozed and stepped away. The host is not queried in any of them.
        idle.check(); // not started
        w.engine.start();
        w.engine.takeBreakNow();
        idle.check(); // on a break
        w.engine.snooze();
        idle.check(); // snoozed
        w.engine.stepAway(600s);
        idle.check(); // stepped away
        QCOMPARE(source->calls, 0);
        w.engine.endStepAway();
        idle.check();
        // Only once working again does a check ask the host, exactly once.
        QCOMPARE(source->calls, 1);
    }

    void idle_switchedOffWhilePausedResumesWithoutAsking()
    {
        World w;
        auto *source = new FakeIdle;
        IdleService idle(w.engine, w.settings, std::unique_ptr<IdleTimeSource>(source));
        w.engine.start();
        for (int i = 0; i < 400; ++i)
            w.engine.tick();
        source->next = Duration(400s);
        idle.check();
        QVERIFY(holds<TimerIdlePaused>(w.engine.state()));
        // Switching pause-when-away off while idle-paused makes the next check leave the pause
        // without asking the host.
        QVERIFY(w.settings.save(w.settings.load().copyWith({.pauseWhenAway = false})));
        const int asked = source->calls;
        idle.check();
        QCOMPARE(source->calls, asked);
        QVERIFY(!holds<TimerIdlePaused>(w.engine.state()));
    }

    void idle_unavailableIsLoggedOnce()
    {
        World w;
        auto *source = new FakeIdle;
        source->next = Error{"not implemented"};
        IdleService idle(w.engine, w.settings, std::unique_ptr<IdleTimeSource>(source));
        w.engine.start();
        test::LogCapture log;
        // An error from the host is logged once across three checks, detection stays off, and the
        // engine keeps working.
        for (int i = 0; i < 3; ++i)
            idle.check();
        QCOMPARE(log.lines(), QStringList{"IdleService: idle time unavailable, detection off: not implemented"});
        QVERIFY(holds<TimerWorking>(w.engine.state()));
    }

    void idle_heldBreaksAreNotPaused()
    {
        World w;
        auto *source = new FakeIdle;
        source->next = Duration(3600s);
        IdleService idle(w.engine, w.settings, std::unique_ptr<IdleTimeSource>(source));
        w.engine.start();
        // While breaks are held, even an hour of idle time does not pause the engine.
        w.engine.setBreakHold(true); // in a call
        idle.check();
        QVERIFY(holds<TimerWorking>(w.engine.state()));
    }

    // ---- calls and do-not-disturb ----
    void meeting_callStartsAtOnceAndEndsOnTheThirdQuietPoll()
    {
        World w;
        auto *source = new test::FakeMediaActivitySource;
        MeetingService meeting(w.engine, w.settings, std::unique_ptr<MediaActivitySource>(source));
        QList<MeetingStatus> published;
        auto sub = meeting.stream().listen([&](const MeetingStatus &s) { published << s; });
        test::LogCapture log;

        // A camera in use starts the call on the first poll. A repeated active poll changes
        // nothing and logs nothing.
        source->next = MediaActivity{true, false};
        meeting.check();
        QVERIFY(meeting.status().inCall);
        meeting.check(); // in call again: nothing new
        source->next = MediaActivity{};
        meeting.check();
        meeting.check();
        QVERIFY(meeting.status().inCall);
        // Any active device, here only the microphone, resets the quiet count, so three fresh
        // quiet polls are needed after it.
        source->next = MediaActivity{false, true}; // an active poll resets the count
        meeting.check();
        source->next = MediaActivity{};
        meeting.check();
        meeting.check();
        QVERIFY(meeting.status().inCall);
        meeting.check();
        QVERIFY(!meeting.status().inCall);

        // Only the first availability line and the two status changes are logged; polls that
        // change nothing stay silent.
        QCOMPARE(log.lines(), (QStringList{"MeetingService: detection on, camera=true microphone=false",
                                           "MeetingService: inCall=true doNotDisturb=false",
                                           "MeetingService: inCall=false doNotDisturb=false"}));
        QCoreApplication::processEvents();
        // Stream listeners are reached only when the event loop runs, and they get one status per
        // change: call started, call ended.
        QCOMPARE(published.size(), 2);
    }

    void meeting_holdsTheBreakUntilBothClear()
    {
        // With 1-minute work the engine starts already in the warning, so 60 ticks take it to 0 s,
        // where the call and do-not-disturb hold the break.
        World w(Settings{}.copyWith({.workMinutes = 1}));
        auto *source = new test::FakeMediaActivitySource;
        MeetingService meeting(w.engine, w.settings, std::unique_ptr<MediaActivitySource>(source));
        w.engine.start();
        source->next = MediaActivity{true, false};
        meeting.check();
        meeting.setDoNotDisturb(true);
        for (int i = 0; i < 60; ++i)
            w.engine.tick();
        QCOMPARE(w.engine.state(), TimerState(TimerWarning{0s})); // held
        source->next = MediaActivity{};
        for (int i = 0; i < 3; ++i)
            meeting.check();
        QVERIFY(!meeting.status().inCall);
        // Each hold source is released on its own: the call has ended, but do-not-disturb still
        // keeps the break held.
        QCOMPARE(w.engine.state(), TimerState(TimerWarning{0s})); // do-not-disturb still holds
        meeting.setDoNotDisturb(false);
        // When the last hold is cleared, the held break turns into a catch-up countdown rather
        // than starting at once.
        QVERIFY(holds<TimerCatchUp>(w.engine.state()));
    }

    void meeting_doNotDisturbIsSavedOnlyWhenItDiffers()
    {
        World w(Settings{}.copyWith({.doNotDisturb = true}));
        MeetingService meeting(w.engine, w.settings, std::make_unique<test::FakeMediaActivitySource>());
        // Setting the value that is already saved changes the status but writes nothing; a
        // different value is saved.
        meeting.setDoNotDisturb(true);
        QVERIFY(meeting.status().doNotDisturb);
        QVERIFY(w.store->writes.isEmpty());
        meeting.setDoNotDisturb(false);
        QVERIFY(!w.settings.load().doNotDisturb);
    }

    void meeting_savedDoNotDisturbHoldsBeforeTheFirstPoll()
    {
        World w(Settings{}.copyWith({.workMinutes = 1, .doNotDisturb = true}));
        auto *source = new test::FakeMediaActivitySource;
        MeetingService meeting(w.engine, w.settings, std::unique_ptr<MediaActivitySource>(source));
        QList<MeetingStatus> published;
        auto sub = meeting.stream().listen([&](const MeetingStatus &s) { published << s; });
        // Starting the service applies the saved do-not-disturb without polling the media source.
        meeting.start();
        QVERIFY(meeting.status().doNotDisturb);
        QCOMPARE(source->calls, 0);
        w.engine.start();
        for (int i = 0; i < 60; ++i)
            w.engine.tick();
        QCOMPARE(w.engine.state(), TimerState(TimerWarning{0s}));
        QCoreApplication::processEvents();
        // Exactly one status reaches the listener: not in a call, do-not-disturb on.
        QCOMPARE(published, (QList<MeetingStatus>{{false, true}}));
    }

    void meeting_holdDuringCallsOffNeverAsksAndEndsACall()
    {
        World w;
        auto *source = new test::FakeMediaActivitySource;
        source->next = MediaActivity{true, true};
        MeetingService meeting(w.engine, w.settings, std::unique_ptr<MediaActivitySource>(source));
        meeting.check();
        QVERIFY(meeting.status().inCall);
        // With holding during calls turned off, later checks no longer poll the source, and the
        // current call ends.
        QVERIFY(w.settings.save(w.settings.load().copyWith({.holdDuringCalls = false})));
        for (int i = 0; i < 3; ++i)
            meeting.check();
        QCOMPARE(source->calls, 1);
        QVERIFY(!meeting.status().inCall);
    }

    void meeting_unavailableCountsAsQuiet()
    {
        World w;
        auto *source = new test::FakeMediaActivitySource;
        source->next = Error{"no handler"};
        MeetingService meeting(w.engine, w.settings, std::unique_ptr<MediaActivitySource>(source));
        test::LogCapture log;
        meeting.check();
        meeting.check();
        // A failing source is logged once and treated as no call.
        QCOMPARE(log.lines(), QStringList{"MeetingService: call detection unavailable: no handler"});
        QVERIFY(!meeting.status().inCall);
    }

    // ---- chime ----
    void sound_chimesOncePerBreakWhenOn()
    {
        // A 2-minute break with sounds on gives exactly one chime across the first five ticks of
        // the break.
        World w(Settings{}.copyWith({.breakMinutes = 2, .soundsEnabled = true}));
        int chimes = 0;
        SoundService sound(w.engine, w.settings, [&] {
            ++chimes;
            return ok();
        });
        sound.start();
        w.engine.start();
        w.engine.takeBreakNow();
        for (int i = 0; i < 5; ++i)
            w.engine.tick();
        QCoreApplication::processEvents();
        QCOMPARE(chimes, 1);

        // Off at the start of the next break, switched on during it: no chime.
        w.engine.skipBreak();
        // Sounds are off when the next break starts. Switching them on mid-break gives no chime,
        // so the choice is made when the break begins.
        QVERIFY(w.settings.save(w.settings.load().copyWith({.soundsEnabled = false})));
        QCoreApplication::processEvents();
        w.engine.takeBreakNow();
        QCoreApplication::processEvents();
        QVERIFY(w.settings.save(w.settings.load().copyWith({.soundsEnabled = true})));
        w.engine.tick();
        QCoreApplication::processEvents();
        QCOMPARE(chimes, 1);

        // A break from a snooze chimes like any other.
        w.engine.snooze();
        // A snooze of 300 ticks leads into a fresh break, and that break chimes.
        for (int i = 0; i < 300; ++i)
            w.engine.tick();
        QVERIFY(holds<TimerOnBreak>(w.engine.state()));
        QCoreApplication::processEvents();
        QCOMPARE(chimes, 2);
    }

    void sound_startedDuringABreakDoesNotChimeForIt()
    {
        World w(Settings{}.copyWith({.soundsEnabled = true}));
        int chimes = 0;
        SoundService sound(w.engine, w.settings, [&] {
            ++chimes;
            return ok();
        });
        w.engine.start();
        w.engine.takeBreakNow();
        QCoreApplication::processEvents();
        // A service started after a break has begun does not chime for that break, even on a later
        // tick.
        sound.start();
        w.engine.tick();
        QCoreApplication::processEvents();
        QCOMPARE(chimes, 0);
    }

    void sound_failuresAreLogged()
    {
        World w(Settings{}.copyWith({.soundsEnabled = true}));
        HostChannels channels;
        SoundService sound(w.engine, w.settings, [&] { return SoundService::platformChime(channels); });
        sound.start();
        test::LogCapture log;
        w.engine.start();
        w.engine.takeBreakNow();
        QCoreApplication::processEvents();
        // With no handler on the system channel, the chime fails and the error is logged.
        QCOMPARE(log.lines(), QStringList{"SoundService: could not play the chime: no handler"});

        // This handler replies with a success that carries false.
        channels.setHandler(channel::system,
                            [](const QString &, const QVariantMap &) { return ChannelReply::success(false); });
        log.clear();
        QVERIFY(SoundService::platformChime(channels));
        // A reply that the chime did not start is not returned as a failure; it is only logged.
        QCOMPARE(log.lines(), QStringList{"SoundService: the chime did not start"});
    }
};

QTEST_GUILESS_MAIN(TestSmartPausing)
#include "tst_smartpausing.moc"
