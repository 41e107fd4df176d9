// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise catalogue and how a break's exercises are picked.
#include "data/repositories/exerciserepository.h"
#include "support/fakepreferencesstore.h"

#include <QtTest>

#include <random>

using namespace nubo;
using test::FakePreferencesStore;

namespace {

struct Fixture {
    // prefs owns this object through the unique_ptr below. It is declared first so that it exists
    // when prefs is built, and kept as a raw pointer so tests can seed and read its values.
    FakePreferencesStore *store = new FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    QList<int> bounds; // every bound the shuffle asked the generator for
    std::mt19937 engine{42};
    // Members initialise in declaration order, so bounds and engine exist before repo captures
    // this. Seed 42 makes every run draw the same shuffle, and the lambda returns a value in [0,
    // bound - 1].
    ExerciseRepository repo{prefs, [this](int bound) {
                                bounds << bound;
                                return std::uniform_int_distribution<int>(0, bound - 1)(engine);
                            }};

    // std::get throws if the stored value is not a QString.
    QString stored() const { return std::get<QString>(store->values.at(ExerciseRepository::lastIdsKey)); }
};

QStringList ids(const std::vector<Exercise> &list)
{
    QStringList out;
    for (const auto &e : list)
        out << e.id;
    return out;
}

// Returns the ids to disable: every catalogue id not in keep. allBut({}) disables all of them.
std::set<QString> allBut(const QStringList &keep)
{
    std::set<QString> disabled;
    for (const auto &e : exerciseCatalogue())
        if (!keep.contains(e.id))
            disabled.insert(e.id);
    return disabled;
}

} // namespace

class TestExercises : public QObject {
    Q_OBJECT
private slots:
    void catalogue()
    {
        const auto &c = exerciseCatalogue();
        QCOMPARE(ids(c),
                 (QStringList{"back_extension", "neck_tilts", "shoulder_rolls", "chest_opener", "overhead_side_bend",
                              "forward_fold", "marching", "eye_break", "deep_breathing"}));
        QCOMPARE(c[4].title, QStringLiteral("Overhead reach"));
        QCOMPARE(c[6].seconds, 45);
        QCOMPARE(c[7].instruction, QStringLiteral("Look at something about 6 metres away and relax your eyes."));
        QCOMPARE(c[8].animationName, QStringLiteral("idle"));
        // The video path is built from the id.
        QCOMPARE(c[0].videoAsset(), QStringLiteral("assets/exercises/back_extension.mp4"));
    }

    void firstPick_isStoredInShowingOrder()
    {
        Fixture f;
        const auto picked = f.repo.pickForBreak(3, {});
        QCOMPARE(picked.size(), size_t(3));
        const QStringList pickedIds = ids(picked);
        QCOMPARE(QSet<QString>(pickedIds.begin(), pickedIds.end()).size(), 3);
        // The ids are stored joined by commas, in the order they are shown.
        QCOMPARE(f.stored(), ids(picked).join(','));
        QCOMPARE(f.bounds.first(), 9); // the whole catalogue was shuffled
    }

    void consecutivePicksOfThree_neverRepeat()
    {
        Fixture f;
        QStringList previous = ids(f.repo.pickForBreak(3, {}));
        // With three shown each time, the next pick draws from the other six only, so no id
        // repeats between neighbouring picks.
        for (int i = 0; i < 200; ++i) {
            const QStringList next = ids(f.repo.pickForBreak(3, {}));
            for (const QString &id : next)
                QVERIFY2(!previous.contains(id), qPrintable(previous.join(',') + " / " + next.join(',')));
            previous = next;
        }
    }

    // Which pool the shuffle drew from shows in the first bound it asked for.
    void pool_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("enabled"); // empty: all
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("poolSize");
        QTest::addColumn<int>("pickedCount");
        // Two of the three enabled were shown last time, leaving one fresh for a pick of two, so
        // the whole enabled set becomes the pool.
        QTest::newRow("three enabled, one fresh: draw from all three")
            << "neck_tilts,shoulder_rolls" << QStringList{"neck_tilts", "shoulder_rolls", "marching"} << 2 << 3 << 2;
        // A pool of one needs no shuffle, so the generator is never called.
        QTest::newRow("one enabled") << "" << QStringList{"eye_break"} << 3 << 1 << 1;
        // gone matches no exercise, so only neck_tilts leaves the pool: 9 - 1 = 8.
        QTest::newRow("stale ids match nothing") << "gone,neck_tilts" << QStringList{} << 3 << 8 << 3;
        // 9 - 3 = 6 here and 9 - 2 = 7 below: every stored id is left out, whatever the count of
        // the earlier pick.
        QTest::newRow("pick of 3 read by pick of 2") << "neck_tilts,marching,eye_break" << QStringList{} << 2 << 6 << 2;
        QTest::newRow("pick of 2 read by pick of 3") << "neck_tilts,marching" << QStringList{} << 3 << 7 << 3;
    }
    void pool()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, enabled);
        QFETCH(int, count);
        QFETCH(int, poolSize);
        QFETCH(int, pickedCount);
        Fixture f;
        f.store->values[ExerciseRepository::lastIdsKey] = stored;
        const auto picked = f.repo.pickForBreak(count, enabled.isEmpty() ? std::set<QString>{} : allBut(enabled));
        QCOMPARE(int(picked.size()), pickedCount);
        // A pool of one makes no generator call, so there is no first bound to check.
        if (poolSize > 1)
            QCOMPARE(f.bounds.first(), poolSize);
        else
            QVERIFY(f.bounds.isEmpty());
        for (const auto &e : picked)
            QVERIFY(enabled.isEmpty() || enabled.contains(e.id));
    }

    void everythingDisabled_usesTheWholeCatalogue()
    {
        Fixture f;
        // Disabling every exercise falls back to the full catalogue of 9.
        const auto picked = f.repo.pickForBreak(2, allBut({}));
        QCOMPARE(picked.size(), size_t(2));
        QCOMPARE(f.bounds.first(), 9);
    }
};

QTEST_GUILESS_MAIN(TestExercises)
#include "tst_exercises.moc"
