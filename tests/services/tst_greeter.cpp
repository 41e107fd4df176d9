// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/setupservicelocator.h"
#include "core/servicelocator.h"
#include "services/greeter.h"

#include "data/repositories/settingsrepository.h"
#include "support/fakepreferencesstore.h"

#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace nubo;

namespace {

// Replaces the greeter's random source with a lambda that records each bound it is given and
// returns draw, so tests choose the outcome and count the draws.
struct Rig {
    // Owned by the provider; kept as a raw pointer so setName can write straight into the store.
    test::FakePreferencesStore *store = new test::FakePreferencesStore;
    PreferencesProvider provider{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{provider};
    int draw = 0;
    QList<int> bounds;
    Greeter greeter{settings, [this](int bound) {
                        bounds.append(bound);
                        return draw;
                    }};

    // Writes under the user-name key directly, bypassing SettingsRepository::save.
    void setName(const QString &name) { store->values[prefkey::userName] = name; }
};

// Loads the current settings and returns a copy that differs only in the user name.
Settings withName(const SettingsRepository &settings, const QString &name)
{
    SettingsPatch patch;
    patch.userName = name;
    return settings.load().copyWith(patch);
}

} // namespace

class TestGreeter : public QObject {
    Q_OBJECT

private slots:
    void line_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("draws");

        // A draw of 0 picks the named line and any other draw picks the plain one, so with bound 3
        // the name appears in one draw out of three.
        const QString named = QStringLiteral("Welcome back, {name}!");
        // With no name, the plain line is returned without drawing at all.
        QTest::newRow("no name") << QString() << 0 << named << QStringLiteral("Welcome back!") << 0;
        QTest::newRow("name, draw 0") << QStringLiteral("Ada") << 0 << named << QStringLiteral("Welcome back, Ada!")
                                      << 1;
        QTest::newRow("name, draw 1") << QStringLiteral("Ada") << 1 << named << QStringLiteral("Welcome back!") << 1;
        QTest::newRow("name, draw 2") << QStringLiteral("Ada") << 2 << named << QStringLiteral("Welcome back!") << 1;
        // Every {name} placeholder is replaced, not just the first.
        QTest::newRow("placeholder twice")
            << QStringLiteral("Ada") << 0 << QStringLiteral("{name}? {name}!") << QStringLiteral("Ada? Ada!") << 1;
    }

    void line()
    {
        QFETCH(QString, userName);
        QFETCH(int, draw);
        QFETCH(QString, named);
        QFETCH(QString, expected);
        QFETCH(int, draws);

        Rig rig;
        rig.setName(userName);
        rig.draw = draw;
        QCOMPARE(rig.greeter.line(QStringLiteral("Welcome back!"), named), expected);
        QCOMPARE(rig.bounds.size(), draws);
        // Each draw asks for a bound of 3.
        for (int bound : rig.bounds)
            QCOMPARE(bound, 3);
    }

    void name_followsSavedSettings()
    {
        Rig rig;
        // name() reads the saved settings on each call, so each later save shows up without
        // rebuilding the greeter.
        QCOMPARE(rig.greeter.name(), std::nullopt);

        QVERIFY(rig.settings.save(withName(rig.settings, QStringLiteral("Ada"))).ok());
        QCOMPARE(rig.greeter.name(), std::optional<QString>(QStringLiteral("Ada")));

        QVERIFY(rig.settings.save(withName(rig.settings, QStringLiteral("Grace"))).ok());
        QCOMPARE(rig.greeter.line(QStringLiteral("Hi!"), QStringLiteral("Hi, {name}!")), QStringLiteral("Hi, Grace!"));
    }

    void unseededRandom_drawsEveryValueInRange()
    {
        // Over 300 draws with bound 3, every value stays in [0, 3) and all three values appear.
        const Random random = unseededRandom();
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            const int v = random(3);
            QVERIFY(v >= 0 && v < 3);
            seen.insert(v);
        }
        QCOMPARE(seen.size(), std::size_t(3));
    }

    void locator_holdsOneGreeterOnTheSettings()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ServiceLocator locator;
        LocatorConfig config;
        // Gives the locator a preferences file in a fresh temporary directory.
        config.preferencesPath = dir.filePath(QStringLiteral("preferences.json"));
        QVERIFY(setupServiceLocator(locator, config).ok());
        Greeter &greeter = locator.get<Greeter>();
        // get<Greeter>() returns the same instance each time.
        QCOMPARE(&locator.get<Greeter>(), &greeter);

        auto &settings = locator.get<SettingsRepository>();
        QVERIFY(settings.save(withName(settings, QStringLiteral("Ada"))).ok());
        // The greeter sees a save made through the locator's SettingsRepository, so both share one
        // settings source.
        QCOMPARE(greeter.name(), std::optional<QString>(QStringLiteral("Ada")));
    }
};

QTEST_GUILESS_MAIN(TestGreeter)
#include "tst_greeter.moc"
