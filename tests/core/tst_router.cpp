// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/route/approuter.h"
#include "core/route/routename.h"

#include <QSignalSpy>
#include <QTest>

using namespace nubo;

// Registering both optional types lets QTest::addColumn and QFETCH carry them in data rows, where
// an empty optional means the router parsed no step or pane.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestRouter : public QObject {
    Q_OBJECT

private slots:
    void routeTable_inOrderWithPaths();
    void create_startsOnTimerOrOnboarding();
    void go_redirectsAndReadsParameters_data();
    void go_redirectsAndReadsParameters();
    void onboardingTest_isAskedOnEveryNavigation();
    void unknownPath_changesNothing();
    void locationChanged_onlyWhenTheLocationChanges();
    void pathTests_data();
    void pathTests();
};

void TestRouter::routeTable_inOrderWithPaths()
{
    // Index i of both lists must match routes::all[i], so reordering routes::all, or adding to it
    // without updating these lists and the count of 10, fails this test.
    const QStringList paths = {"/",      "/onboarding", "/heads-up", "/welcome-back", "/catch-up",
                               "/water", "/break",      "/settings", "/stats",        "/step-away"};
    const QStringList names = {"timer", "onboarding",   "headsUp",  "welcomeBack", "catchUp",
                               "water", "breakSession", "settings", "stats",       "stepAway"};
    QCOMPARE(routes::all.size(), std::size_t(10));
    for (std::size_t i = 0; i < routes::all.size(); ++i) {
        QCOMPARE(routes::path(routes::all[i]), paths[int(i)]);
        QCOMPARE(routes::name(routes::all[i]), names[int(i)]);
        // fromPath must invert path for every route, so no two routes can share a path.
        QCOMPARE(routes::fromPath(paths[int(i)]), routes::all[i]);
    }
}

void TestRouter::create_startsOnTimerOrOnboarding()
{
    // The predicate given to create decides the start page: true starts on the timer at "/", false
    // on "/onboarding".
    QCOMPARE(AppRouter::create([] { return true; })->location(), QStringLiteral("/"));
    QCOMPARE(AppRouter::create([] { return false; })->location(), QStringLiteral("/onboarding"));
}

void TestRouter::go_redirectsAndReadsParameters_data()
{
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("location");
    QTest::addColumn<std::optional<int>>("step");
    QTest::addColumn<std::optional<QString>>("pane");

    const std::optional<int> noStep;
    const std::optional<QString> noPane;
    // While onboarding is not done, every target except onboarding itself is redirected there, the
    // timer included, and go still reports success.
    QTest::newRow("not done: stats leads to onboarding") << false << "/stats"
                                                         << "/onboarding" << noStep << noPane;
    QTest::newRow("not done: timer leads to onboarding") << false << "/"
                                                         << "/onboarding" << noStep << noPane;
    QTest::newRow("not done: break leads to onboarding") << false << "/break"
                                                         << "/onboarding" << noStep << noPane;
    // Once onboarding is done, visiting it redirects to the timer and drops any query, as the next
    // row shows with step=2.
    QTest::newRow("done: onboarding leads to timer") << true << "/onboarding"
                                                     << "/" << noStep << noPane;
    QTest::newRow("done: onboarding with step leads to timer") << true << "/onboarding?step=2"
                                                               << "/" << noStep << noPane;
    QTest::newRow("not done: step read") << false << "/onboarding?step=2"
                                         << "/onboarding?step=2" << std::optional(2) << noPane;
    // The step is trimmed after percent-decoding, so "%203%20" becomes " 3 " and then 3; the
    // location keeps the raw, still-encoded query.
    QTest::newRow("step with spaces") << false << "/onboarding?step=%203%20"
                                      << "/onboarding?step=%203%20" << std::optional(3) << noPane;
    // A step that is not a whole integer ("two", empty, "2.5") yields no step but is not rejected:
    // the location is kept as given.
    QTest::newRow("step not a number") << false << "/onboarding?step=two"
                                       << "/onboarding?step=two" << noStep << noPane;
    QTest::newRow("step empty") << false << "/onboarding?step="
                                << "/onboarding?step=" << noStep << noPane;
    QTest::newRow("step 2.5") << false << "/onboarding?step=2.5"
                              << "/onboarding?step=2.5" << noStep << noPane;
    QTest::newRow("settings water pane") << true << "/settings?pane=water"
                                         << "/settings?pane=water" << noStep << std::optional<QString>("water");
    QTest::newRow("settings smartPausing pane")
        << true << "/settings?pane=smartPausing"
        << "/settings?pane=smartPausing" << noStep << std::optional<QString>("smartPausing");
    // A pane is accepted only when it exactly matches a known name, case included, so "nonsense"
    // and "Water" leave the pane empty while the location still carries the query.
    QTest::newRow("settings unknown pane: default") << true << "/settings?pane=nonsense"
                                                    << "/settings?pane=nonsense" << noStep << noPane;
    QTest::newRow("settings pane is case-sensitive") << true << "/settings?pane=Water"
                                                     << "/settings?pane=Water" << noStep << noPane;
    QTest::newRow("settings without pane") << true << "/settings"
                                           << "/settings" << noStep << noPane;
    // Step is read only on the onboarding page; the same query on stats gives no step.
    QTest::newRow("step ignored off onboarding") << true << "/stats?step=2"
                                                 << "/stats?step=2" << noStep << noPane;
    QTest::newRow("break") << true << "/break"
                           << "/break" << noStep << noPane;
    QTest::newRow("step away") << true << "/step-away"
                               << "/step-away" << noStep << noPane;
}

