// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/appfonts.h"
#include "presentation/theme/apppalette.h"
#include "presentation/theme/apptheme.h"
#include "presentation/theme/systemcolorscheme.h"
#include "presentation/theme/textstyle.h"
#include "presentation/theme/theme.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QFontInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace nubo;

// Checks the theming layer: the fixed light and dark palettes, how AppPalette blends between them,
// and the colour scheme and text styles AppTheme derives from a palette. It also checks Theme,
// which owns the current appearance and animates palette changes. Theme takes an optional
// SystemColorScheme, and with appearance set to system it follows that object's prefersDark.
// SystemColorScheme reads that preference from the desktop portal over D-Bus and updates it from
// its setting-changed callback. The first appearance applies at once, later ones run a 200 ms
// transition, and the tests drive that animation by setting its current time.
class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void palettes_haveTheirColours_data();
    void palettes_haveTheirColours();
    void lerp_movesEachColourLinearly();
    void lerp_withSomethingElse_keepsThisPalette();
    void of_themeWithoutExtension_givesLight();
    void colorScheme_fromPaletteAndFixedColours();
    void muted_replacesOnlyTheColour();
    void theme_firstAppearanceApplies_laterChangesAnimateThroughLerp();
    void theme_changeMidway_startsFromWhereItIs();
    void theme_systemFollowsThePortal();
    void portalValues_data();
    void portalValues();
    void noBus_isLight();
    void sessionBus_readsAndFollowsThePortal();
    void dmSans_resolvesToManrope();
};

void TestTheme::palettes_haveTheirColours_data()
{
    // Each row lists six colours in the order the test reads them: background, surface,
    // surfaceMuted, outline, text, textMuted.
    QTest::addColumn<AppPalette>("palette");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("light") << AppPalette::light()
                           << QStringList{"#fff7e6", "#ffffff", "#f5ebda", "#938466", "#1a1410", "#5c5446"};
    QTest::newRow("dark") << AppPalette::dark()
                          << QStringList{"#1e2033", "#2a2d45", "#34385a", "#8088b0", "#fff7e6", "#b8b3a4"};
}

void TestTheme::palettes_haveTheirColours()
{
    QFETCH(AppPalette, palette);
    QFETCH(QStringList, colours);
    // QColor::name() gives lowercase #rrggbb, so the expected strings are lowercase and alpha is
    // not compared.
    const QStringList actual = {palette.background.name(), palette.surface.name(), palette.surfaceMuted.name(),
                                palette.outline.name(),    palette.text.name(),    palette.textMuted.name()};
    QCOMPARE(actual, colours);
}

void TestTheme::lerp_movesEachColourLinearly()
{
    const AppPalette light = AppPalette::light();
    const AppPalette dark = AppPalette::dark();
    QCOMPARE(light.lerp(dark, 0.0), light);
    QCOMPARE(light.lerp(dark, 1.0), dark);
    // Each channel moves by t times its difference and rounds to nearest, halves going up. Red
    // 0xFF and 0x1E at 0.5 give 142.5, stored as 0x8F.
    const AppPalette mid = light.lerp(dark, 0.5);
    // background: #FFF7E6 -> #1E2033
    QCOMPARE(mid.background, QColor(0x8F, 0x8C, 0x8D));
    // text runs the other way: #1A1410 -> #FFF7E6
    QCOMPARE(mid.text, QColor(0x8D, 0x86, 0x7B));
    // At a quarter, the white surface moves a quarter of the way to #2A2D45: red is 255 minus 0.25
    // × 213, which is 201.75 and rounds to 0xCA.
    QCOMPARE(light.lerp(dark, 0.25).surface, QColor(0xCA, 0xCB, 0xD1));
}

void TestTheme::lerp_withSomethingElse_keepsThisPalette()
{
    const AppPalette dark = AppPalette::dark();
    // A target that is empty or holds anything other than an AppPalette leaves the palette
    // unchanged, whatever t is.
    QCOMPARE(dark.lerp(QVariant(), 0.5), dark);
    QCOMPARE(dark.lerp(QVariant(QColor(Qt::red)), 0.5), dark);
    QCOMPARE(dark.lerp(QVariant::fromValue(AppPalette::light()), 1.0), AppPalette::light());
}

void TestTheme::of_themeWithoutExtension_givesLight()
{
    // A theme with no palette extension falls back to the light palette, even when its brightness
    // is dark.
    QCOMPARE(AppPalette::of(AppTheme::withoutExtension(AppTheme::Brightness::dark)), AppPalette::light());
    QCOMPARE(AppPalette::of(AppTheme::dark()), AppPalette::dark());
    QCOMPARE(AppPalette::of(AppTheme::light()), AppPalette::light());
}

