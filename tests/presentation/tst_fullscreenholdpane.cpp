// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smart-pausing pane's full-screen hold: the switch, the apps with a rule of
// their own and the picker of running apps, over the real repository.
#include "data/repositories/fullscreenholdrepository.h"
#include "presentation/features/settings/fullscreenholdviewmodel.h"
#include "support/fakefrontwindowsource.h"
#include "support/fakepreferencesstore.h"

#include <QSignalSpy>
#include <QtTest>

using namespace nubo;

namespace {

// Members are built in the order written, and that order is required: the fake store exists before
// the provider takes ownership of it through the unique_ptr, and the provider exists before the
// repository that reads and writes through it. The raw `store` pointer is kept so that a test can
// still reach the fake after it has been handed over, for example to make a save fail.
struct Rig {
    test::FakePreferencesStore *store = new test::FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    FullScreenHoldRepository holds{prefs};
    test::FakeFrontWindowSource source;
};

// Keeps the entries of the view model's `apps` list whose "always" flag equals `always` and
// returns their names in list order. For example, after the rules below, `true` gives {"zoom"} and
// `false` gives {"mpv"}.
QStringList names(const QVariantList &apps, bool always)
{
    QStringList out;
    for (const QVariant &a : apps)
        if (a.toMap().value(QStringLiteral("always")).toBool() == always)
            out << a.toMap().value(QStringLiteral("name")).toString();
    return out;
}

} // namespace

class TestFullScreenHoldPane : public QObject {
    Q_OBJECT
private slots:
    void switchAndRules_areSavedAtOnce()
    {
        Rig r;
        // With `false` as the third argument, the subtitle carries no Wayland sentence, as the
        // check two lines down shows. The rig starts from an empty store, so the switch reads as
        // on.
        FullScreenHoldViewModel vm(r.holds, &r.source, false);
        QVERIFY(vm.screen().holdFullScreen);
        QCOMPARE(vm.screen().title, QStringLiteral("Hold breaks while an app is full screen"));
        QVERIFY(!vm.screen().subtitle.contains(QStringLiteral("Wayland")));

        // The setter saves at once: loading from the repository straight after it already shows
        // the new value.
        vm.setHoldFullScreen(false);
        QCOMPARE(r.holds.load().enabled, false);

        // The picker lists whatever the fake source returns, but only after refreshCandidates asks
        // for it again.
        r.source.apps = QStringList{"Firefox", "mpv", "zoom"};
        vm.refreshCandidates();
        QCOMPARE(vm.screen().candidates, (QStringList{"Firefox", "mpv", "zoom"}));
        vm.setRule(QStringLiteral("zoom"), true);
        vm.setRule(QStringLiteral("mpv"), false);
        // Of the two lists, the first holds apps given `true` and the second (neverHold) holds
        // apps given `false`. An app that has a rule leaves the candidates, so only Firefox
        // remains below.
        QCOMPARE(r.holds.load(), (FullScreenHold{false, {"zoom"}, {"mpv"}}));
        QCOMPARE(vm.screen().candidates, QStringList{"Firefox"});
        QCOMPARE(names(vm.screen().apps, true), QStringList{"zoom"});

        // Moving a rule to the other side, then dropping it.
        vm.setRule(QStringLiteral("ZOOM"), false);
        // Setting "ZOOM" to false removes the "zoom" entry even though the case differs, and
        // stores the rule under the spelling it was given.
        QCOMPARE(r.holds.load().neverHold, (QStringList{"ZOOM", "mpv"}));
        // The rule is dropped although it is stored as "ZOOM", so removal matches names without
        // regard to case. After that, zoom is a candidate again.
        vm.removeRule(QStringLiteral("zoom"));
        QCOMPARE(r.holds.load(), (FullScreenHold{false, {}, {"mpv"}}));
        QCOMPARE(vm.screen().candidates, (QStringList{"Firefox", "zoom"}));
    }

    void pickerNotes_andTheWaylandLine()
    {
        Rig r;
        // With no window source, the picker has nothing to read from.
        FullScreenHoldViewModel wayland(r.holds, nullptr, true);
        QVERIFY(wayland.screen().subtitle.endsWith(
            QStringLiteral("Under Wayland only apps that run through XWayland can be seen.")));
        wayland.refreshCandidates();
        QCOMPARE(wayland.screen().pickerNote, QStringLiteral("The open windows cannot be seen here."));

        FullScreenHoldViewModel x11(r.holds, &r.source, false);
        x11.refreshCandidates();
        // When a source exists but lists no apps, the note differs from the one shown when windows
        // cannot be read at all.
        QCOMPARE(x11.screen().pickerNote, QStringLiteral("No other app has a window open."));
        // A source that answers with an Error gives the same note as having no source.
        r.source.apps = Error{QStringLiteral("not implemented")};
        x11.refreshCandidates();
        QCOMPARE(x11.screen().pickerNote, QStringLiteral("The open windows cannot be seen here."));
    }

    void changesSavedElsewhere_showAtOnce_andAFailedSaveSays()
    {
        Rig r;
        FullScreenHoldViewModel vm(r.holds, &r.source, false);
        QSignalSpy changed(&vm, &FullScreenHoldViewModel::changed);
        // The save goes through the repository directly, not through the view model. processEvents
        // lets the store's notification reach the view model, which emits `changed` exactly once
        // and picks up "obs".
        QVERIFY(r.holds.save(FullScreenHold{true, {"obs"}, {}}));
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(names(vm.screen().apps, true), QStringList{"obs"});

        // From here on, every save under the repository's key fails. The switch goes on showing
        // the stored value (still on) and an error line appears.
        r.store->failOnKey = FullScreenHoldRepository::key;
        vm.setHoldFullScreen(false);
        QVERIFY(vm.screen().holdFullScreen);
        QCOMPARE(vm.screen().error, QStringLiteral("Could not save this change."));
    }
};

QTEST_GUILESS_MAIN(TestFullScreenHoldPane)
#include "tst_fullscreenholdpane.moc"
