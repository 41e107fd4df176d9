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
    Q_PROPERTY(int xl MEMBER xl CONSTANT)
    Q_PROPERTY(int xxl MEMBER xxl CONSTANT)
    Q_PROPERTY(int pill MEMBER pill CONSTANT)
public:
    int xs = 3;
    int sm = 6;
    int md = 8;
    int ml = 10;
    int lg = 12;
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
};

/// Animation durations, in milliseconds.
struct DurationTokens {
    Q_GADGET
    QML_VALUE_TYPE(durationTokens)
    Q_PROPERTY(int quick MEMBER quick CONSTANT)
    Q_PROPERTY(int normal MEMBER normal CONSTANT)
    Q_PROPERTY(int slow MEMBER slow CONSTANT)
public:
    int quick = 120;
    int normal = 200;
    int slow = 400;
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
public:
    int height = 44;        // the least a pointer or finger should have to hit
    int compactHeight = 32; // title-bar and dense rows
    int icon = 22;
    int border = 1;
    int focusRing = 2;
    int narrowField = 150; // a text field for a short number and its unit
};

/// The character's tiles on the cards: side of the tile and of Nubo in it.
struct CharacterTokens {
    Q_GADGET
    QML_VALUE_TYPE(characterTokens)
    Q_PROPERTY(int small MEMBER small CONSTANT)
    Q_PROPERTY(int large MEMBER large CONSTANT)
    Q_PROPERTY(int tile MEMBER tile CONSTANT)
public:
    int small = 56; // the heads-up and water cards' tile, Nubo filling it
    int large = 120;
    int tile = 150; // the popover cards' tile, Nubo at `large` inside
};

} // namespace nubo

Q_DECLARE_METATYPE(nubo::SpaceTokens)
Q_DECLARE_METATYPE(nubo::RadiusTokens)
Q_DECLARE_METATYPE(nubo::FontSizeTokens)
Q_DECLARE_METATYPE(nubo::DurationTokens)
Q_DECLARE_METATYPE(nubo::ControlTokens)
Q_DECLARE_METATYPE(nubo::CharacterTokens)