void TestTheme::colorScheme_fromPaletteAndFixedColours()
{
    const AppTheme dark = AppTheme::dark();
    const ColorScheme &s = dark.colorScheme();
    QCOMPARE(s.primary, QColor(0xEE, 0xA8, 0x24));
    QCOMPARE(s.onPrimary, QColor(0x1A, 0x14, 0x10));
    // Navy and the shared red vanish on dark grounds; dark has lighter ones.
    QCOMPARE(s.secondary, QColor(0x8F, 0x98, 0xD8));
    QCOMPARE(s.onSecondary, QColor(0x1E, 0x20, 0x33));
    QCOMPARE(s.error, QColor(0xF0, 0x8A, 0x8A));
    QCOMPARE(s.onError, QColor(0x1A, 0x14, 0x10));
    const ColorScheme &l = AppTheme::light().colorScheme();
    QCOMPARE(l.secondary, QColor(0x25, 0x2B, 0x4B));
    QCOMPARE(l.onSecondary, QColor(0xFF, 0xF7, 0xE6));
    QCOMPARE(l.error, QColor(0xDC, 0x50, 0x50));
    QCOMPARE(l.onError, QColor(Qt::white));
    // Surface, onSurface, outline, window background and divider come straight from the palette
    // rather than from fixed colours.
    QCOMPARE(s.surface, AppPalette::dark().surface);
    QCOMPARE(s.onSurface, AppPalette::dark().text);
    QCOMPARE(s.outline, AppPalette::dark().outline);
    QCOMPARE(dark.windowBackground(), AppPalette::dark().surface);
    QCOMPARE(dark.divider(), AppPalette::dark().outline);
    QCOMPARE(dark.body().color, AppPalette::dark().text);
    QCOMPARE(dark.title().font.family(), QStringLiteral("DMSans"));
    QCOMPARE(dark.title().font.weight(), QFont::DemiBold);
    QCOMPARE(dark.displayLarge().font.pixelSize(), 72);
}

void TestTheme::muted_replacesOnlyTheColour()
{
    const TextStyle caption = AppTheme::dark().caption();
    // muted keeps the caption's font and only swaps in the palette's textMuted colour.
    const TextStyle muted = MutedTextStyle::muted(caption, AppPalette::dark());
    QCOMPARE(muted.color, AppPalette::dark().textMuted);
    QCOMPARE(muted.font, caption.font);
}

void TestTheme::theme_firstAppearanceApplies_laterChangesAnimateThroughLerp()
{
    // With no SystemColorScheme, the theme starts on the light palette.
    Theme theme(nullptr);
    QCOMPARE(theme.palette(), AppPalette::light());

    // The window opens in the saved appearance without a transition.
    theme.setAppearance(Appearance::dark);
    QVERIFY(theme.dark());
    QCOMPARE(theme.palette(), AppPalette::dark());
    QCOMPARE(theme.transition().state(), QAbstractAnimation::Stopped);

    // The spy is attached after the first appearance, so it counts only the animated change.
    QSignalSpy paletteSpy(&theme, &Theme::paletteChanged);
    theme.setAppearance(Appearance::light);
    QVERIFY(!theme.dark());
    QCOMPARE(theme.transition().duration(), 200);
    QCOMPARE(theme.transition().state(), QAbstractAnimation::Running);

    // Halfway through the 200 ms transition, the palette is the dark-to-light blend at 0.5.
    // surface() reads the animated palette, not the target.
    theme.transition().setCurrentTime(100);
    QCOMPARE(theme.palette(), AppPalette::dark().lerp(AppPalette::light(), 0.5));
    QCOMPARE(theme.surface(), theme.palette().surface);

    // The animation then runs out on its own, ends on light, and emits paletteChanged at least
    // twice on the way.
    QTRY_COMPARE_WITH_TIMEOUT(theme.palette(), AppPalette::light(), 2000);
    QVERIFY(paletteSpy.count() >= 2);
}

void TestTheme::theme_changeMidway_startsFromWhereItIs()
{
    Theme theme(nullptr);
    // Light is the first appearance and applies at once. Dark starts the transition, which is
    // stopped a quarter in at 50 ms.
    theme.setAppearance(Appearance::light);
    theme.setAppearance(Appearance::dark);
    theme.transition().setCurrentTime(50);
    const AppPalette midway = theme.palette();
    QVERIFY(midway != AppPalette::light() && midway != AppPalette::dark());

    // The reverse change restarts from the current blended palette. Time 0 therefore gives back
    // the midway colours, and the full 200 ms reaches light.
    theme.setAppearance(Appearance::light);
    theme.transition().setCurrentTime(0);
    QCOMPARE(theme.palette(), midway); // no jump back to dark
    theme.transition().setCurrentTime(200);
    QCOMPARE(theme.palette(), AppPalette::light());
}

