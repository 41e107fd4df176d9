// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enginerig.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <random>
#include <set>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;
using std::chrono::minutes;

namespace {

// tick must stay first so that a default Action is a tick, and count must stay last as the number
// of operations. Random picks skip index 0, so ticks come only from steps that pick no operation.
enum class Op {
    tick,
    start,
    stop,
    pause,
    resume,
    takeBreakNow,
    snooze,
    skipBreak,
    continueWork,
    stepAway,
    endStepAway,
    acceptCatchUp,
    declineCatchUp,
    setBreakHold,
    pauseForIdle,
    resumeFromIdle,
    setLengths,
    count
};

// Indexed by int(Op), so the names must stay in the same order as the enum.
const std::array<const char *, int(Op::count)> opNames{
    "tick",           "start",        "stop",         "pause",          "resume",      "takeBreakNow",
    "snooze",         "skipBreak",    "continueWork", "stepAway",       "endStepAway", "acceptCatchUp",
    "declineCatchUp", "setBreakHold", "pauseForIdle", "resumeFromIdle", "setLengths"};

// One step of the run. Only the fields that op uses are read, and a default Action is a one-second
// tick.
struct Action {
    Op op = Op::tick;
    bool flag = false;
    Duration duration{};
    int workMinutes = 0;
    int breakMinutes = 0;

    // Text for failure messages, adding the argument only for the operations that take one.
    [[nodiscard]] QString text() const
    {
        QString t = QString::fromLatin1(opNames[int(op)]);
        switch (op) {
        case Op::skipBreak:
        case Op::setBreakHold: return t + (flag ? "(true)" : "(false)");
        case Op::stepAway:
        case Op::pauseForIdle: return t + QStringLiteral("(%1 us)").arg(duration.count());
        case Op::setLengths: return t + QStringLiteral("(%1, %2)").arg(workMinutes).arg(breakMinutes);
        default: return t;
        }
    }
};

/// The transition table written out on its own: what one action does to a state.
class Model {
public:
    // An empty emitted means the engine must emit nothing and keep its state. record is the break
    // the step must write, if any.
    struct Outcome {
        std::optional<TimerState> emitted;
        std::optional<BreakSession> record;
    };

    Model(int workMinutes, int breakMinutes) : m_work(workMinutes), m_break(breakMinutes) {}

