// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises.h"

#include "fx.h"
#include "nubo.h"

#include <algorithm>
#include <cmath>

namespace nubo::art {

namespace {

// Builds the point values for the Pose hand fields.
QPointF P(double x, double y)
{
    return {x, y};
}

// Every exercise starts from this pose: cx 16 centres him on the 32-cell grid, with his feet on
// row 30.
Pose base()
{
    Pose p;
    p.cx = 16;
    p.feetY = 30;
    return p;
}

void backExtension(Canvas &c, int f)
{
    // The frame number indexes these tables directly, so it must stay below the frame count that
    // exerciseStrips lists.
    static const int look[] = {0, -1, -2, -1};
    Pose p = base();
    p.lookY = look[f];
    // Frame 2 is the top of the movement, with eyes shut.
    p.eyes = f == 2 ? Eyes::closed : Eyes::open;
    p.mouth = f == 2 ? Mouth::small : Mouth::smile;
    // Hands on the lower back: tucked behind the body.
    p.leftHand = P(-7, 3);
    p.rightHand = P(7, 3);
    drawNubo(c, p);
}

void neckTilts(Canvas &c, int f)
{
    static const int look[] = {-1, 0, 1, 0};
    Pose p = base();
    p.lookX = look[f];
    // Moving cx with the look shifts the whole body one cell toward the tilt.
    p.cx = 16 + look[f];
    p.eyes = Eyes::happy;
    drawNubo(c, p);
}

void shoulderRolls(Canvas &c, int f)
{
    static const double hy[] = {5, 3.5, 2.5, 4};
    static const double hx[] = {6.5, 7, 6.5, 6};
    Pose p = base();
    p.leftHand = P(-hx[f], hy[f]);
    p.rightHand = P(hx[f], hy[f]);
    // He squashes on frame 2, where the hands sit highest (hy 2.5).
    p.squash = f == 2 ? 1 : 0;
    p.mouth = Mouth::small;
    drawNubo(c, p);
}

void chestOpener(Canvas &c, int f)
{
    Pose p = base();
    // Frames 1 and 2 hold the open chest; frames 0 and 3 are at rest.
    const bool open = f == 1 || f == 2;
    p.lookY = open ? -1 : 0;
    p.mouth = open ? Mouth::open : Mouth::smile;
    p.eyes = open ? Eyes::happy : Eyes::open;
    p.leftHand = P(open ? -8.5 : -7, open ? 7 : 6);
    p.rightHand = P(open ? 8.5 : 7, open ? 7 : 6);
    drawNubo(c, p);
    if (f == 2)
        fx::sparkle(c, 26, 9, ink::amber);
}

void overheadSideBend(Canvas &c, int f)
{
    static const int lean[] = {0, -2, 0, 2};
    Pose p = base();
    p.cx = 16 + lean[f];
    // The hands move half as far as the lean in the opposite direction: a lean of -2 gives offsets
    // -2 and 4.
    p.leftHand = P(-3 - lean[f] * 0.5, -11);
    p.rightHand = P(3 - lean[f] * 0.5, -11);
    p.eyes = f % 2 ? Eyes::happy : Eyes::open;
    drawNubo(c, p);
}

void forwardFold(Canvas &c, int f)
{
    static const int squash[] = {0, 2, 3, 2};
    Pose p = base();
    p.squash = squash[f];
    p.lookY = f == 0 ? 0 : 2;
    p.eyes = f == 2 ? Eyes::closed : Eyes::down;
    // The hands drop half a cell for each step of squash.
    p.leftHand = P(-5, 7 + squash[f] * 0.5);
    p.rightHand = P(5, 7 + squash[f] * 0.5);
    drawNubo(c, p);
}

void eyeBreak(Canvas &c, int f)
{
    static const Eyes eyes[] = {Eyes::open, Eyes::half, Eyes::closed, Eyes::happy};
    Pose p = base();
    p.eyes = eyes[f];
    p.lookX = f == 0 ? 1 : 0;
    p.mouth = Mouth::smile;
    drawNubo(c, p);
    if (f == 0)
        fx::sparkle(c, 28, 6, ink::sky);
}

void marching(Canvas &c, int f)
{
    // Six frames a step pair at three a second: one step a second, each knee
    // rising over two frames while the opposite arm swings forward.
    static const int left[] = {2, 3, 0, 0, 0, 0};
    static const int right[] = {0, 0, 0, 2, 3, 0};
    Pose p = base();
    p.leftStep = left[f];
    p.rightStep = right[f];
    p.eyes = Eyes::happy;
    p.mouth = Mouth::grin;
    // For frame 1, left is 3 and right is 0, so swing is 3: the left hand sits at y 7 and the
    // right at y 1.
    const double swing = (left[f] - right[f]) * 1.0;
    p.leftHand = P(-7, 4 + swing);
    p.rightHand = P(7, 4 - swing);
    // The raised foot in front of the body, outlined on its own, so the knee reads.
    const int step = std::max(left[f], right[f]);
    // Frames 2 and 5 have no raised knee, so no foot is drawn on them.
    const double footX = p.cx + (left[f] ? -3.5 : 3.5);
    drawNubo(c, p, {}, [&](Canvas &front) {
        if (step > 0)
            front.ellipse(footX, p.feetY - 0.5 - step, 2.0, 1.3, ink::shade);
    });
}

void deepBreathing(Canvas &c, int f)
{
    // One breath in thirty frames at three a second: in for four seconds, out
    // for six, as the instructions count.
    const double phase = f < 12 ? f / 12.0 : 1.0 - (f - 12) / 18.0;
    // Eased, so the turn at the top and bottom of a breath lingers.
    const double fill = 0.5 - 0.5 * std::cos(phase * M_PI);
    Pose p = base();
    // Lift is 1 once fill passes the middle, e.g. frame 8 has phase 2/3 and fill 0.75.
    p.lift = int(std::round(fill));
    p.eyes = Eyes::closed;
    // The small mouth shows while breathing out, until fill sinks to 0.2.
    p.mouth = f >= 12 && fill > 0.2 ? Mouth::small : Mouth::smile;
    // As fill goes from 0 to 1, the hands spread two cells further apart and rise six.
    p.leftHand = P(-6.5 - fill * 2, 5 - fill * 6);
    p.rightHand = P(6.5 + fill * 2, 5 - fill * 6);
    drawNubo(c, p);
    // The breath going out: a small puff drifting away from the mouth.
    if (f >= 13 && f <= 22) {
        // d runs from 0 to 4 over frames 13 to 22, each value held for two frames. At frame 17, d
        // is 2: a block at (26, 15) and a cell at (29, 13).
        const int d = (f - 13) / 2;
        c.rect(25 + d / 2, 17 - d, 2, 2, ink::sky);
        if (d >= 1)
            c.px(28 + d / 2, 15 - d, ink::sky);
    }
}

void demo(Canvas &c, int f)
{
    // One full cosine cycle every 24 frames, which is the length of the demo clip.
    const double t = f / 24.0 * 2 * M_PI;
    Pose p = base();
    // Lift rises from 0 at frame 0 to 3 at frame 12.
    p.lift = int(std::round((1 - std::cos(t)) * 1.5));
    p.eyes = Eyes::happy;
    p.mouth = Mouth::open;
    const double reach = (1 - std::cos(t)) * 0.5;
    // At frame 12, reach is 1: the hands are two cells further out and twelve cells higher.
    p.leftHand = P(-6.5 - reach * 2, 5 - reach * 12);
    p.rightHand = P(6.5 + reach * 2, 5 - reach * 12);
    drawNubo(c, p);
}

} // namespace

const std::vector<ExerciseArt> &exerciseStrips()
{
    // These frame counts bound the frame number each drawing function may be given.
    static const std::vector<ExerciseArt> all = {
        {"back_extension", 4}, {"neck_tilts", 4},         {"shoulder_rolls", 4},
        {"chest_opener", 4},   {"overhead_side_bend", 4}, {"forward_fold", 4},
        {"eye_break", 4},      {"marching", 6},           {"deep_breathing", 30},
    };
    return all;
}

const std::vector<ExerciseArt> &exerciseClips()
{
    static const std::vector<ExerciseArt> all = {{"marching", 24}, {"deep_breathing", 120}, {"demo", 24}};
    return all;
}

Canvas exerciseFrame(const QString &id, int frame)
{
    Canvas c(32, 32);
    // Any id not listed here draws the demo.
    if (id == u"back_extension")
        backExtension(c, frame);
    else if (id == u"neck_tilts")
        neckTilts(c, frame);
    else if (id == u"shoulder_rolls")
        shoulderRolls(c, frame);
    else if (id == u"chest_opener")
        chestOpener(c, frame);
    else if (id == u"overhead_side_bend")
        overheadSideBend(c, frame);
    else if (id == u"forward_fold")
        forwardFold(c, frame);
    else if (id == u"eye_break")
        eyeBreak(c, frame);
    else if (id == u"marching")
        marching(c, frame);
    else if (id == u"deep_breathing")
        deepBreathing(c, frame);
    else
        demo(c, frame);
    return c;
}

} // namespace nubo::art
