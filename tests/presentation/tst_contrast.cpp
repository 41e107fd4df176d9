// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/theme/apppalette.h"
#include "presentation/theme/apptheme.h"
#include "presentation/theme/contrast.h"
#include "presentation/theme/theme.h"

#include <QTest>

#include <functional>

using namespace nubo;

namespace {

// Everything a pair needs to know about one theme.
struct Look {
    // The dark flag also picks the disabled opacity and the accent text colour, beyond the palette
    // and scheme.
    bool dark;
    AppPalette palette;
    ColorScheme scheme;
};

Look lookOf(bool dark)
{
    const AppTheme theme = dark ? AppTheme::dark() : AppTheme::light();
    // The theme's palette extension is dereferenced as is; both themes used here provide one.
    return {dark, *theme.extension(), theme.colorScheme()};
}

using Pick = std::function<QColor(const Look &)>;

// Multiplies the colour's existing alpha, so an alpha of 0.5 faded by 0.5 becomes 0.25.
QColor faded(const QColor &c, qreal opacity)
{
    QColor out = c;
    out.setAlphaF(c.alphaF() * opacity);
    return out;
}

// One measured pair: a label for the row, the two colour picks and the ratio floor it must reach.
struct Pair {
    const char *what;
    Pick foreground;
    Pick background;
    double minimum;
};

// The colour pairs the screens draw: text on its ground, and marks (dots,
// outlines, rings, icons, tracks, disabled controls) on theirs.
const std::vector<Pair> &pairs()
{
    // Two floors are used: one for text, and one for marks such as dots, outlines, rings and
    // tracks.
    const double text = Contrast::textMinimum;
    const double mark = Contrast::markMinimum;
    const Pick background = [](const Look &l) { return l.palette.background; };
    const Pick surface = [](const Look &l) { return l.palette.surface; };
    const Pick surfaceMuted = [](const Look &l) { return l.palette.surfaceMuted; };
    const Pick body = [](const Look &l) { return l.palette.text; };
    const Pick muted = [](const Look &l) { return l.palette.textMuted; };
    const Pick outline = [](const Look &l) { return l.palette.outline; };
    const Pick accent = [](const Look &) { return FixedColors::accent; };
    const Pick onAccent = [](const Look &) { return FixedColors::onAccent; };
    const Pick secondary = [](const Look &l) { return l.scheme.secondary; };
    const Pick onSecondary = [](const Look &l) { return l.scheme.onSecondary; };
    const Pick error = [](const Look &l) { return l.scheme.error; };
    const Pick sand = [](const Look &) { return FixedColors::sand; };
    const Pick coral = [](const Look &) { return FixedColors::coral; };
    // A disabled filled button: its fill and its label fade together over the surface.
    const Pick disabledFill = [](const Look &l) {
        // The faded accent is blended onto the surface first, so the ratio measures the opaque
        // colour that ends up on screen.
        return Contrast::over(faded(FixedColors::accent, Theme::disabledOpacityFor(l.dark)), l.palette.surface);
    };
    const Pick disabledLabel = [disabledFill](const Look &l) {
        // The label fades by the same opacity and is blended over the already blended fill,
        // matching how it sits on the disabled button.
        return Contrast::over(faded(FixedColors::onAccent, Theme::disabledOpacityFor(l.dark)), disabledFill(l));
    };
    const Pick disabledText = [](const Look &l) {
        return Contrast::over(faded(l.palette.text, Theme::disabledOpacityFor(l.dark)), l.palette.surface);
    };
    const Pick ringTrack = [](const Look &l) { return l.palette.outline; };
    const Pick accentText = [](const Look &l) { return Theme::accentTextFor(l.dark); };

    // Built once and kept static, so the row indices stored by the data function still point at
    // the same pairs when each test row runs.
    static const std::vector<Pair> all = {
        {"text on background", body, background, text},
        {"text on surface", body, surface, text},
        {"text on surfaceMuted", body, surfaceMuted, text},
        {"textMuted on background", muted, background, text},
        {"textMuted on surface", muted, surface, text},
        {"textMuted on surfaceMuted", muted, surfaceMuted, text},
        {"onAccent on accent (filled buttons, chips)", onAccent, accent, text},
        {"onSecondary on secondary (tooltips, notes)", onSecondary, secondary, text},
        {"onAccent on coral (streak chip)", onAccent, coral, text},
        {"error text on surface", error, surface, text},
        {"focused field's floating label on surface", accentText, surface, text},
        {"coral countdown (large) on background", coral, background, mark},
        {"done dot / confetti secondary on background", secondary, background, mark},
        {"secondary on surface", secondary, surface, mark},
        {"current dot / ring arc accent on background", accent, background, mark},
        {"ring arc / switch accent on surface", accent, surface, mark},
        {"upcoming dot sand on background", sand, background, mark},
        {"confetti coral on background", coral, background, mark},
        {"control outline on surface", outline, surface, mark},
        {"control outline on surfaceMuted", outline, surfaceMuted, mark},
        {"error border on surface", error, surface, mark},
        {"ring track on surface", ringTrack, surface, mark},
        {"disabled filled button's edge on surface", outline, surface, mark},
        {"disabled filled button's label", disabledLabel, disabledFill, mark},
        {"disabled outlined button's label", disabledText, surface, mark},
    };
    return all;
}

// The light theme's own accent, sand, coral and red are the brand's and predate
// these floors; they are known to fall short and kept as they are.
const QStringList knownLightShortfalls = {
    "error text on surface",
    "coral countdown (large) on background",
    "current dot / ring arc accent on background",
    "ring arc / switch accent on surface",
    "upcoming dot sand on background",
    "confetti coral on background",
};

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void ratio_knownValues_data();
    void ratio_knownValues();
    void palettePairs_reachTheirFloor_data();
    void palettePairs_reachTheirFloor();
    void darkHalo_standsOutOnEveryDarkGround();
};

