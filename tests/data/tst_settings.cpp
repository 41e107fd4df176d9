// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings record: defaults, lenient loading, normalised saving, and the JSON
// preferences file it lives in.
#include "data/repositories/settingsrepository.h"
#include "data/sources/local/jsonpreferencesstore.h"
#include "support/fakepreferencesstore.h"
#include "support/logcapture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

using namespace nubo;
using test::FakePreferencesStore;

using Stored = std::map<QString, FakePreferencesStore::Value>;
// Lets QTest data columns carry the raw store map and Settings values.
Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(nubo::Settings)

namespace {

// The repository sits on a provider that owns the fake store; store keeps a raw pointer so tests
// can seed and read its values.
struct Fixture {
    FakePreferencesStore *store = new FakePreferencesStore;
    // Takes ownership of store; the raw pointer stays valid while the fixture lives. Members
    // initialise in declaration order, so store exists before prefs and prefs before repo.
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository repo{prefs};
};

// The 23 keys a save writes, in the order it writes them; prefkey::reduceMotion is not among them,
// as it is written only once chosen.
const QStringList savedKeyOrder{"work_minutes",
                                "break_minutes",
                                "break_mode",
                                "idle_threshold_minutes",
                                "emergency_skips_per_day",
                                "skip_unlock_percent",
                                "daily_break_goal",
                                "notifications_enabled",
                                "disabled_exercise_ids",
                                "pause_when_away",
                                "hold_during_calls",
                                "do_not_disturb",
                                "show_timer_in_menu_bar",
                                "sounds_enabled",
                                "appearance",
                                "launch_at_login",
                                "onboarding_done",
                                "water_enabled",
                                "water_interval_minutes",
                                "water_goal_ml",
                                "water_presets_ml",
                                "mode_suggestion_handled",
                                "user_name"};

QString family()
{
    // Fixed UTF-8 text that the name rows expect to count as a single character when a name is
    // cut.
    return QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Each field is checked on its own, then the whole record against Settings{}, so a field left
    // out of the list above still shows.
    void emptyStore_loadsDefaultsInFieldOrder()
    {
        Fixture f;
        const Settings s = f.repo.load();
        QCOMPARE(s.workMinutes, 50);
        QCOMPARE(s.breakMinutes, 5);
        QCOMPARE(s.breakMode, BreakMode::medium);
        QCOMPARE(s.idleThresholdMinutes, 5);
        QCOMPARE(s.emergencySkipsPerDay, 2);
        QCOMPARE(s.skipUnlockPercent, 60);
        QCOMPARE(s.dailyBreakGoal, 4);
        // headsUpEnabled is stored under notifications_enabled, as the every-other-field row
        // shows.
        QCOMPARE(s.headsUpEnabled, true);
        QVERIFY(s.disabledExerciseIds.empty());
        QCOMPARE(s.pauseWhenAway, true);
        QCOMPARE(s.holdDuringCalls, true);
        QCOMPARE(s.doNotDisturb, false);
        QCOMPARE(s.launchAtLogin, false);
        QCOMPARE(s.showTimerInMenuBar, true);
        QCOMPARE(s.soundsEnabled, false);
        QCOMPARE(s.appearance, Appearance::system);
        QCOMPARE(s.onboardingDone, false);
        QCOMPARE(s.waterEnabled, false);
        QCOMPARE(s.waterIntervalMinutes, 30);
        QCOMPARE(s.waterGoalMl, 2000);
        QCOMPARE(s.waterPresetsMl, (std::vector<int>{100, 250, 500}));
        QCOMPARE(s.modeSuggestionHandled, false);
        // No name by default: a null QString.
        QCOMPARE(s.userName, QString());
        QVERIFY(s == Settings{});
    }

    void load_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<Settings>("expected");
        const Settings d;
        // A break_mode that names no mode falls back to the default instead of failing the load.
        QTest::newRow("mode name of no member") << Stored{{"break_mode", QString("extreme")}} << d;
        QTest::newRow("empty appearance") << Stored{{"appearance", QString("")}} << d;
        QTest::newRow("member names") << Stored{{"break_mode", QString("hard")}, {"appearance", QString("dark")}}
                                      << d.copyWith({.breakMode = BreakMode::hard, .appearance = Appearance::dark});
        // Ids split on commas; empty pieces are dropped, and the set holds a and b in sorted
        // order.
        QTest::newRow("ids with empty pieces") << Stored{{"disabled_exercise_ids", QString("b,,a,")}}
                                               << d.copyWith({.disabledExerciseIds = std::set<QString>{"a", "b"}});
        // A leading space stays part of the id.
        QTest::newRow("ids are not trimmed") << Stored{{"disabled_exercise_ids", QString(" a,b")}}
                                             << d.copyWith({.disabledExerciseIds = std::set<QString>{" a", "b"}});
        // A list of two presets, or one with a piece that is not a number, reads as the default
        // 100, 250, 500.
        QTest::newRow("two presets") << Stored{{"water_presets_ml", QString("100,250")}} << d;
        QTest::newRow("preset not a number") << Stored{{"water_presets_ml", QString("100,abc,500")}} << d;
        // Each preset is clamped to 50..2000 on its own: 0 becomes 50, 9999 becomes 2000, 250
        // stays.
        QTest::newRow("presets clamped on load") << Stored{{"water_presets_ml", QString("0,9999,250")}}
                                                 << d.copyWith({.waterPresetsMl = std::vector<int>{50, 2000, 250}});
        // work_minutes has a floor of 1 and water_goal_ml a ceiling of 6000.
        QTest::newRow("out-of-range numbers clamped on load")
            << Stored{{"work_minutes", qint64(0)}, {"water_goal_ml", qint64(99999)}}
            << d.copyWith({.workMinutes = 1, .waterGoalMl = 6000});
        // Negative values clamp to the floor: 1 for work, 2 for break.
        QTest::newRow("negative work and break minutes")
            << Stored{{"work_minutes", qint64(-5)}, {"break_minutes", qint64(-1)}}
            << d.copyWith({.workMinutes = 1, .breakMinutes = 2});
        // Values at the 32-bit maximum or beyond 32 bits still clamp: break to 10, idle to 1,
        // emergency skips to 2, unlock to 10, goal to 12, water interval to 15.
        QTest::newRow("break of 2147483647 minutes")
            << Stored{{"break_minutes", qint64(2147483647)},     {"idle_threshold_minutes", qint64(-9999999999)},
                      {"emergency_skips_per_day", qint64(1000)}, {"skip_unlock_percent", qint64(-3)},
                      {"daily_break_goal", qint64(99)},          {"water_interval_minutes", qint64(1)}}
            << d.copyWith({.breakMinutes = 10,
                           .idleThresholdMinutes = 1,
                           .emergencySkipsPerDay = 2,
                           .skipUnlockPercent = 10,
                           .dailyBreakGoal = 12,
                           .waterIntervalMinutes = 15});
        // Line breaks, a bell, a direction override and an isolate are removed and the outer
        // spaces trimmed, so the letters close up into one word.
        QTest::newRow("name with line breaks and a right-to-left override")
            << Stored{{"user_name", QString::fromUtf8("  \u202EAda\r\nLove\u2066lace\u0007 ")}}
            << d.copyWith({.userName = QString("AdaLovelace")});
        // A value stored with another type than the field's reads as absent and the default
        // stands: text "25" is no int, 1 is no bool, true is no string.
        QTest::newRow("wrong stored type reads as absent")
            << Stored{{"work_minutes", QString("25")}, {"onboarding_done", qint64(1)}, {"user_name", true}} << d;
        // daily_break_goal 6 is inside its range and kept as it is.
        QTest::newRow("every other field") << Stored{{"notifications_enabled", false},  {"pause_when_away", false},
                                                     {"do_not_disturb", true},          {"launch_at_login", true},
                                                     {"show_timer_in_menu_bar", false}, {"sounds_enabled", true},
                                                     {"onboarding_done", true},         {"water_enabled", true},
                                                     {"mode_suggestion_handled", true}, {"user_name", QString("Ada")},
                                                     {"daily_break_goal", qint64(6)}}
                                           << d.copyWith({.dailyBreakGoal = 6,
                                                          .headsUpEnabled = false,
                                                          .pauseWhenAway = false,
                                                          .doNotDisturb = true,
                                                          .launchAtLogin = true,
                                                          .showTimerInMenuBar = false,
                                                          .soundsEnabled = true,
                                                          .onboardingDone = true,
                                                          .waterEnabled = true,
                                                          .modeSuggestionHandled = true,
                                                          .userName = QString("Ada")});
    }
    void load()
    {
        QFETCH(Stored, stored);
        QFETCH(Settings, expected);
        Fixture f;
        // Seeds the fake store directly, as if an earlier run had written it.
        f.store->values = stored;
        QVERIFY(f.repo.load() == expected);
    }

