// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/hostchannels.h"
#include "data/repositories/settingsrepository.h"
#include "data/sources/local/preferencesprovider.h"
#include "host/channels/desktopsettingschannel.h"
#include "presentation/common/pixelcharacter.h"
#include "presentation/features/settings/settingscontroller.h"
#include "presentation/features/settings/settingsscreen.h"
#include "presentation/theme/theme.h"
#include "services/motionpreference.h"
#include "support/fakepreferencesstore.h"

#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace nubo;
using host::DesktopSettingsChannel;

namespace {

// -1: the source says nothing (or the user never chose); 0 and 1: false and true.
std::optional<bool> said(int v)
{
    // Any negative value means no answer; otherwise only 1 is true, so 0 and any other value are
    // false.
    return v < 0 ? std::nullopt : std::optional<bool>(v == 1);
}

// A fake desktop whose three answers are read by the lambdas on each call, so changing a field
// later changes the next reply.
struct Desk {
    int portal = -1;
    int gsettings = -1;
    int gtk = -1;
    // Members are built in declaration order: channels before the channel that holds it, and the
    // store before the provider and settings built on it.
    HostChannels channels;
    DesktopSettingsChannel channel{channels, DesktopSettingsChannel::Sources{[this] { return said(portal); },
                                                                             [this] { return said(gsettings); },
                                                                             [this] { return said(gtk); }}};
    // The raw pointer stays for the tests to set values in; the provider takes ownership through
    // the unique_ptr.
    test::FakePreferencesStore *store = new test::FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{prefs};

    Desk()
    {
        // Desktop channel calls go to the fake channel; registered in the body, after every member
        // exists.
        channels.setHandler(channel::desktop, [this](const QString &method, const QVariantMap &arguments) {
            return channel.handle(method, arguments);
        });
    }
};

} // namespace

class TestReduceMotion : public QObject {
    Q_OBJECT

private slots:
    void defaultDecision_data()
    {
        // choice is the user's own setting, -1 if never chosen; the three sources say whether
        // animations are enabled, so 0 means motion is reduced.
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("portal");
        QTest::addColumn<int>("gsettings");
        QTest::addColumn<int>("gtk");
        QTest::addColumn<bool>("reduced");
        QTest::newRow("portal says no animations: on") << -1 << 0 << -1 << -1 << true;
        QTest::newRow("the portal is asked first") << -1 << 1 << 0 << 0 << false;
        QTest::newRow("gsettings says animations: off") << -1 << -1 << 1 << 0 << false;
        QTest::newRow("gsettings says no animations: on") << -1 << -1 << 0 << 1 << true;
        QTest::newRow("only GTK's file says no animations: on") << -1 << -1 << -1 << 0 << true;
        QTest::newRow("nothing present: off") << -1 << -1 << -1 << -1 << false;
        QTest::newRow("the user's off wins over a still desktop") << 0 << 0 << 0 << 0 << false;
        QTest::newRow("the user's on wins over an animated desktop") << 1 << 1 << 1 << 1 << true;
        QTest::newRow("the user's on with nothing present") << 1 << -1 << -1 << -1 << true;
    }

    void defaultDecision()
    {
        QFETCH(int, choice);
        Desk desk;
        QFETCH(int, portal);
        QFETCH(int, gsettings);
        QFETCH(int, gtk);
        desk.portal = portal;
        desk.gsettings = gsettings;
        desk.gtk = gtk;
        // The user's choice is stored only when there is one.
        if (const auto chosen = said(choice))
            desk.store->values[prefkey::reduceMotion] = *chosen;
        const MotionPreference motion(desk.settings, desk.channels);
        QTEST(motion.reduced(), "reduced");
        // What the switch shows until the user chooses is the desktop's wish alone.
        QCOMPARE(motion.desktopReduces(), !said(portal).value_or(said(gsettings).value_or(said(gtk).value_or(true))));
    }

    void followsTheDesktopAndTheUser()
    {
        Desk desk;
        desk.gsettings = 1;
        // gsettings says animations are on, so motion starts unreduced.
        MotionPreference motion(desk.settings, desk.channels);
        QSignalSpy spy(&motion, &MotionPreference::reducedChanged);
        QVERIFY(!motion.reduced());

        // The portal announces a change; the channel passes it on, the preference reads again.
        desk.portal = 0;
        desk.channel.onSettingChanged(QStringLiteral("org.gnome.desktop.interface"),
                                      QStringLiteral("enable-animations"), QDBusVariant(false));
        QVERIFY(motion.reduced());
        // A change to an unrelated key must not announce again: the spy stays at one.
        desk.channel.onSettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("cursor-size"),
                                      QDBusVariant(24));
        QCOMPARE(spy.size(), 1);