void TestRouter::go_redirectsAndReadsParameters()
{
    QFETCH(bool, done);
    QFETCH(QString, target);
    QFETCH(QString, location);
    QFETCH(std::optional<int>, step);
    QFETCH(std::optional<QString>, pane);

    auto router = AppRouter::create([done] { return done; });
    // go returns true for any known path, even when the predicate redirects it elsewhere.
    QVERIFY(router->go(target));
    QCOMPARE(router->location(), location);
    // The path is the location up to the first '?'; section returns the whole string when there is
    // no '?'.
    QCOMPARE(router->path(), location.section(u'?', 0, 0));
    QCOMPARE(router->current().step, step);
    QCOMPARE(router->current().pane, pane);
}

void TestRouter::onboardingTest_isAskedOnEveryNavigation()
{
    bool done = false;
    int asked = 0;
    // Capturing by reference lets the test flip done between calls and count how often the router
    // asks.
    auto router = AppRouter::create([&] {
        ++asked;
        return done;
    });
    // The baseline excludes whatever calls create itself makes, so only the two navigations below
    // are counted.
    const int afterCreate = asked;
    router->go(QStringLiteral("/settings"));
    QCOMPARE(router->path(), QStringLiteral("/onboarding"));
    done = true; // onboarding finished: the next navigation sees it at once
    router->go(QStringLiteral("/settings"));
    QCOMPARE(router->path(), QStringLiteral("/settings"));
    // Each navigation asks the predicate exactly once, so a result is never cached: flipping done
    // takes effect on the next go.
    QCOMPARE(asked, afterCreate + 2);
}

void TestRouter::unknownPath_changesNothing()
{
    auto router = AppRouter::create([] { return true; });
    router->go(QStringLiteral("/stats"));
    // The spy is attached after the first go, so only the rejected calls below could add to its
    // count.
    QSignalSpy spy(router.get(), &AppRouter::locationChanged);
    QVERIFY(!router->go(QStringLiteral("/nowhere")));
    // A path without a leading slash and an empty string are rejected like an unknown path: go
    // returns false and the location stays at "/stats".
    QVERIFY(!router->go(QStringLiteral("settings")));
    QVERIFY(!router->go(QString()));
    QCOMPARE(router->location(), QStringLiteral("/stats"));
    QCOMPARE(spy.count(), 0);
}

void TestRouter::locationChanged_onlyWhenTheLocationChanges()
{
    auto router = AppRouter::create([] { return false; });
    QSignalSpy spy(router.get(), &AppRouter::locationChanged);
    // With a false predicate the router starts on "/onboarding", so going there again emits
    // nothing.
    router->go(QStringLiteral("/onboarding")); // already there
    QCOMPARE(spy.count(), 0);
    router->go(QStringLiteral("/onboarding?step=2"));
    router->go(QStringLiteral("/onboarding?step=3")); // another step is another page
    QCOMPARE(spy.count(), 2);
    // spy.at(1) is the second emission; its first argument is the new location string with its
    // query.
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("/onboarding?step=3"));
}

void TestRouter::pathTests_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("main");
    QTest::addColumn<bool>("resizable");
    // Only "/", "/step-away", "/settings" and "/stats" count as main, and only settings and stats
    // are resizable; matching is exact, so a query, trailing slash or empty string makes a path
    // neither.
    QTest::newRow("/") << "/" << true << false;
    QTest::newRow("/step-away") << "/step-away" << true << false;
    QTest::newRow("/settings") << "/settings" << true << true;
    QTest::newRow("/stats") << "/stats" << true << true;
    QTest::newRow("/break") << "/break" << false << false;
    QTest::newRow("/heads-up") << "/heads-up" << false << false;
    QTest::newRow("/water") << "/water" << false << false;
    QTest::newRow("/catch-up") << "/catch-up" << false << false;
    QTest::newRow("/welcome-back") << "/welcome-back" << false << false;
    QTest::newRow("/onboarding") << "/onboarding" << false << false;
    QTest::newRow("with a query") << "/settings?pane=water" << false << false;
    QTest::newRow("trailing slash") << "/stats/" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestRouter::pathTests()
{
    QFETCH(QString, path);
    QFETCH(bool, main);
    QFETCH(bool, resizable);
    QCOMPARE(routes::isMainPath(path), main);
    QCOMPARE(routes::isResizablePath(path), resizable);
}

QTEST_GUILESS_MAIN(TestRouter)
#include "tst_router.moc"