    // The model keeps hidden state across calls (hold, held and lingered counts, break start), so
    // it must get exactly one call per step, before the engine acts, with the state from before
    // the step. now stamps break starts and records.
    Outcome apply(const TimerState &s, const Action &a, LocalDateTime now)
    {
        m_out = {};
        m_now = now;
        switch (a.op) {
        case Op::tick: tick(s); break;
        case Op::start:
            if (holds<TimerIdle>(s) || holds<TimerWelcomeBack>(s))
                beginWork();
            break;
        // stop emits TimerIdle from every state, idle included.
        case Op::stop:
            m_breakStart.reset();
            m_out.emitted = TimerIdle{};
            break;
        case Op::pause:
            // Only working or warning time can be paused, and not while a break is held.
            if (auto r = workLeft(s); r && !isBreakHeld(s))
                m_out.emitted = TimerPaused{*r};
            break;
        case Op::resume:
            if (const auto *p = std::get_if<TimerPaused>(&s))
                m_out.emitted = working(p->remaining);
            break;
        case Op::takeBreakNow:
            if (workLeft(s) || holds<TimerPaused>(s) || holds<TimerSnoozed>(s))
                beginBreak(BreakType::manual);
            break;
        case Op::snooze:
            if (holds<TimerWarning>(s) || holds<TimerOnBreak>(s)) {
                m_breakStart.reset();
                // Snoozing and declining both wait 300 seconds, five minutes.
                m_out.emitted = TimerSnoozed{300s};
            }
            break;
        case Op::skipBreak:
            if (holds<TimerOnBreak>(s))
                finish(BreakOutcome::skipped, a.flag);
            break;
        case Op::continueWork:
            if (holds<TimerBreakComplete>(s))
                beginWork();
            break;
        case Op::stepAway:
            if (!holds<TimerIdle>(s)) {
                m_breakStart.reset();
                // Stepping away works from any state but idle, and its countdown starts with
                // remaining and total equal.
                m_out.emitted = TimerSteppedAway{a.duration, a.duration};
            }
            break;
        case Op::endStepAway:
            if (holds<TimerSteppedAway>(s))
                beginWork();
            break;
        case Op::acceptCatchUp:
            if (holds<TimerCatchUp>(s))
                beginBreak(BreakType::scheduled);
            break;
        case Op::declineCatchUp:
            if (holds<TimerCatchUp>(s)) {
                m_breakStart.reset();
                m_out.emitted = TimerSnoozed{300s};
            }
            break;
        case Op::setBreakHold:
            // Only a change of the flag does anything. Releasing a held break starts a 30-second
            // catch-up, and turning hold on during a catch-up holds the break again.
            if (a.flag != m_hold) {
                m_hold = a.flag;
                if (!m_hold && isBreakHeld(s))
                    m_out.emitted = TimerCatchUp{30s, 30s};
                else if (m_hold && holds<TimerCatchUp>(s))
                    holdBreak();
            }
            break;
        case Op::pauseForIdle:
            // Idle time is given back to the work left, capped at the work length. With 3-minute
            // work, 100 s left and 120 s idle, the result is min(220 s, 180 s) = 180 s. This
            // checks m_hold, not the held state.
            if (auto r = workLeft(s); r && !m_hold)
                m_out.emitted = TimerIdlePaused{std::min<Duration>(*r + a.duration, minutes(m_work)), a.duration};
            break;
        case Op::resumeFromIdle:
            if (const auto *p = std::get_if<TimerIdlePaused>(&s)) {
                // An idle spell shorter than a break resumes work. One at least a break long
                // counts as an away break that began idleFor ago: it is recorded and ends in
                // welcome back.
                if (p->idleFor < minutes(m_break)) {
                    m_out.emitted = working(p->remaining);
                } else {
                    m_out.record = BreakSession{now - p->idleFor, now, BreakOutcome::completed, BreakType::away, false};
                    m_out.emitted = TimerWelcomeBack{p->idleFor};
                }
            }
            break;
        case Op::setLengths:
            // New lengths emit nothing and only take effect when the next work period or break
            // begins.
            m_work = a.workMinutes;
            m_break = a.breakMinutes;
            break;
        case Op::count: break;
        }
        return m_out;
    }