void TestTheme::theme_systemFollowsThePortal()
{
    // A connection looked up by a name that was never opened is not connected, so the scheme
    // starts with no dark preference.
    SystemColorScheme system(QDBusConnection(QStringLiteral("nubo-no-bus")));
    Theme theme(&system);
    theme.setAppearance(Appearance::system);
    QVERIFY(!theme.dark());

    // The callback is called directly, as a portal signal would call it. Value 1 under the
    // appearance namespace's color-scheme key turns dark on, and the theme follows because its
    // appearance is system.
    system.onSettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                            QDBusVariant(QVariant(uint(1))));
    QVERIFY(system.prefersDark());
    QVERIFY(theme.dark());
    QTRY_COMPARE_WITH_TIMEOUT(theme.palette(), AppPalette::dark(), 2000);

    // Other settings are not the colour scheme.
    system.onSettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"),
                            QDBusVariant(QVariant(uint(2))));
    QVERIFY(theme.dark());

    // An explicit appearance wins over the desktop.
    theme.setAppearance(Appearance::light);
    QVERIFY(!theme.dark());
}

void TestTheme::portalValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("dark");
    // isDarkValue is true only for the unsigned value 1, after unwrapping up to two QDBusVariant
    // layers. Other numbers, strings and empty variants count as light.
    QTest::newRow("prefer dark") << QVariant(uint(1)) << true;
    QTest::newRow("no preference") << QVariant(uint(0)) << false;
    QTest::newRow("prefer light") << QVariant(uint(2)) << false;
    QTest::newRow("wrapped once") << QVariant::fromValue(QDBusVariant(QVariant(uint(1)))) << true;
    QTest::newRow("wrapped twice (Read)")
        << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(uint(1)))))) << true;
    QTest::newRow("not a number") << QVariant(QStringLiteral("dark")) << false;
    QTest::newRow("nothing") << QVariant() << false;
}

void TestTheme::portalValues()
{
    QFETCH(QVariant, value);
    QFETCH(bool, dark);
    QCOMPARE(SystemColorScheme::isDarkValue(value), dark);
}

void TestTheme::noBus_isLight()
{
    SystemColorScheme system(QDBusConnection(QStringLiteral("nubo-no-bus")));
    QVERIFY(!system.prefersDark());
}

void TestTheme::sessionBus_readsAndFollowsThePortal()
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus (scripts/test provides one)");
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    // A running portal would report its own setting, so the test runs only when it can own the
    // portal name itself.
    if (bus.interface()->isServiceRegistered(service))
        QSKIP("a desktop portal already runs on this bus");

    QProcess portal;
    // The helper starts with 1, which the checks below show it reports as prefer dark. It takes
    // later values as lines on its standard input.
    portal.start(QStringLiteral(FAKE_PORTAL), {QStringLiteral("1")});
    QVERIFY(portal.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(service), 5000);

    SystemColorScheme system(bus);
    QVERIFY(system.prefersDark());
    Theme theme(&system);
    theme.setAppearance(Appearance::system);
    QVERIFY(theme.dark());

    portal.write("2\n");
    // Writing 2 switches the portal to prefer light. The change arrives as a D-Bus signal, so it
    // is awaited.
    QTRY_VERIFY_WITH_TIMEOUT(!system.prefersDark(), 5000);
    QVERIFY(!theme.dark());

    // The test expects the helper to exit once its input is closed, so no process outlives it.
    portal.closeWriteChannel();
    QVERIFY(portal.waitForFinished(5000));
}

void TestTheme::dmSans_resolvesToManrope()
{
    // install registers the bundled fonts and returns their family names, which are printed on
    // failure.
    const QStringList families = AppFonts::install();
    QVERIFY2(families.contains(QStringLiteral("Manrope")), qPrintable(families.join(u',')));
    // A font built by AppTheme::font resolves to the installed Manrope face.
    QCOMPARE(QFontInfo(AppTheme::font(14, QFont::Bold)).family(), QStringLiteral("Manrope"));
    // The font licence text must be present in the resources alongside the fonts.
    QVERIFY(QFile::exists(QStringLiteral(":/assets/fonts/OFL.txt")));
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