void TestContrast::ratio_knownValues_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");
    // Black on white gives the top ratio of 21, and identical colours give 1. Swapping the two
    // colours must not change the result.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0x25, 0x2B, 0x4B) << QColor(0x25, 0x2B, 0x4B) << 1.0;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // The navy that disappeared on the dark background.
    QTest::newRow("navy on dark background") << QColor(0x25, 0x2B, 0x4B) << QColor(0x1E, 0x20, 0x33) << 1.17;
    QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    // A half-transparent foreground must be taken with its alpha: black at alpha 128 on white
    // measures about 4.0, not the 21 of opaque black.
    QTest::newRow("half-transparent black on white") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.0;
}

void TestContrast::ratio_knownValues()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    // A 0.01 tolerance absorbs rounding. On failure the message shows the ratio actually computed.
    QVERIFY2(qAbs(Contrast::ratio(a, b) - expected) < 0.01, qPrintable(QString::number(Contrast::ratio(a, b))));
}

void TestContrast::palettePairs_reachTheirFloor_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("pair");
    for (const bool dark : {false, true}) {
        for (int i = 0; i < int(pairs().size()); ++i) {
            // Rows are named like "light: text on background", so a failure names the theme and
            // the pair.
            const QString name = QStringLiteral("%1: %2").arg(dark ? "dark" : "light", pairs()[std::size_t(i)].what);
            // The row carries an index into pairs(), because the data columns here hold an int,
            // not the pick functions.
            QTest::newRow(qPrintable(name)) << dark << i;
        }
    }
}

void TestContrast::palettePairs_reachTheirFloor()
{
    QFETCH(bool, dark);
    QFETCH(int, pair);
    const Pair &p = pairs()[std::size_t(pair)];
    const Look look = lookOf(dark);
    const QColor bg = p.background(look);
    const double r = Contrast::ratio(p.foreground(look), bg);
    // For the listed light-theme pairs, the check below is expected to fail, and Continue lets the
    // test go on. If one of them passes, QtTest reports an unexpected pass.
    if (!dark && knownLightShortfalls.contains(QLatin1String(p.what)))
        QEXPECT_FAIL("", "the light theme's brand colours are kept as they are", Continue);
    // The message gives the ratio to two decimals, the floor, and both colours' names.
    QVERIFY2(r >= p.minimum, qPrintable(QStringLiteral("%1 : 1 (needs %2 : 1) for %3 on %4")
                                            .arg(r, 0, 'f', 2)
                                            .arg(p.minimum)
                                            .arg(p.foreground(look).name(), bg.name())));
}

void TestContrast::darkHalo_standsOutOnEveryDarkGround()
{
    const AppPalette d = AppPalette::dark();
    // The character's halo must reach the mark floor on each of the three dark grounds a screen
    // can draw it on.
    for (const QColor &ground : {d.background, d.surface, d.surfaceMuted})
        QVERIFY2(Contrast::ratio(DarkColors::characterHalo, ground) >= Contrast::markMinimum,
                 qPrintable(ground.name()));
}

// No window is created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