    // Ticks on which a held break reached its limit with hold still on. The run uses it to prove
    // the limit was reached.
    int maxHoldStarts = 0;

private:
    // More than 60 s left is working time, so exactly 60 s already shows the warning.
    static TimerState working(Duration r)
    {
        if (r > 60s)
            return TimerWorking{r};
        return TimerWarning{r};
    }
    // Gives a value for Working and Warning states, including the Warning{0s} of a held break, so
    // callers must check isBreakHeld where it matters.
    static std::optional<Duration> workLeft(const TimerState &s)
    {
        if (const auto *w = std::get_if<TimerWorking>(&s))
            return w->remaining;
        if (const auto *w = std::get_if<TimerWarning>(&s))
            return w->remaining;
        return std::nullopt;
    }
    void beginWork() { m_out.emitted = working(minutes(m_work)); }
    // The length is taken when the break starts, so a later setLengths does not change a running
    // break.
    void beginBreak(BreakType type)
    {
        m_breakLength = minutes(m_break);
        m_breakType = type;
        m_breakStart = m_now;
        m_out.emitted = TimerOnBreak{0s, m_breakLength, type};
    }
    // A held break shows as a warning at zero, and the count toward its limit restarts.
    void holdBreak()
    {
        m_held = 0;
        m_out.emitted = TimerWarning{0s};
    }
    void breakOrHold()
    {
        if (m_hold)
            holdBreak();
        else
            beginBreak(BreakType::scheduled);
    }
    // A record is written only when the break's start is known. A completed break resets the
    // linger count, and a skipped one returns straight to work.
    void finish(BreakOutcome outcome, bool emergency)
    {
        if (m_breakStart)
            m_out.record = BreakSession{*m_breakStart, m_now, outcome, m_breakType, emergency};
        m_breakStart.reset();
        if (outcome == BreakOutcome::completed) {
            m_lingered = 0;
            m_out.emitted = TimerBreakComplete{m_breakLength};
        } else {
            beginWork();
        }
    }
    void tick(const TimerState &s)
    {
        // A held break begins as scheduled after 7200 ticks on hold, or as soon as hold is off.
        if (isBreakHeld(s)) {
            ++m_held;
            if (m_hold && m_held >= 7200)
                ++maxHoldStarts;
            if (!m_hold || m_held >= 7200)
                beginBreak(BreakType::scheduled);
        } else if (auto r = workLeft(s)) {
            // With 1 s left, 1 s - 1 s is not above zero, so this tick ends the work.
            if (*r - 1s > 0s)
                m_out.emitted = working(*r - 1s);
            else
                breakOrHold();
        } else if (const auto *b = std::get_if<TimerOnBreak>(&s)) {
            // A 120 s break completes on the tick where elapsed is 119 s.
            if (b->elapsed + 1s < b->total)
                m_out.emitted = TimerOnBreak{b->elapsed + 1s, b->total, b->type};
            else
                finish(BreakOutcome::completed, false);
        } else if (const auto *c = std::get_if<TimerCatchUp>(&s)) {
            if (c->remaining - 1s <= 0s)
                beginBreak(BreakType::scheduled);
            else
                m_out.emitted = TimerCatchUp{c->remaining - 1s, c->total};
        } else if (const auto *z = std::get_if<TimerSnoozed>(&s)) {
            if (z->remaining - 1s <= 0s)
                breakOrHold();
            else
                m_out.emitted = TimerSnoozed{z->remaining - 1s};
        } else if (const auto *w = std::get_if<TimerSteppedAway>(&s)) {
            if (w->remaining - 1s <= 0s)
                beginWork();
            else
                m_out.emitted = TimerSteppedAway{w->remaining - 1s, w->total};
        } else if (holds<TimerBreakComplete>(s)) {
            // A completed break lingers for 60 ticks, then work starts by itself.
            if (++m_lingered >= 60)
                beginWork();
        } else if (const auto *i = std::get_if<TimerIdlePaused>(&s)) {
            // An idle pause keeps its remaining work and counts up the idle time.
            m_out.emitted = TimerIdlePaused{i->remaining, i->idleFor + 1s};
        }
    }

    int m_work;
    int m_break;
    bool m_hold = false;
    int m_held = 0;
    int m_lingered = 0;
    std::optional<LocalDateTime> m_breakStart;
    BreakType m_breakType = BreakType::scheduled;
    Duration m_breakLength{};
    Outcome m_out;
    LocalDateTime m_now;
};

// These are the states whose ticks must be reported as focus time; a held break's warning is not
// work.
bool countsAsWork(const TimerState &s)
{
    return holds<TimerWorking>(s) || (holds<TimerWarning>(s) && !isBreakHeld(s));
}

} // namespace

class TestEngineLongRun : public QObject {
    Q_OBJECT

private slots:
    void randomOperations_keepTheInvariants_data()
    {
        QTest::addColumn<quint64>("seed");
        bool fromEnv = false;
        // toULongLong clears fromEnv when the variable is unset or not a number, and the two
        // default rows are used then. A given seed replaces both.
        const quint64 envSeed = qEnvironmentVariable("NUBO_ENGINE_SEED").toULongLong(&fromEnv);
        if (fromEnv) {
            QTest::newRow("given seed") << envSeed;
            return;
        }
        // The fixed seed is reproducible and the fresh one varies per run; the coverage checks at
        // the end apply only to the fixed one.
        QTest::newRow("fixed seed") << quint64(20251207);
        QTest::newRow("fresh seed") << QRandomGenerator::global()->generate64();
    }

