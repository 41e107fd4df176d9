// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "presentation/common/pixelcharacter.h"
#include "presentation/common/spriteanimation.h"
#include "presentation/theme/appfonts.h"
#include "presentation/theme/apppalette.h"
#include "presentation/theme/apptheme.h"
#include "presentation/theme/theme.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace nubo::preview {

namespace {

// The space around every cell and between rows.
constexpr int gap = 8;
constexpr int labelWidth = 120;

// With a 96 px cell and, say, 6 frames at most, each half is 120 + 6 × 104 + 8 = 752 px wide, so
// the sheet is 1504 px wide.
int contactSheet(const QString &out, int cell)
{
    // Fonts must be installed before the labels are drawn with AppTheme fonts.
    nubo::AppFonts::install();
    int maxFrames = 0;
    // The longest animation sets the column count, so both halves have the same width and shorter
    // rows leave empty space.
    for (int i = 0; i < nubo::SpriteAnimations::count; ++i)
        maxFrames = std::max(maxFrames, nubo::SpriteAnimations::sheet(nubo::SpriteAnimations::at(i)).frameCount);

    const int half = labelWidth + maxFrames * (cell + gap) + gap;
    const int rowH = cell + gap;
    // Two halves side by side, one row of cell + gap per animation plus a top gap.
    QImage image(half * 2, gap + nubo::SpriteAnimations::count * rowH, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // The left half is drawn in the light palette, the right in the dark one.
    const nubo::AppPalette themes[] = {nubo::AppPalette::light(), nubo::AppPalette::dark()};
    for (int t = 0; t < 2; ++t) {
        const nubo::AppPalette &pal = themes[t];
        const int x0 = t * half;
        p.fillRect(x0, 0, half, image.height(), pal.surface);
        for (int i = 0; i < nubo::SpriteAnimations::count; ++i) {
            const auto animation = nubo::SpriteAnimations::at(i);
            const auto &sheet = nubo::SpriteAnimations::sheet(animation);
            const int y = gap + i * rowH;
            p.setPen(pal.textMuted);
            p.setFont(nubo::AppTheme::font(13, QFont::DemiBold));
            p.drawText(QRect(x0 + gap, y, labelWidth - gap, cell), Qt::AlignVCenter | Qt::TextWordWrap,
                       nubo::SpriteAnimations::name(animation));

            // A fresh character for each row and theme; advance() after each paint steps it on by
            // one frame for the next cell.
            nubo::PixelCharacter character;
            character.setAnimation(animation);
            character.setSide(cell);
            // Outside a QML engine the halo does not follow Theme by itself.
            if (t == 1)
                character.setHalo(nubo::DarkColors::characterHalo);
            for (int f = 0; f < sheet.frameCount; ++f) {
                const int x = x0 + labelWidth + f * (cell + gap);
                p.fillRect(x, y, cell, cell, pal.surfaceMuted);
                // Save and restore keep each translate from adding onto the next cell's.
                p.save();
                p.translate(x, y);
                character.paint(&p);
                p.restore();
                character.advance();
            }
        }
    }
    // The painter must end before the image is saved.
    p.end();
    if (!image.save(out)) {
        std::fprintf(stderr, "nubo_preview: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

// Every animation, frame by frame, on the light and the dark theme.
int contactSheet(const QStringList &arguments)
{
    Arguments args({QStringLiteral("out.png")});
    args.value(QStringLiteral("size"), QStringLiteral("px"), QStringLiteral("the side of a frame"),
               QStringLiteral("96"));
    if (!args.parse(arguments))
        return 2;
    const int size = args.get(QStringLiteral("size")).toInt();
    // A size of 0, below 0 or non-numeric falls back to 96.
    return contactSheet(args.out(), size > 0 ? size : 96);
}

} // namespace nubo::preview