    void save_normalises_data()
    {
        QTest::addColumn<Settings>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        const Settings d;
        // Save clamps to the same ranges load does: work 1..240, break 2..10, idle 1..240,
        // emergency skips 1..2, unlock 10..90, goal 1..12, water interval 15..120, water goal
        // 500..6000.
        QTest::newRow("work 0") << d.copyWith({.workMinutes = 0}) << "work_minutes" << QVariant(1);
        QTest::newRow("work 500") << d.copyWith({.workMinutes = 500}) << "work_minutes" << QVariant(240);
        QTest::newRow("break 1") << d.copyWith({.breakMinutes = 1}) << "break_minutes" << QVariant(2);
        QTest::newRow("break 15") << d.copyWith({.breakMinutes = 15}) << "break_minutes" << QVariant(10);
        QTest::newRow("idle 0") << d.copyWith({.idleThresholdMinutes = 0}) << "idle_threshold_minutes" << QVariant(1);
        QTest::newRow("idle 300") << d.copyWith({.idleThresholdMinutes = 300}) << "idle_threshold_minutes"
                                  << QVariant(240);
        QTest::newRow("emergency 0") << d.copyWith({.emergencySkipsPerDay = 0}) << "emergency_skips_per_day"
                                     << QVariant(1);
        QTest::newRow("emergency 5") << d.copyWith({.emergencySkipsPerDay = 5}) << "emergency_skips_per_day"
                                     << QVariant(2);
        QTest::newRow("unlock 95") << d.copyWith({.skipUnlockPercent = 95}) << "skip_unlock_percent" << QVariant(90);
        QTest::newRow("unlock 5") << d.copyWith({.skipUnlockPercent = 5}) << "skip_unlock_percent" << QVariant(10);
        QTest::newRow("goal 0") << d.copyWith({.dailyBreakGoal = 0}) << "daily_break_goal" << QVariant(1);
        QTest::newRow("goal 13") << d.copyWith({.dailyBreakGoal = 13}) << "daily_break_goal" << QVariant(12);
        QTest::newRow("water interval 10")
            << d.copyWith({.waterIntervalMinutes = 10}) << "water_interval_minutes" << QVariant(15);
        QTest::newRow("water interval 121")
            << d.copyWith({.waterIntervalMinutes = 121}) << "water_interval_minutes" << QVariant(120);
        QTest::newRow("water goal 100") << d.copyWith({.waterGoalMl = 100}) << "water_goal_ml" << QVariant(500);
        QTest::newRow("water goal 7000") << d.copyWith({.waterGoalMl = 7000}) << "water_goal_ml" << QVariant(6000);
        // Presets are written as comma-joined text after each one is clamped.
        QTest::newRow("presets clamped") << d.copyWith({.waterPresetsMl = std::vector<int>{0, 9999, 250}})
                                         << "water_presets_ml" << QVariant("50,2000,250");
        // A list of two is replaced by the default three on save as well.
        QTest::newRow("presets of two replaced") << d.copyWith({.waterPresetsMl = std::vector<int>{300, 400}})
                                                 << "water_presets_ml" << QVariant("100,250,500");
        // Ids are written sorted and comma-joined; an empty set writes empty text rather than
        // leaving the key out.
        QTest::newRow("ids sorted") << d.copyWith({.disabledExerciseIds = std::set<QString>{"neck", "b", "a"}})
                                    << "disabled_exercise_ids" << QVariant("a,b,neck");
        QTest::newRow("no ids") << d << "disabled_exercise_ids" << QVariant("");
        // Enums are written by name.
        QTest::newRow("mode by name") << d.copyWith({.breakMode = BreakMode::easy}) << "break_mode" << QVariant("easy");
        QTest::newRow("appearance by name")
            << d.copyWith({.appearance = Appearance::light}) << "appearance" << QVariant("light");
        QTest::newRow("name trimmed") << d.copyWith({.userName = QString("  Ada  ")}) << "user_name" << QVariant("Ada");
        // Names are cut to 30 characters after stripping and trimming.
        QTest::newRow("name cut to 30") << d.copyWith({.userName = QString(40, u'n')}) << "user_name"
                                        << QVariant(QString(30, u'n'));
        // family() counts as one, so 29 x characters still fit after it.
        QTest::newRow("emoji counts as one") << d.copyWith({.userName = family() + QString(30, u'x')}) << "user_name"
                                             << QVariant(family() + QString(29, u'x'));
        QTest::newRow("control characters removed") << d.copyWith({.userName = QString::fromUtf8("Ada\nLovelace\r\t")})
                                                    << "user_name" << QVariant("AdaLovelace");
        // Embedding, override, mark and isolate controls are all removed, leaving the letters.
        QTest::newRow("bidirectional controls removed")
            << d.copyWith({.userName = QString::fromUtf8("\u202E\u202Aad\u200Fa\u2069\u061C")}) << "user_name"
            << QVariant("ada");
        QTest::newRow("joiners in an emoji stay")
            << d.copyWith({.userName = family()}) << "user_name" << QVariant(family());
        // The character made of the two four-byte sequences sits at position 30 and is kept whole,
        // while the y after it falls past the cut.
        QTest::newRow("flag counts as one")
            << d.copyWith({.userName = QString(29, u'x') + QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7") + "y"})
            << "user_name" << QVariant(QString(29, u'x') + QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"));
    }
    void save_normalises()
    {
        QFETCH(Settings, input);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        Fixture f;
        // save answers the normalised Settings it wrote; the last check compares that with a fresh
        // load.
        const auto saved = f.repo.save(input);
        QVERIFY(saved);
        const auto &v = f.store->values.at(key);
        // The fake store holds numbers as qint64 and text as QString; an int QVariant in a row
        // marks a number column.
        if (stored.typeId() == QMetaType::Int)
            QCOMPARE(std::get<qint64>(v), qint64(stored.toInt()));
        else
            QCOMPARE(std::get<QString>(v), stored.toString());
        // What save answers is what load now reads.
        QVERIFY(f.repo.load() == saved.value());
    }

    void save_writesAllKeysInOrderThenPublishesOnce()
    {
        Fixture f;
        QList<Settings> published;
        // The subscription is held in sub for the whole test so the listener stays attached.
        auto sub = f.repo.changes().listen([&](const Settings &s) { published << s; });
        const auto saved = f.repo.save(Settings{}.copyWith({.workMinutes = 0}));
        QVERIFY(saved);
        // writes records each key in the order written; it must match savedKeyOrder exactly.
        QCOMPARE(f.store->writes, savedKeyOrder);
        QCOMPARE(f.store->fileWrites, 1); // one write of the whole file

        QVERIFY(published.isEmpty()); // announced later, on the event loop
        QCoreApplication::processEvents();
        QCOMPARE(published.size(), 1);
        // The published record is the normalised one: 0 minutes became 1.
        QCOMPARE(published.first().workMinutes, 1);
    }

    void reduceMotion_isStoredOnlyOnceChosen()
    {
        Fixture f;
        // Nothing stored reads as nullopt.
        QCOMPARE(f.repo.load().reduceMotion, std::nullopt);
        QVERIFY(f.repo.save(f.repo.load().copyWith({.userName = QStringLiteral("Ada")})));
        QVERIFY(!f.store->values.contains(prefkey::reduceMotion)); // the desktop still decides

        // Choosing false is written, after the 23 ordinary keys.
        QVERIFY(f.repo.save(f.repo.load().copyWith({.reduceMotion = false})));
        QCOMPARE(f.store->writes.last(), prefkey::reduceMotion);
        QCOMPARE(f.repo.load().reduceMotion, std::optional<bool>(false));
        // Another change keeps the choice.
        QVERIFY(f.repo.save(f.repo.load().copyWith({.workMinutes = 25})));
        QCOMPARE(f.repo.load().reduceMotion, std::optional<bool>(false));
        f.store->values[prefkey::reduceMotion] = QStringLiteral("yes"); // another type reads as not chosen
        QCOMPARE(f.repo.load().reduceMotion, std::nullopt);
    }

    void save_failingWriteStopsAndPublishesNothing()
    {
        Fixture f;
        // The fake fails the write of this key, the eighth in savedKeyOrder, after seven keys have
        // already been set.
        f.store->failOnKey = QStringLiteral("notifications_enabled");
        QList<Settings> published;
        auto sub = f.repo.changes().listen([&](const Settings &s) { published << s; });
        const auto saved = f.repo.save(Settings{}.copyWith({.workMinutes = 25, .userName = QString("Ada")}));
        QVERIFY(!saved);
        // The message comes from the fake store's failure.
        QCOMPARE(saved.error().message, QStringLiteral("disk full"));
        // The save still tried exactly one file write.
        QCOMPARE(f.store->fileWrites, 1);
        // All or nothing: no key of the failed save took its new value.
        QVERIFY(f.repo.load() == Settings{});
        QCoreApplication::processEvents();
        // No change is announced, even after the event loop has run.
        QVERIFY(published.isEmpty());
    }

    void outOfRangeStoredValue_isClampedWhenRead()
    {
        Fixture f;
        // A stored 0 is below the floor of 1.
        f.store->values = {{"work_minutes", qint64(0)}};
        const Settings loaded = f.repo.load();
        QCOMPARE(loaded.workMinutes, 1);
        // Saving an unrelated field writes the clamped 1 back over the stored 0.
        QVERIFY(f.repo.save(loaded.copyWith({.soundsEnabled = true})));
        QCOMPARE(f.repo.load().workMinutes, 1);
        QCOMPARE(std::get<qint64>(f.store->values.at("work_minutes")), qint64(1));
    }

    void jsonFile_keepsTypesAcrossRestart()
    {
        QTemporaryDir dir;
        // The nested/nubo folders do not exist yet; open and save create them.
        const QString path = dir.filePath(QStringLiteral("nested/nubo/preferences.json"));
        const Settings chosen = Settings{}.copyWith({.workMinutes = 25,
                                                     .breakMode = BreakMode::hard,
                                                     .disabledExerciseIds = std::set<QString>{"neck-roll"},
                                                     .doNotDisturb = true,
                                                     .appearance = Appearance::dark,
                                                     .userName = QString("Zoë")});
        {
            auto store = JsonPreferencesStore::open(path);
            QVERIFY(store);
            PreferencesProvider prefs(std::move(store).value());
            SettingsRepository repo(prefs);
            // Written through one store, which goes out of scope before the file is opened again.
            QVERIFY(repo.save(chosen));
        }
        auto reopened = JsonPreferencesStore::open(path);
        QVERIFY(reopened);
        PreferencesProvider prefs(std::move(reopened).value());
        // A fresh store reads every chosen field back, the id set and the non-ASCII name included.
        QVERIFY(SettingsRepository(prefs).load() == chosen);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject obj = QJsonDocument::fromJson(file.readAll()).object();
        // Exactly the 23 saved keys, no more.
        QCOMPARE(obj.keys().size(), 23);
        for (const QString &key : savedKeyOrder)
            QVERIFY2(obj.contains(key), qPrintable(key));
        QVERIFY(obj.value("do_not_disturb").isBool());
        // Integers stay integers in the file; QJsonValue gives them back as LongLong.
        QCOMPARE(obj.value("work_minutes").toVariant().typeId(), QMetaType::LongLong);
        QCOMPARE(obj.value("user_name").toString(), QStringLiteral("Zoë"));
        // Presets are stored as one comma-joined string, not as a JSON array.
        QCOMPARE(obj.value("water_presets_ml").toString(), QStringLiteral("100,250,500"));
        // A good file is never set aside as damaged.
        QVERIFY(!QFile::exists(path + QStringLiteral(".bad")));
    }

    void jsonFile_wrongTypesReadAsAbsent()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each getter answers only for its own type: "25" is a string and no int, 7.5 is no int, 1
        // is no bool, null is no string, an array is no string.
        file.write("{\"work_minutes\": \"25\", \"break_minutes\": 7.5, \"sounds_enabled\": 1,"
                   " \"user_name\": null, \"daily_break_goal\": 6, \"last_exercise_ids\": [\"a\"]}");
        file.close();
        auto store = JsonPreferencesStore::open(path);
        QVERIFY(store);
        QCOMPARE(store.value()->getInt("work_minutes"), std::nullopt);
        QCOMPARE(store.value()->getString("work_minutes"), std::optional<QString>("25"));
        QCOMPARE(store.value()->getInt("break_minutes"), std::nullopt);
        QCOMPARE(store.value()->getBool("sounds_enabled"), std::nullopt);
        QCOMPARE(store.value()->getString("user_name"), std::nullopt);
        // 6 is a whole number and reads as an int.
        QCOMPARE(store.value()->getInt("daily_break_goal"), std::optional<qint64>(6));
        QCOMPARE(store.value()->getString("last_exercise_ids"), std::nullopt);
    }

    void jsonFile_damagedIsKeptAsBadAndDefaultsUsed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        // The last is valid JSON, but nested far deeper than any value Nubo writes.
        const QList<QByteArray> damaged{"{\"work_minutes\": 25, \"break_m", "", "[1, 2]",
                                        "{\"work_minutes\": 25, \"x\": " + QByteArray(100000, '[')
                                            + QByteArray(100000, ']') + "}"};
        // Four rounds, a cut-off object, an empty file, a top-level array and the deep nesting;
        // kept files pile up across rounds in the same folder.
        for (int round = 0; round < damaged.size(); ++round) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged[round]);
            file.close();

            test::LogCapture log;
            // A damaged file is not an error: open succeeds with empty settings.
            auto store = JsonPreferencesStore::open(path);
            QVERIFY(store);
            // One log line per damaged file, carrying the store's prefix.
            QCOMPARE(log.lines().size(), 1);
            QVERIFY(log.lines().first().startsWith(QStringLiteral("JsonPreferencesStore: ")));
            // The damaged file is moved away rather than left at the path.
            QVERIFY(!QFile::exists(path));
            PreferencesProvider prefs(std::move(store).value());
            QVERIFY(SettingsRepository(prefs).load() == Settings{});

            // Every damaged file is kept, each under its own date-time name.
            const QStringList bad = QDir(dir.path()).entryList({"preferences.json.bad-*"}, QDir::Files, QDir::Name);
            // One more kept file each round, none replaced.
            QCOMPARE(bad.size(), round + 1);
            // The log must name the kept file; this is checked only in round 0, when the one kept
            // file is also the last.
            QVERIFY2(log.lines().first().contains(dir.filePath(bad.last())) || round > 0,
                     qPrintable(log.lines().first()));
            QSet<QByteArray> kept;
            for (const QString &name : bad) {
                // Names are preferences.json.bad- with a date, a six-digit time and an optional -N
                // suffix; rounds within one second still each get their own file.
                QVERIFY2(QRegularExpression(R"(^preferences\.json\.bad-\d{4}-\d\d-\d\d-\d{6}(-\d+)?$)")
                             .match(name)
                             .hasMatch(),
                         qPrintable(name));
                QFile f(dir.filePath(name));
                QVERIFY(f.open(QIODevice::ReadOnly));
                kept.insert(f.readAll());
            }
            // The kept files together hold exactly the damaged inputs so far, byte for byte.
            QCOMPARE(kept, QSet<QByteArray>(damaged.begin(), damaged.begin() + round + 1));
        }
    }

    void jsonFile_nestingUpToTheLimit_isKeptThroughASave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        const int depth = 63; // the top-level object is one more
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 63 nested arrays inside the top-level object make 64 levels, which are accepted, unlike
        // the 100000 levels above.
        file.write("{\"deep\": " + QByteArray(depth, '[') + QByteArray(depth, ']') + ", \"work_minutes\": 25}");
        file.close();
        auto store = JsonPreferencesStore::open(path);
        QVERIFY(store);
        PreferencesProvider prefs(std::move(store).value());
        QCOMPARE(SettingsRepository(prefs).load().workMinutes, 25);
        // Any set rewrites the file; the deep value must come through that rewrite.
        QVERIFY(prefs.setBool(prefkey::doNotDisturb, true));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Still 63 opening brackets after the rewrite, and no kept bad file.
        QCOMPARE(text.count('['), depth);
        QVERIFY(QDir(dir.path()).entryList({"preferences.json.bad-*"}).isEmpty());
    }

    void jsonFile_keepsItsKeyOrder_andTheLastOfARepeatedKey()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // zeta appears twice: the last value, 3, wins, but the key keeps the place of its first
        // appearance.
        file.write(R"({"zeta": 1, "work_minutes": 20, "alpha": {"b": 1, "a": 2}, "zeta": 3, "mid": true})");
        file.close();
        auto store = JsonPreferencesStore::open(path);
        QVERIFY(store);
        QCOMPARE(store.value()->getInt("zeta"), std::optional<qint64>(3));
        QVERIFY(store.value()->setInt("work_minutes", 30));
        QVERIFY(store.value()->setBool("added", true));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QStringList keys;
        // The pattern matches only keys indented by exactly two spaces, the top level, so alpha's
        // inner b and a are not counted.
        for (const auto &m :
             QRegularExpression(R"re(^  "(\w+)":)re", QRegularExpression::MultilineOption).globalMatch(text))
            keys << m.captured(1);
        // Existing keys keep their order and the new key goes at the end.
        QCOMPARE(keys, (QStringList{"zeta", "work_minutes", "alpha", "mid", "added"}));
        QVERIFY(text.contains("\"zeta\": 3"));
        QVERIFY(text.contains("\"work_minutes\": 30"));
    }

    void jsonFile_manyKeys_loadCanBeStopped()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QByteArray text = "{";
        // 200000 keys make the load long enough for the stop callback to be asked more than once.
        for (int i = 0; i < 200000; ++i)
            text += "\"k" + QByteArray::number(i) + "\": " + QByteArray::number(i) + ",";
        text += "\"work_minutes\": 25}";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();

        int asked = 0;
        // The callback says go on at its first call and stop at its second; {} passes no FileOps.
        auto stopped = JsonPreferencesStore::open(path, {}, [&asked] { return ++asked < 2; });
        QVERIFY(!stopped);
        QCOMPARE(asked, 2);
        QVERIFY(stopped.error().message.startsWith("stopped reading"));
        // A stopped load is not damage: the file stays at its path.
        QVERIFY(QFile::exists(path));

        // A callback that always says go on reads every key, the last included.
        auto store = JsonPreferencesStore::open(path, {}, [] { return true; });
        QVERIFY(store);
        QCOMPARE(store.value()->getInt("k199999"), std::optional<qint64>(199999));
        QCOMPARE(store.value()->getInt("work_minutes"), std::optional<qint64>(25));
    }

    void jsonFile_leftoverTemporaries_ofEndedProcessesAreRemoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        const QString gone = path + ".4194305.tmp"; // above any process id
        // The parent process is alive, so its temporary stays.
        const QString alive = path + "." + QString::number(::getppid()) + ".tmp";
        // A temporary under this process's own id is removed as well.
        const QString own = path + "." + QString::number(::getpid()) + ".tmp";
        // A name without a process number is not touched.
        const QString other = path + ".notes.tmp";
        for (const QString &name : {gone, alive, own, other}) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"work_minutes\": 3");
        }
        test::LogCapture log;
        QVERIFY(JsonPreferencesStore::open(path));
        QVERIFY(!QFile::exists(gone));
        QVERIFY(!QFile::exists(own));
        QVERIFY(QFile::exists(alive));
        QVERIFY(QFile::exists(other));
        // Two log lines, as many as the files removed.
        QCOMPARE(log.lines().size(), 2);
    }

    void longUserName_isCutAsTheWholeNameWouldBe_data()
    {
        QTest::addColumn<QString>("name");
        const QString acute = QString(QChar(0x0301));
        // 10 MiB of one letter.
        QTest::newRow("10 MB") << QString(10 * 1024 * 1024, u'a');
        // The rows marked past the first look put large runs of spaces, controls or marks before
        // the real text; the cut must still equal the reference.
        QTest::newRow("spaces before, past the first look") << QString(300, u' ') + "Ada Lovelace" + QString(500, u'x');
        QTest::newRow("controls before, past the first look") << QString(1000, QChar(0x202E)) + QString(40, u'b');
        // One letter carrying 600 combining acute accents, then 40 c.
        QTest::newRow("marks on one letter, past the first look") << "a" + acute.repeated(600) + QString(40, u'c');
        QTest::newRow("emoji families across the first look") << family().repeated(200);
        QTest::newRow("short, trailing spaces") << "  Ada  ";
        // Trimming removes only outer spaces, so under the reference the cut is the 29 d followed
        // by one space.
        QTest::newRow("29 letters and spaces") << QString(29, u'd') + QString(900, u' ') + "e";
    }
    void longUserName_isCutAsTheWholeNameWouldBe()
    {
        QFETCH(QString, name);
        // The whole name cleaned, trimmed and cut: what the cut must equal.
        QString cleaned;
        // Works on code points, so a character outside the BMP is tested as one unit, not as two
        // UTF-16 halves.
        for (const char32_t c : name.toUcs4())
            if (!SettingsRepository::isStrippedFromName(c))
                cleaned += QString::fromUcs4(&c, 1);
        const QString expected = SettingsRepository::firstCharacters(cleaned.trimmed(), 30);
        // normaliseUserName must give the reference for every row, however long the input.
        QCOMPARE(SettingsRepository::normaliseUserName(name), expected);

        Fixture f;
        f.store->values[prefkey::userName] = name;
        // Loading a stored name applies the same normalisation.
        QCOMPARE(f.repo.load().userName, expected);
    }

    void jsonFile_aFolderInItsPlace_failsToOpen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        // A folder stands where the file should be.
        QVERIFY(QDir().mkpath(path));
        auto store = JsonPreferencesStore::open(path);
        QVERIFY(!store);
        // The message names the path and says why it cannot be read.
        QCOMPARE(store.error().message, "cannot read " + path + ": it is a folder, not a file");
    }

    void jsonFile_keepsKeysItDoesNotKnow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Values no Settings field owns: a nested object, an array, a number too big for qint64
        // and a fraction.
        file.write(R"({"from_a_newer_version": {"list": [1, 2.5, "x"], "on": null},
                       "work_minutes": "25", "last_exercise_ids": ["a"], "big": 18446744073709551615,
                       "ratio": 0.75})");
        file.close();
        {
            auto store = JsonPreferencesStore::open(path);
            QVERIFY(store);
            PreferencesProvider prefs(std::move(store).value());
            SettingsRepository repo(prefs);
            // The save writes all 23 owned keys; the unknown ones must survive it.
            QVERIFY(repo.save(repo.load().copyWith({.doNotDisturb = true})));
            // A key outside Settings, set straight through the provider.
            QVERIFY(prefs.setString("prompt_ignored_water", "1"));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject obj = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QCOMPARE(obj.value("from_a_newer_version").toObject(),
                 QJsonDocument::fromJson(R"({"list": [1, 2.5, "x"], "on": null})").object());
        QCOMPARE(obj.value("last_exercise_ids").toArray(), QJsonArray{"a"});
        QCOMPARE(obj.value("ratio").toDouble(), 0.75);
        // Only the big number's presence is checked.
        QVERIFY(obj.contains("big"));
        // A key Nubo owns takes its value from the save.
        QCOMPARE(obj.value("work_minutes").toInteger(), 50);
        QCOMPARE(obj.value("do_not_disturb").toBool(), true);
        QCOMPARE(obj.value("prompt_ignored_water").toString(), QStringLiteral("1"));
        // Five keys outside savedKeyOrder, four from the file plus prompt_ignored_water, beside
        // the 23 saved ones.
        QCOMPARE(obj.keys().size(), 5 + 23);
    }

    void jsonFile_aSaveIsOneWrite()
    {
        // Counts calls while passing each through to the real FileOps.
        struct Counting : FileOps {
            int renames = 0;
            int syncs = 0;
            int rename(const char *from, const char *to) override
            {
                ++renames;
                return FileOps::rename(from, to);
            }
            int fsync(int fd) override
            {
                struct stat info {};
                // Syncs on anything that is not a regular file, such as a folder, are not counted.
                if (FileOps::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
                    ++syncs;
                return FileOps::fsync(fd);
            }
        };
        QTemporaryDir dir;
        auto ops = std::make_shared<Counting>();
        auto store = JsonPreferencesStore::open(dir.filePath("preferences.json"), ops);
        QVERIFY(store);
        PreferencesProvider prefs(std::move(store).value());
        SettingsRepository repo(prefs);
        QVERIFY(repo.save(Settings{}.copyWith({.doNotDisturb = true})));
        // A save of all 23 keys is one rename and one file sync, not one per key.
        QCOMPARE(ops->renames, 1);
        QCOMPARE(ops->syncs, 1);
        QVERIFY(repo.save(Settings{}.copyWith({.doNotDisturb = false})));
        QCOMPARE(ops->renames, 2);
    }

    // A write that fails at any step leaves the old file as it was and says so once.
    void jsonFile_failedWriteLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full part-way") << "writing"
                                            << "No space left on device";
        QTest::newRow("sync fails") << "syncing"
                                    << "Input/output error";
        QTest::newRow("close fails") << "closing"
                                     << "Input/output error";
        QTest::newRow("rename fails") << "renaming"
                                      << "Read-only file system";
    }
    void jsonFile_failedWriteLeavesTheOldFile()
    {
        QFETCH(QString, step);
        QFETCH(QString, reason);
        // Fails the named step once armed; before that every call passes through.
        struct Failing : FileOps {
            QString step;
            bool armed = false;
            ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset) override
            {
                // The first chunk, at offset 0, keeps at most 10 bytes and reports that short
                // count; any write at a later offset then fails with ENOSPC.
                if (armed && step == u"writing") {
                    // Part of the text gets there, then the disk is full.
                    if (offset == 0)
                        return FileOps::pwrite(fd, buffer, std::min<size_t>(count, 10), offset);
                    errno = ENOSPC;
                    return -1;
                }
                return FileOps::pwrite(fd, buffer, count, offset);
            }
            int fsync(int fd) override
            {
                struct stat info {};
                if (armed && step == u"syncing" && FileOps::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
                    errno = EIO;
                    return -1;
                }
                return FileOps::fsync(fd);
            }
            int close(int fd) override
            {
                struct stat info {};
                // Checked before closing, since a closed descriptor can no longer be asked.
                const bool regular = FileOps::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
                // The descriptor is really closed first; only the return value reports the
                // failure.
                const int rc = FileOps::close(fd);
                if (armed && step == u"closing" && regular) {
                    errno = EIO;
                    return -1;
                }
                return rc;
            }
            int rename(const char *from, const char *to) override
            {
                if (armed && step == u"renaming") {
                    errno = EROFS;
                    return -1;
                }
                return FileOps::rename(from, to);
            }
        };
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        auto ops = std::make_shared<Failing>();
        ops->step = step;
        auto opened = JsonPreferencesStore::open(path, ops);
        QVERIFY(opened);
        // Taken before ownership moves into prefs; the object itself stays where it is, so the
        // reference holds while prefs lives.
        JsonPreferencesStore &store = *opened.value();
        PreferencesProvider prefs(std::move(opened).value());
        SettingsRepository repo(prefs);
        const Settings before = Settings{}.copyWith({.workMinutes = 25, .onboardingDone = true, .userName = "Ada"});
        // Saved unarmed first, so a good file exists to compare against.
        QVERIFY(repo.save(before));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();

        ops->armed = true;
        test::LogCapture log;
        const auto saved = repo.save(before.copyWith({.doNotDisturb = true}));
        QVERIFY(!saved);
        // The message names the path, the failing step and the errno text.
        QCOMPARE(saved.error().message, "cannot write " + path + ": " + step + " failed: " + reason);
        QCOMPARE(log.lines(), QStringList{"JsonPreferencesStore: cannot write " + path + ": " + step
                                          + " failed: " + reason + "; the file keeps its previous settings"});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        file.close();
        // Only the real file remains; the failed write's temporary is gone.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"preferences.json"});
        // Nothing changed in memory either.
        QVERIFY(repo.load() == before);
        // The store's value in memory is unchanged as well.
        QVERIFY(!store.getBool("do_not_disturb").value());

        ops->armed = false;
        // Once disarmed the same save succeeds; the failure left nothing behind that blocks later
        // saves.
        QVERIFY(repo.save(before.copyWith({.doNotDisturb = true})));
        QVERIFY(repo.load().doNotDisturb);
    }

    // A real full disk: the process may write no more than 64 bytes to any file.
    void jsonFile_fullDiskKeepsEverySetting()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        const Settings chosen = Settings{}.copyWith({.workMinutes = 25, .onboardingDone = true, .userName = "Ada"});
        {
            auto store = JsonPreferencesStore::open(path);
            QVERIFY(store);
            PreferencesProvider prefs(std::move(store).value());
            QVERIFY(SettingsRepository(prefs).save(chosen));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();
        // The file is bigger than the limit, so any rewrite of it must cross the limit.
        QVERIFY(old.size() > 64);

        auto store = JsonPreferencesStore::open(path);
        QVERIFY(store);
        PreferencesProvider prefs(std::move(store).value());
        SettingsRepository repo(prefs);
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Past the limit the kernel sends SIGXFSZ, whose default action ends the process; ignoring
        // it makes the write fail with an error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tiny = saved;
        // Only the soft limit is lowered, so it can be raised back without privileges.
        tiny.rlim_cur = 64;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
        const auto toggled = repo.save(chosen.copyWith({.doNotDisturb = true}));
        // A direct set through the provider, outside the repository, must fail the same way.
        const Status lastIds = prefs.setString("last_exercise_ids", "neck_tilts,shoulder_rolls");
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // Limit and handler are restored before any check, so a check that returns early cannot
        // leave them in place.
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!toggled);
        QVERIFY(!lastIds.ok());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        file.close();
        auto reopened = JsonPreferencesStore::open(path);
        QVERIFY(reopened);
        PreferencesProvider again(std::move(reopened).value());
        // A fresh open reads the settings as they were before the failed writes.
        QVERIFY(SettingsRepository(again).load() == chosen);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