    // Many simulated hours of random operations and ticks. Rerun a failure with
    // NUBO_ENGINE_SEED=<seed>.
    void randomOperations_keepTheInvariants()
    {
        QFETCH(quint64, seed);
        // A value that is not a number reads as 0 steps, and a count other than defaultSteps skips
        // the coverage checks.
        const int steps = qEnvironmentVariableIsSet("NUBO_ENGINE_STEPS")
                              ? qEnvironmentVariableIntValue("NUBO_ENGINE_STEPS")
                              : defaultSteps;
        std::mt19937_64 rng(seed);
        auto below = [&](int n) { return int(rng() % quint64(n)); };

        // Lengths of 3 and 2 minutes keep the cycles short, so a run passes through many of them.
        EngineRig rig(3, 2);
        Model model(3, 2);
        qint64 countedSeconds = 0;
        std::optional<LocalDateTime> breakBegan;
        std::set<std::size_t> kindsSeen;
        std::set<std::pair<BreakOutcome, BreakType>> recordsSeen;
        // Long quiet stretches let held breaks reach their limit; busy ones mix operations.
        const std::array<int, 4> opsPerMillion{200, 2000, 20000, 100000};
        int opRate = opsPerMillion[1];

        for (int step = 0; step < steps; ++step) {
            // Every 20000 steps a new rate is drawn from the four.
            if (step % 20000 == 0)
                opRate = opsPerMillion[below(4)];
            Action a;
            // opRate is a rate per million steps: at 2000, about one step in 500 applies a
            // non-tick operation.
            if (below(1000000) < opRate) {
                a.op = Op(1 + below(int(Op::count) - 1));
                a.flag = below(2) == 1;
                // Idle times from the host carry milliseconds now and then.
                a.duration =
                    std::chrono::seconds(below(901)) + std::chrono::milliseconds(below(4) == 0 ? below(1000) : 0);
                a.workMinutes = std::array{1, 2, 3, 5, 10}[below(5)];
                a.breakMinutes = std::array{2, 3, 5}[below(3)];
            }

            const TimerState before = rig.engine.state();
            const std::size_t recordsBefore = rig.stats.breaks.size();
            // rig.tick moves the clock by one second before the engine runs, so the model must see
            // the later time to stamp breaks the way the engine does.
            const LocalDateTime now = a.op == Op::tick ? rig.now + 1s : rig.now;
            const Model::Outcome expected = model.apply(before, a, now);

            switch (a.op) {
            case Op::tick: rig.tick(); break;
            case Op::start: rig.engine.start(); break;
            case Op::stop: rig.engine.stop(); break;
            case Op::pause: rig.engine.pause(); break;
            case Op::resume: rig.engine.resume(); break;
            case Op::takeBreakNow: rig.engine.takeBreakNow(); break;
            case Op::snooze: rig.engine.snooze(); break;
            case Op::skipBreak: rig.engine.skipBreak(a.flag); break;
            case Op::continueWork: rig.engine.continueWork(); break;
            case Op::stepAway: rig.engine.stepAway(a.duration); break;
            case Op::endStepAway: rig.engine.endStepAway(); break;
            case Op::acceptCatchUp: rig.engine.acceptCatchUp(); break;
            case Op::declineCatchUp: rig.engine.declineCatchUp(); break;
            case Op::setBreakHold: rig.engine.setBreakHold(a.flag); break;
            case Op::pauseForIdle: rig.engine.pauseForIdle(a.duration); break;
            case Op::resumeFromIdle: rig.engine.resumeFromIdle(); break;
            case Op::setLengths: rig.setLengths(a.workMinutes, a.breakMinutes); break;
            case Op::count: break;
            }
            // Flushing the queued broadcasts here makes the emissions of this step visible now.
            const std::vector<TimerState> emitted = rig.emitted();
            const TimerState &after = rig.engine.state();
            auto failure = [&](const QString &what) {
                return QStringLiteral("seed %1, step %2, %3 in %4: %5")
                    .arg(seed)
                    .arg(step)
                    .arg(a.text(), describe(before), what)
                    .toUtf8();
            };

            // The new state is the one the table gives for this action, published once.
            if (expected.emitted) {
                // There must be exactly one emission, equal to the model's state, and the engine
                // must now be in that state.
                if (emitted.size() != 1 || emitted[0] != *expected.emitted || after != *expected.emitted)
                    QFAIL(failure(QStringLiteral("expected %1, got %2 after %3 emissions")
                                      .arg(describe(*expected.emitted), describe(after))
                                      .arg(emitted.size())));
            } else if (!emitted.empty() || after != before) {
                // With nothing expected, the engine must emit nothing and keep its state.
                QFAIL(failure(QStringLiteral("expected nothing, got %1").arg(describe(after))));
            }
            // The variant index records which kinds of state the run reached.
            kindsSeen.insert(after.index());

            // A break is recorded exactly when it ends by tick, by skipBreak, or by
            // an idle return of at least a break's length.
            std::optional<BreakSession> record;
            // The expected record is worked out here without the model, from breakBegan tracked by
            // the test, and then checked against both the engine and the model.
            if (const auto *b = std::get_if<TimerOnBreak>(&before)) {
                if (a.op == Op::tick && holds<TimerBreakComplete>(after))
                    record = BreakSession{*breakBegan, now, BreakOutcome::completed, b->type, false};
                else if (a.op == Op::skipBreak)
                    record = BreakSession{*breakBegan, now, BreakOutcome::skipped, b->type, a.flag};
            } else if (const auto *p = std::get_if<TimerIdlePaused>(&before);
                       p && a.op == Op::resumeFromIdle && holds<TimerWelcomeBack>(after)) {
                record = BreakSession{now - p->idleFor, now, BreakOutcome::completed, BreakType::away, false};
            }
            // Each step writes zero records or exactly one.
            if (rig.stats.breaks.size() != recordsBefore + (record ? 1 : 0))
                QFAIL(failure(QStringLiteral("%1 records written").arg(rig.stats.breaks.size() - recordsBefore)));
            if (record && (rig.stats.breaks.back() != *record || expected.record != record))
                QFAIL(failure(
                    QStringLiteral("wrong record %1").arg(QString::fromUtf8(toString(rig.stats.breaks.back())))));
            if (record)
                recordsSeen.insert({record->outcome, record->type});
            // A break state at zero elapsed marks a new break, so its start time is noted for the
            // record it will produce.
            if (const auto *b = std::get_if<TimerOnBreak>(&after); b && b->elapsed == 0s)
                breakBegan = now;

            // Focus minutes are the counted working seconds over 60.
            if (a.op == Op::tick && countsAsWork(before))
                ++countedSeconds;
            // The engine records one focus minute per 60 counted seconds: 179 counted seconds must
            // give 2.
            if (qint64(rig.stats.focusMinutes.size()) != countedSeconds / 60)
                QFAIL(failure(QStringLiteral("%1 focus minutes for %2 counted seconds")
                                  .arg(rig.stats.focusMinutes.size())
                                  .arg(countedSeconds)));

            // The ticker runs exactly when the timer is not idle.
            if (rig.engine.isTicking() == holds<TimerIdle>(after))
                QFAIL(failure(QStringLiteral("ticker running: %1").arg(rig.engine.isTicking())));
        }

        // The fixed run is known to reach every state (but resting: it runs without
        // working hours), every kind of record and the hold limit; a change that
        // stops it doing so has made this test weaker.
        QVERIFY2(!kindsSeen.contains(TimerState(TimerResting{}).index()), where(seed, "rested without working hours"));
        // Every state but TimerResting is expected, hence size - 1, along with all 5 pairs of
        // outcome and break type.
        if (QByteArray(QTest::currentDataTag()) == "fixed seed" && steps == defaultSteps) {
            QVERIFY2(kindsSeen.size() == std::variant_size_v<TimerState> - 1,
                     where(seed, "not every state was reached"));
            QVERIFY2(recordsSeen.size() == 5, where(seed, "not every kind of record was written"));
            QVERIFY2(model.maxHoldStarts > 0, where(seed, "no held break reached its limit"));
        }
    }

private:
    // A million steps, most of them one-second ticks.
    static constexpr int defaultSteps = 1000000;
    static QByteArray where(quint64 seed, const char *what) { return QByteArray::number(seed) + ": " + what; }
};

QTEST_GUILESS_MAIN(TestEngineLongRun)
#include "tst_enginelongrun.moc"
