// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The look's named sizes, read in QML as Theme.space.md, Theme.radius.lg,
// Theme.fontSize.title, Theme.duration.normal and Theme.control.height. A screen
// takes every spacing, radius, type size and duration from here.

namespace nubo {

/// Gaps and paddings, in logical pixels.
struct SpaceTokens {
    Q_GADGET
    QML_VALUE_TYPE(spaceTokens)
    Q_PROPERTY(int xxs MEMBER xxs CONSTANT)
    Q_PROPERTY(int xs MEMBER xs CONSTANT)
    Q_PROPERTY(int sm MEMBER sm CONSTANT)
    Q_PROPERTY(int md MEMBER md CONSTANT)
    Q_PROPERTY(int ml MEMBER ml CONSTANT)
    Q_PROPERTY(int lg MEMBER lg CONSTANT)
    Q_PROPERTY(int xl MEMBER xl CONSTANT)
    Q_PROPERTY(int xxl MEMBER xxl CONSTANT)
    Q_PROPERTY(int x2 MEMBER x2 CONSTANT)
    Q_PROPERTY(int x3 MEMBER x3 CONSTANT)
    Q_PROPERTY(int x4 MEMBER x4 CONSTANT)
    Q_PROPERTY(int x5 MEMBER x5 CONSTANT)
    Q_PROPERTY(int x6 MEMBER x6 CONSTANT)
public:
    int xxs = 2;
    int xs = 4;
    int sm = 6;
    int md = 8;
    int ml = 10;
    int lg = 12;
    int xl = 14;
    int xxl = 16;
    int x2 = 18;
    int x3 = 20;
    int x4 = 24;
    int x5 = 32;
    int x6 = 48;
};

/// Corner radii.
struct RadiusTokens {
    Q_GADGET
    QML_VALUE_TYPE(radiusTokens)
    Q_PROPERTY(int xs MEMBER xs CONSTANT)
    Q_PROPERTY(int sm MEMBER sm CONSTANT)
    Q_PROPERTY(int md MEMBER md CONSTANT)
    Q_PROPERTY(int ml MEMBER ml CONSTANT)
    Q_PROPERTY(int lg MEMBER lg CONSTANT)
    Q_PROPERTY(int panel MEMBER panel CONSTANT)
    Q_PROPERTY(int xl MEMBER xl CONSTANT)
    Q_PROPERTY(int xxl MEMBER xxl CONSTANT)
    Q_PROPERTY(int pill MEMBER pill CONSTANT)
public:
    int xs = 3;
    int sm = 6;
    int md = 8;
    int ml = 10;
    int lg = 12;
    int panel = 14; // panels and choice tiles
    int xl = 16;
    int xxl = 24;
    int pill = 999;
};

/// Text sizes of the type scale, in pixels.
struct FontSizeTokens {
    Q_GADGET
    QML_VALUE_TYPE(fontSizeTokens)
    Q_PROPERTY(int tiny MEMBER tiny CONSTANT)
    Q_PROPERTY(int caption MEMBER caption CONSTANT)
    Q_PROPERTY(int button MEMBER button CONSTANT)
    Q_PROPERTY(int body MEMBER body CONSTANT)
    Q_PROPERTY(int subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(int title MEMBER title CONSTANT)
    Q_PROPERTY(int breakText MEMBER breakText CONSTANT)
    Q_PROPERTY(int heading MEMBER heading CONSTANT)
    Q_PROPERTY(int display MEMBER display CONSTANT)
    Q_PROPERTY(int clock MEMBER clock CONSTANT)
    Q_PROPERTY(int clockLarge MEMBER clockLarge CONSTANT)
    Q_PROPERTY(int displayLarge MEMBER displayLarge CONSTANT)
    Q_PROPERTY(int exerciseTitle MEMBER exerciseTitle CONSTANT)
    Q_PROPERTY(int greeting MEMBER greeting CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(int countdown MEMBER countdown CONSTANT)
    Q_PROPERTY(int fitMinimum MEMBER fitMinimum CONSTANT)
public:
    int tiny = 10;
    int caption = 12;
    int button = 13;
    int body = 14;
    int subtitle = 16;
    int title = 18;
    int breakText = 20;
    int heading = 24;
    int display = 28;
    int clock = 36;
    int clockLarge = 40;
    int displayLarge = 72;
    // The break screen's own sizes, on its 1280 × 800 design canvas.
    int exerciseTitle = 32;
    int greeting = 44;
    int count = 64;      // the last seconds before work
    int countdown = 112; // the exercise's remaining time
    int fitMinimum = 8;  // the least a text shrinks to when it must fit
};

/// Animation durations, in milliseconds.
struct DurationTokens {
    Q_GADGET
    QML_VALUE_TYPE(durationTokens)
    Q_PROPERTY(int quick MEMBER quick CONSTANT)
    Q_PROPERTY(int normal MEMBER normal CONSTANT)
    Q_PROPERTY(int slow MEMBER slow CONSTANT)
    Q_PROPERTY(int toolTipDelay MEMBER toolTipDelay CONSTANT)
    Q_PROPERTY(int toolTipTimeout MEMBER toolTipTimeout CONSTANT)
    Q_PROPERTY(int spokenRefresh MEMBER spokenRefresh CONSTANT)
public:
    int quick = 120;
    int normal = 200;
    int slow = 400;
    int toolTipDelay = 500;
    int toolTipTimeout = 4000;
    // How often a countdown's accessible name may change: a reader told of every
    // second would speak of nothing else.
    int spokenRefresh = 10000;
};

/// Sizes every control shares.
struct ControlTokens {
    Q_GADGET
    QML_VALUE_TYPE(controlTokens)
    Q_PROPERTY(int height MEMBER height CONSTANT)
    Q_PROPERTY(int compactHeight MEMBER compactHeight CONSTANT)
    Q_PROPERTY(int icon MEMBER icon CONSTANT)
    Q_PROPERTY(int border MEMBER border CONSTANT)
    Q_PROPERTY(int focusRing MEMBER focusRing CONSTANT)
    Q_PROPERTY(int narrowField MEMBER narrowField CONSTANT)
    Q_PROPERTY(int fieldWidth MEMBER fieldWidth CONSTANT)
    Q_PROPERTY(int sliderWidth MEMBER sliderWidth CONSTANT)
    Q_PROPERTY(int smallHeight MEMBER smallHeight CONSTANT)
    Q_PROPERTY(int segmentHeight MEMBER segmentHeight CONSTANT)
    Q_PROPERTY(int segmentMinWidth MEMBER segmentMinWidth CONSTANT)
    Q_PROPERTY(int switchWidth MEMBER switchWidth CONSTANT)
    Q_PROPERTY(int sliderThumb MEMBER sliderThumb CONSTANT)
    Q_PROPERTY(int sliderTrack MEMBER sliderTrack CONSTANT)
    Q_PROPERTY(int smallIcon MEMBER smallIcon CONSTANT)
    Q_PROPERTY(int menuIcon MEMBER menuIcon CONSTANT)
    Q_PROPERTY(int largeIcon MEMBER largeIcon CONSTANT)
    Q_PROPERTY(int menuWidth MEMBER menuWidth CONSTANT)
    Q_PROPERTY(int menuItemHeight MEMBER menuItemHeight CONSTANT)
    Q_PROPERTY(int windowButton MEMBER windowButton CONSTANT)
    Q_PROPERTY(int windowButtonsWidth MEMBER windowButtonsWidth CONSTANT)
public:
    int height = 44;        // the least a pointer or finger should have to hit
    int compactHeight = 32; // title-bar and dense rows
    int icon = 22;
    int border = 1;
    int focusRing = 2;
    int narrowField = 150; // a text field for a short number and its unit
    int fieldWidth = 220;  // a text field's width unless the screen sets one
    int sliderWidth = 200;
    int smallHeight = 36; // the small outlined and the text buttons
    int segmentHeight = 40;
    int segmentMinWidth = 72;
    int switchWidth = 52; // the track; its height is compactHeight
    int sliderThumb = 20;
    int sliderTrack = 4;
    int smallIcon = 16; // inline with text
    int menuIcon = 18;
    int largeIcon = 24; // on choice tiles
    int menuWidth = 182;
    int menuItemHeight = 34;
    int windowButton = 13;       // close, minimise, zoom
    int windowButtonsWidth = 84; // the title bar's space for them
};

/// The character's tiles on the cards: side of the tile and of Nubo in it.
struct CharacterTokens {
    Q_GADGET
    QML_VALUE_TYPE(characterTokens)
    Q_PROPERTY(int small MEMBER small CONSTANT)
    Q_PROPERTY(int smallFit MEMBER smallFit CONSTANT)
    Q_PROPERTY(int ring MEMBER ring CONSTANT)
    Q_PROPERTY(int large MEMBER large CONSTANT)
    Q_PROPERTY(int tile MEMBER tile CONSTANT)
    Q_PROPERTY(int media MEMBER media CONSTANT)
    Q_PROPERTY(int huge MEMBER huge CONSTANT)
public:
    int small = 56;    // the heads-up and water cards' tile, Nubo filling it
    int smallFit = 28; // art pixels of his body kept whole there: two device pixels each
    int ring = 120;    // inside the timer's ring: three device pixels per art pixel
    int large = 120;
    int tile = 150;  // the popover cards' tile, Nubo at `large` inside
    int media = 200; // standing in for an exercise's clip
    int huge = 240;  // the break screen's moments
};

/// Fixed layout sizes of particular screens.
struct LayoutTokens {
    Q_GADGET
    QML_VALUE_TYPE(layoutTokens)
    Q_PROPERTY(int popoverColumn MEMBER popoverColumn CONSTANT)
    Q_PROPERTY(int breakBoxWidth MEMBER breakBoxWidth CONSTANT)
    Q_PROPERTY(int breakBoxHeight MEMBER breakBoxHeight CONSTANT)
    Q_PROPERTY(int breakSideInset MEMBER breakSideInset CONSTANT)
    Q_PROPERTY(int breakTopInset MEMBER breakTopInset CONSTANT)
    Q_PROPERTY(int breakBottomInset MEMBER breakBottomInset CONSTANT)
    Q_PROPERTY(int mediaWidth MEMBER mediaWidth CONSTANT)
    Q_PROPERTY(int mediaHeight MEMBER mediaHeight CONSTANT)
    Q_PROPERTY(int lockedCardWidth MEMBER lockedCardWidth CONSTANT)
    Q_PROPERTY(int countdownArea MEMBER countdownArea CONSTANT)
    Q_PROPERTY(int ground MEMBER ground CONSTANT)
    Q_PROPERTY(int cloud MEMBER cloud CONSTANT)
    Q_PROPERTY(int cloudLarge MEMBER cloudLarge CONSTANT)
    Q_PROPERTY(int confetti MEMBER confetti CONSTANT)
    Q_PROPERTY(int dialogWidth MEMBER dialogWidth CONSTANT)
public:
    int popoverColumn = 320; // the timer's column, scaled down in a smaller window
    // The break screen, on its 1280 × 800 design canvas.
    int breakBoxWidth = 1120;
    int breakBoxHeight = 600;
    int breakSideInset = 40;
    int breakTopInset = 24;
    int breakBottomInset = 56;
    int mediaWidth = 640;
    int mediaHeight = 400;
    int lockedCardWidth = 238;
    int countdownArea = 76;
    int ground = 36;
    int cloud = 120;
    int cloudLarge = 150;
    int confetti = 12;
    int dialogWidth = 460; // a dialog over a window, at most
};

} // namespace nubo

Q_DECLARE_METATYPE(nubo::SpaceTokens)
Q_DECLARE_METATYPE(nubo::RadiusTokens)
Q_DECLARE_METATYPE(nubo::FontSizeTokens)
Q_DECLARE_METATYPE(nubo::DurationTokens)
Q_DECLARE_METATYPE(nubo::ControlTokens)
Q_DECLARE_METATYPE(nubo::CharacterTokens)
Q_DECLARE_METATYPE(nubo::LayoutTokens)