        // The user's choice is announced by the settings and then holds.
        QVERIFY(desk.settings.save(desk.settings.load().copyWith({.reduceMotion = false})));
        QTRY_COMPARE(spy.size(), 2);
        QVERIFY(!motion.reduced());
        // Once the user has chosen, a desktop change neither alters the result nor emits.
        desk.portal = 1;
        desk.channel.onSettingChanged(QStringLiteral("org.gnome.desktop.interface"),
                                      QStringLiteral("enable-animations"), QDBusVariant(true));
        QVERIFY(!motion.reduced());
        QCOMPARE(spy.size(), 2);
    }

    void withoutAHost_nothingIsReduced()
    {
        HostChannels none;
        test::FakePreferencesStore *store = new test::FakePreferencesStore;
        PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
        SettingsRepository settings{prefs};
        // No handler is registered, so every call returns Missing and motion is not reduced.
        const MotionPreference motion(settings, none);
        QVERIFY(!motion.reduced());
        QCOMPARE(none.call(channel::desktop, channelmethod::getEnableAnimations).kind, ChannelReply::Kind::Missing);
    }

    void gtkSettings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("animates");
        // Only the [Settings] group counts, spaces around = are allowed, 0/1/false/true are read,
        // the last line wins, comments are skipped and other values give no answer.
        QTest::newRow("0") << "[Settings]\ngtk-enable-animations=0\n" << 0;
        QTest::newRow("false, spaced") << "[Settings]\n  gtk-enable-animations = false\n" << 0;
        QTest::newRow("1") << "[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations=1" << 1;
        QTest::newRow("the last one wins") << "[Settings]\ngtk-enable-animations=0\ngtk-enable-animations=true" << 1;
        QTest::newRow("another group") << "[Other]\ngtk-enable-animations=0\n" << -1;
        QTest::newRow("a comment") << "[Settings]\n# gtk-enable-animations=0\n" << -1;
        QTest::newRow("a value that is no truth") << "[Settings]\ngtk-enable-animations=maybe\n" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void gtkSettings()
    {
        QFETCH(QString, text);
        QFETCH(int, animates);
        QCOMPARE(DesktopSettingsChannel::parseGtkSettings(text), said(animates));
    }

    void gtkFiles_threeBeforeFour()
    {
        QTemporaryDir home;
        const auto write = [&](const char *folder, const QByteArray &text) {
            QVERIFY(QDir(home.path()).mkpath(QLatin1String(folder)));
            // QFile closes when it leaves the lambda, so the text is written before readGtkFiles
            // reads it.
            QFile f(home.filePath(QLatin1String(folder) + QStringLiteral("/settings.ini")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        // No files at all give no answer.
        QCOMPARE(DesktopSettingsChannel::readGtkFiles(home.path()), std::nullopt);
        write("gtk-4.0", "[Settings]\ngtk-enable-animations=false\n");
        QCOMPARE(DesktopSettingsChannel::readGtkFiles(home.path()), std::optional<bool>(false));
        write("gtk-3.0", "[Settings]\ngtk-theme-name=Adwaita\n"); // says nothing: GTK 4's answers
        QCOMPARE(DesktopSettingsChannel::readGtkFiles(home.path()), std::optional<bool>(false));
        write("gtk-3.0", "[Settings]\ngtk-enable-animations=true\n");
        // When the gtk-3.0 file has the key it decides over gtk-4.0's.
        QCOMPARE(DesktopSettingsChannel::readGtkFiles(home.path()), std::optional<bool>(true));
    }

    void gsettingsAndPortalValues()
    {
        QCOMPARE(DesktopSettingsChannel::parseGSettings("false\n"), std::optional<bool>(false));
        QCOMPARE(DesktopSettingsChannel::parseGSettings("true\n"), std::optional<bool>(true));
        // Any other gsettings output, such as an error message, gives no answer.
        QCOMPARE(DesktopSettingsChannel::parseGSettings("No such schema “org.gnome.desktop.interface”\n"),
                 std::nullopt);
        QCOMPARE(DesktopSettingsChannel::portalValue(QVariant::fromValue(QDBusVariant(false))),
                 std::optional<bool>(false));
        // Read answers one variant deeper than ReadOne.
        QCOMPARE(DesktopSettingsChannel::portalValue(
                     QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(true))))),
                 std::optional<bool>(true));
        // A non-bool value, even 1, gives no answer.
        QCOMPARE(DesktopSettingsChannel::portalValue(QVariant::fromValue(QDBusVariant(1u))), std::nullopt);
    }

    void settingsSwitch_showsTheDesktopUntilChosen()
    {
        SettingsLoaded loaded;
        // With no user choice set, the switch and its subtitle follow the desktop.
        loaded.desktopReducesMotion = true;
        SettingsScreen s = SettingsScreen::of(loaded, SettingsPane::general, false);
        QVERIFY(s.reduceMotion);
        QVERIFY(s.reduceMotionSubtitle.contains(QStringLiteral("desktop")));
        loaded.settings.reduceMotion = false;
        // Once the user chooses, the switch shows the choice and the subtitle stops naming the
        // desktop.
        s = SettingsScreen::of(loaded, SettingsPane::general, false);
        QVERIFY(!s.reduceMotion);
        QVERIFY(!s.reduceMotionSubtitle.contains(QStringLiteral("desktop")));
        loaded.desktopReducesMotion = false;
        loaded.settings.reduceMotion = true;
        QVERIFY(SettingsScreen::of(loaded, SettingsPane::general, false).reduceMotion);
    }

    void theme_reducedMotionMakesTransitionsInstant()
    {
        Theme theme(nullptr);
        theme.setAppearance(Appearance::light);
        // 200 ms is the unreduced normal duration.
        QCOMPARE(theme.duration().normal, 200);
        QSignalSpy spy(&theme, &Theme::reduceMotionChanged);
        theme.setReduceMotion(true);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(theme.duration().quick, 0);
        QCOMPARE(theme.duration().normal, 0);
        QCOMPARE(theme.duration().slow, 0);
        // The tooltip delay keeps its default, being no motion.
        QCOMPARE(theme.duration().toolTipDelay, DurationTokens{}.toolTipDelay); // not motion
        theme.setAppearance(Appearance::dark);
        // With motion reduced, an appearance change swaps the palette at once, with no transition
        // running.
        QCOMPARE(theme.transition().state(), QAbstractAnimation::Stopped);
        QCOMPARE(theme.palette(), AppPalette::dark());
    }

    // The mascot as the app shows him: in a window, following the engine's Theme.
    void character_holdsStillWhileMotionIsReduced()
    {
        QQmlEngine engine;
        // The qrc root is added so import Nubo resolves to the bundled module.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Nubo
            Window {
                property alias mascot: mascot
                property alias demonstration: demonstration
                width: 240; height: 120
                PixelCharacter { id: mascot; animationName: "celebrating" }
                PixelCharacter { id: demonstration; x: 120; animationName: "celebrating"; demonstrates: true }
            }
        )",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        auto *mascot = root->property("mascot").value<PixelCharacter *>();
        auto *demonstration = root->property("demonstration").value<PixelCharacter *>();
        QVERIFY(mascot && demonstration);
        // The engine's Theme singleton, the one the QML items follow.
        auto *theme = engine.singletonInstance<Theme *>(qmlTypeId("Nubo", 1, 0, "Theme"));
        QVERIFY(theme);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The mascot must be animating before motion is reduced.
        QTRY_VERIFY_WITH_TIMEOUT(mascot->frame() > 0, 2000);

        // Reducing motion must stop the mascot at once: still, back at frame 0, timer idle.
        theme->setReduceMotion(true);
        QVERIFY(mascot->still());
        QCOMPARE(mascot->frame(), 0);
        QVERIFY(!mascot->findChild<QTimer *>()->isActive());
        // A changed animation starts still as well.
        mascot->setAnimationName(QStringLiteral("typing"));
        QVERIFY(!mascot->findChild<QTimer *>()->isActive());
        // The exercise's demonstration goes on.
        QVERIFY(demonstration->findChild<QTimer *>()->isActive());
        const int from = demonstration->frame();
        QTRY_VERIFY_WITH_TIMEOUT(demonstration->frame() != from, 2000);
        // 300 ms is three celebrating frames; the mascot must still be on frame 0.
        QTest::qWait(300);
        QCOMPARE(mascot->frame(), 0);

        theme->setReduceMotion(false);
        // Lifting the reduction restarts the mascot's timer.
        QVERIFY(mascot->findChild<QTimer *>()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(mascot->frame() > 0, 2000);
    }
};

QTEST_MAIN(TestReduceMotion)
#include "tst_reducemotion.moc"
