// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The prompt tracker: ignored counts per kind, kept across restarts.
#include "data/sources/local/preferencesprovider.h"
#include "services/prompttracker.h"
#include "support/fakepreferencesstore.h"

#include <QTest>

using namespace nubo;

class TestPromptTracker : public QObject {
    Q_OBJECT
private slots:
    void storedCounts_readBack_negativeAsZero_data();
    void storedCounts_readBack_negativeAsZero();
    void outcomes_countAndMirror();
    void reset_touchesOnlyWater();
    void failedWrite_keepsTheCountInMemory();
};

namespace {

// Declaration order matters here: the store is created first and handed to the provider, which
// takes ownership through the unique_ptr. The raw pointer stays valid for the rig's lifetime, so
// tests can seed and inspect values through it.
struct Rig {
    test::FakePreferencesStore *store = new test::FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
};

// Reads back exactly what the tracker wrote under a key. A missing key yields -99, so a value that
// was never written cannot pass for a stored zero.
qint64 stored(const Rig &rig, const char *key)
{
    return rig.store->getInt(QString::fromLatin1(key)).value_or(-99);
}

} // namespace

void TestPromptTracker::storedCounts_readBack_negativeAsZero_data()
{
    QTest::addColumn<qint64>("headsUp");
    QTest::addColumn<qint64>("water");
    QTest::addColumn<int>("expectedHeadsUp");
    QTest::addColumn<int>("expectedWater");
    QTest::newRow("stored") << qint64(4) << qint64(2) << 4 << 2;
    // Negative stored counts are read back as zero for both kinds instead of being trusted as they
    // are.
    QTest::newRow("negative") << qint64(-3) << qint64(-1) << 0 << 0;
}

void TestPromptTracker::storedCounts_readBack_negativeAsZero()
{
    QFETCH(qint64, headsUp);
    QFETCH(qint64, water);
    Rig rig;
    rig.store->values[QStringLiteral("prompt_ignored_heads_up")] = headsUp;
    rig.store->values[QStringLiteral("prompt_ignored_water")] = water;
    PromptTracker tracker(rig.prefs);
    QTEST(tracker.ignoredInARow(PromptKind::headsUp), "expectedHeadsUp");
    QTEST(tracker.ignoredInARow(PromptKind::water), "expectedWater");

    // With nothing stored at all, a new tracker starts every kind at zero.
    Rig empty;
    QCOMPARE(PromptTracker(empty.prefs).ignoredInARow(PromptKind::water), 0);
}

void TestPromptTracker::outcomes_countAndMirror()
{
    Rig rig;
    PromptTracker tracker(rig.prefs);
    tracker.record(PromptKind::headsUp, PromptOutcome::ignored);
    tracker.record(PromptKind::headsUp, PromptOutcome::ignored);
    // Two ignored heads-up prompts are not yet enough for weariness; the third one is. Each ignore
    // is written through at once, so the stored value reaches 3.
    QVERIFY(!tracker.isWeary());
    tracker.record(PromptKind::headsUp, PromptOutcome::ignored);
    QVERIFY(tracker.isWeary());
    QCOMPARE(stored(rig, "prompt_ignored_heads_up"), 3);
    // Counts are kept per kind: ignoring heads-up prompts leaves the water count at zero.
    QCOMPARE(tracker.ignoredInARow(PromptKind::water), 0);

    // An answered prompt clears the run, both in memory and in the store, and weariness goes with
    // it.
    tracker.record(PromptKind::headsUp, PromptOutcome::answered);
    QVERIFY(!tracker.isWeary());
    QCOMPARE(stored(rig, "prompt_ignored_heads_up"), 0);

    tracker.record(PromptKind::water, PromptOutcome::ignored);
    // A skipped prompt also breaks the run, so an ignore followed by a skip leaves water at zero.
    tracker.record(PromptKind::water, PromptOutcome::skipped);
    QCOMPARE(tracker.ignoredInARow(PromptKind::water), 0);

    // A restart reads what was written.
    tracker.record(PromptKind::headsUp, PromptOutcome::ignored);
    QCOMPARE(PromptTracker(rig.prefs).ignoredInARow(PromptKind::headsUp), 1);
}

void TestPromptTracker::reset_touchesOnlyWater()
{
    Rig rig;
    PromptTracker tracker(rig.prefs);
    for (int i = 0; i < 3; ++i) {
        tracker.record(PromptKind::headsUp, PromptOutcome::ignored);
        tracker.record(PromptKind::water, PromptOutcome::ignored);
    }
    // Three rounds leave both kinds at 3. The reset then clears only water, in memory and in the
    // store, while the heads-up count and the weariness it causes stay.
    tracker.reset();
    QCOMPARE(tracker.ignoredInARow(PromptKind::water), 0);
    QCOMPARE(stored(rig, "prompt_ignored_water"), 0);
    QCOMPARE(tracker.ignoredInARow(PromptKind::headsUp), 3);
    QVERIFY(tracker.isWeary());
}

void TestPromptTracker::failedWrite_keepsTheCountInMemory()
{
    Rig rig;
    // Every write to the water key fails, yet the in-memory count still rises to 1.
    rig.store->failOnKey = QStringLiteral("prompt_ignored_water");
    PromptTracker tracker(rig.prefs);
    tracker.record(PromptKind::water, PromptOutcome::ignored);
    QCOMPARE(tracker.ignoredInARow(PromptKind::water), 1);
}

QTEST_GUILESS_MAIN(TestPromptTracker)
#include "tst_prompttracker.moc"
