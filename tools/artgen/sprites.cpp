// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sprites.h"

#include "fx.h"
#include "nubo.h"

#include <cmath>
#include <functional>
#include <map>

namespace nubo::art {

namespace {

using Frame = std::function<void(Canvas &, int f, int w)>;

// Shorthand for building the hand offsets used throughout the animations.
QPointF P(double x, double y)
{
    return QPointF(x, y);
}

// Six colours; celebrating picks each piece's colour by its index modulo 6.
const QColor confettiColors[] = {ink::amber, ink::coral, ink::water, ink::green, ink::purple, ink::yellow};

// The lid is 12 × 4 starting at row top, and the wider 16 × 2 base sits directly below it. All
// three rects are outlined together as one shape.
void laptop(Canvas &c, int cx, int top)
{
    outlinedShape(c, [&](Canvas &l) {
        l.rect(cx - 6, top, 12, 4, ink::steel);
        l.rect(cx - 1, top + 1, 2, 1, ink::body); // the lid's little cloud
        l.rect(cx - 8, top + 4, 16, 2, ink::steelDark);
    });
}

// Both hands are removed from the pose and drawn after the laptop as small ellipses, so they sit
// over the keys. Example: feetY 28 gives cy 20, so the laptop's top is row 24 and the keys are at
// row 28. The left hand is up on frame 0 and the right on frame 2. Sparkles are on the left for
// frames 0–1 and on the right for frames 2–3.
void typing(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = w / 2;
    p.feetY = 28;
    p.eyes = Eyes::down;
    p.mouth = Mouth::flat;
    p.leftHand.reset();
    p.rightHand.reset();
    drawNubo(c, p);
    const int top = p.cy() + 4;
    laptop(c, p.cx, top);
    // Hands on the keys, taking turns.
    const int leftUp = (f == 0) ? 1 : 0;
    const int rightUp = (f == 2) ? 1 : 0;
    outlinedShape(c, [&](Canvas &l) {
        l.ellipse(p.cx - 4, top + 4 - leftUp, 1.7, 1.3, ink::body);
        l.ellipse(p.cx + 4, top + 4 - rightUp, 1.7, 1.3, ink::body);
    });
    if (f == 0 || f == 1)
        fx::sparkle(c, p.cx - 7, top + 1, ink::amber);
    if (f == 2 || f == 3)
        fx::sparkle(c, p.cx + 7, top + 1, ink::amber);
}

// The frame index is used directly as the squash, so each later frame is wider and one row lower.
void idle(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.squash = f;
    drawNubo(c, p);
}

// The cushion is drawn before Nubo so his body covers its top. The feet are turned off because he
// is seated. Only frame 0 has open eyes.
void seatedBlink(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = w / 2;
    p.feetY = 28;
    p.feet = false;
    p.eyes = f == 0 ? Eyes::open : Eyes::closed;
    p.leftHand = P(-7, 4);
    p.rightHand = P(7, 4);
    outlinedShape(c, [&](Canvas &l) {
        l.ellipse(p.cx, 28.5, 11, 3, ink::amber);
        l.rect(p.cx - 10, 29, 20, 2, ink::amberDark);
    });
    drawNubo(c, p);
}

// All four tables have six entries, so f must be 0–5. The arms rise to y -7 and -8 on frames 2–3,
// which switches drawNubo to the raised shoulder. The y -1 on frames 1 and 4 still uses the low
// one. On the peak frames, squash -1 makes the body a row taller (cy 21 instead of 22).
void yawn(Canvas &c, int f, int w)
{
    static const Eyes eyes[] = {Eyes::half, Eyes::closed, Eyes::sleepy, Eyes::sleepy, Eyes::closed, Eyes::half};
    static const Mouth mouths[] = {Mouth::flat, Mouth::small, Mouth::yawn, Mouth::yawn, Mouth::small, Mouth::flat};
    static const double armY[] = {5, -1, -7, -8, -1, 5};
    static const double armX[] = {6.5, 8.5, 10, 10, 8.5, 6.5};
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.squash = (f == 2 || f == 3) ? -1 : 0;
    p.eyes = eyes[f];
    p.mouth = mouths[f];
    p.cheeks = false;
    p.leftHand = P(-armX[f], armY[f]);
    p.rightHand = P(armX[f], armY[f]);
    drawNubo(c, p);
    if (f == 3 || f == 4)
        c.px(p.cx - 5, p.cy() + 1, ink::sky); // a tear
}

// Only the right hand waves, following six-entry tables, so f must be 0–5. On even frames,
// two-pixel amber marks appear three columns to each side of the hand, starting two rows above it.
// Example: w 18 and f 0 put the hand at (13, 12), so the marks are in columns 10 and 16, rows
// 10–11.
void wave(Canvas &c, int f, int w)
{
    static const double hx[] = {4, 5.5, 6.5, 5.5, 4, 5.5};
    static const double hy[] = {-10, -9.5, -8.5, -9.5, -10, -9.5};
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.eyes = Eyes::happy;
    p.mouth = Mouth::grin;
    p.rightHand = P(hx[f], hy[f]);
    drawNubo(c, p);
    const int x = int(p.cx + hx[f]);
    const int y = int(p.cy() + hy[f]);
    if (f % 2 == 0) {
        c.px(x - 3, y - 2, ink::amber);
        c.px(x - 3, y - 1, ink::amber);
        c.px(x + 3, y - 2, ink::amber);
        c.px(x + 3, y - 1, ink::amber);
    }
}

// The lift table has six entries. On odd frames, both hands move one column inward and one row up.
// The sparkles are at fixed canvas positions near the top corners, not tied to Nubo.
void cheering(Canvas &c, int f, int w)
{
    static const int lift[] = {0, 2, 4, 3, 1, 0};
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.lift = lift[f];
    p.eyes = Eyes::happy;
    p.mouth = Mouth::open;
    const double wiggle = (f % 2) ? 1 : 0;
    p.leftHand = P(-8.5 + wiggle, -7 - wiggle);
    p.rightHand = P(8.5 - wiggle, -7 - wiggle);
    drawNubo(c, p);
    if (f == 2 || f == 3) {
        fx::sparkle(c, 2, 6, ink::amber);
        fx::sparkle(c, w - 3, 8, ink::amber);
    }
}

// The lift table has eight entries. The hands alternate: the left is one row higher on odd frames,
// and the right is one row higher on even frames.
void celebrating(Canvas &c, int f, int w)
{
    static const int lift[] = {0, 1, 3, 4, 3, 1, 0, 0};
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.lift = lift[f];
    p.eyes = Eyes::happy;
    p.mouth = Mouth::grin;
    p.leftHand = P(-8.5, -7 - (f % 2));
    p.rightHand = P(8.5, -7 - ((f + 1) % 2));
    drawNubo(c, p);
    // Confetti drifting down.
    for (int i = 0; i < 14; ++i) {
        const int x = (i * 7 + 3) % w;
        const int y = (i * 11 + f * 3) % 26;
        const QColor &col = confettiColors[i % 6];
        // Confetti falls behind Nubo, never across the face.
        const auto piece = [&](int px, int py) {
            if (!c.filled(px, py))
                c.px(px, py, col);
        };
        piece(x, y);
        if (i % 3 == 0)
            piece(x + 1, y);
        else if (i % 3 == 1)
            piece(x, y + 1);
    }
}

// The slump builds over the frames. Squash starts at frame 1, and the eyes drop an extra row from
// frame 2. A sweat drop shows on frames 1–2. From frame 3, a sigh puff rises one row and moves one
// column right per frame, growing by half a pixel each time.
void disappointed(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.squash = f >= 1 ? 1 : 0;
    p.eyes = Eyes::down;
    p.lookY = f >= 2 ? 1 : 0;
    p.brows = Brows::worried;
    p.mouth = Mouth::frown;
    p.cheeks = false;
    p.leftHand = P(-6, 6);
    p.rightHand = P(6, 6);
    drawNubo(c, p);
    // A sigh.
    if (f >= 3) {
        const int s = f - 3;
        outlinedShape(c, [&](Canvas &l) { l.disc(p.cx + 5 + s, p.cy() - 9 - s, 1.4 + s * 0.5, ink::shade); });
    }
    if (f == 1 || f == 2)
        fx::drop(c, p.cx + 6, p.cy() - 7, ink::sky);
}

// Nubo is moved three columns left of centre to leave room for the curling right hand. That hand
// is drawn in front of the body. The tables have six entries. The marks sit three columns right of
// the hand on frames 1–4.
void beckon(Canvas &c, int f, int w)
{
    static const double hx[] = {11, 10, 8.5, 8, 9.5, 11};
    static const double hy[] = {0, -1, -2, -2, -1, 0};
    Pose p;
    p.cx = w / 2 - 3;
    p.feetY = 30;
    p.lookX = 1;
    p.eyes = f >= 2 && f <= 3 ? Eyes::wink : Eyes::open;
    p.mouth = Mouth::smile;
    p.rightHand = P(hx[f], hy[f]);
    p.rightFront = true;
    drawNubo(c, p);
    // "Come here" marks beside the curling hand.
    const int x = int(p.cx + hx[f]) + 3;
    const int y = int(p.cy() + hy[f]);
    if (f >= 1 && f <= 4) {
        c.px(x, y - 2, ink::amber);
        c.px(x + 1, y - 1, ink::amber);
        c.px(x + 1, y, ink::amber);
        c.px(x, y + 1, ink::amber);
    }
}

// The right hand is drawn as a separate fist block beside the body. The rise table lowers it from
// cy + 4 to cy by frame 2. The thumb, a 2 × 4 bar above the fist, appears from frame 1.
void thumbsUp(Canvas &c, int f, int w)
{
    static const int rise[] = {4, 2, 0, 0, 0, 0};
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.lookX = -1;
    p.eyes = f >= 3 && f <= 4 ? Eyes::wink : Eyes::happy;
    p.mouth = Mouth::grin;
    p.rightHand.reset();
    drawNubo(c, p);
    const int cy = p.cy();
    // A fist held up at the side, thumb up.
    const int x = p.cx + 4;
    const int y = cy + rise[f];
    outlinedShape(c, [&](Canvas &l) {
        l.rect(x - 1, y, 5, 4, ink::body);
        if (f >= 1)
            l.rect(x - 1, y - 4, 2, 4, ink::body);
    });
    // Curled fingers.
    c.rect(x + 1, y + 1, 3, 1, ink::lid);
    c.rect(x + 1, y + 2, 3, 1, ink::shade);
    if (f == 2 || f == 4)
        fx::sparkle(c, x - 3, y - 5, ink::amber, true);
}

// Nubo stands at column 10 whatever the width. Lift toggles every three frames: frames 0–2 are on
// the ground and 3–5 are one row up. The round sign sits eleven columns from the right edge. Its
// radius grows by one on frames where f % 3 is 1.
void paused(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = 10;
    p.feetY = 30;
    p.lift = (f / 3) % 2;
    p.eyes = Eyes::closed;
    p.mouth = Mouth::smile;
    drawNubo(c, p);
    // A pause sign that breathes.
    const int big = (f % 3 == 1) ? 1 : 0;
    const int x = w - 11;
    const int y = 6;
    outlinedShape(c, [&](Canvas &l) { l.disc(x + 4.5, y + 4.5, 4.5 + big, ink::body); });
    c.rect(x + 2, y + 2, 2, 5, ink::amber);
    c.rect(x + 5, y + 2, 2, 5, ink::amber);
    (void)w;
}

// The left hand is brought to the box and drawn in front of the body. The right hand is removed so
// it can be drawn later with the food. The face runs through a sequence: eyes down on frames 0–1,
// happy on frame 6, mouth open on frame 4, and chewing on frames 5 and 7.
void lunchbox(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = 9;
    p.feetY = 30;
    p.eyes = f <= 1 ? Eyes::down : (f == 6 ? Eyes::happy : Eyes::open);
    p.mouth = f == 4 ? Mouth::open : (f == 5 || f == 7) ? Mouth::chew : Mouth::smile;
    p.rightHand.reset();
    p.leftHand = P(2, 6);
    p.leftFront = true;
    const int cy = p.cy();
    drawNubo(c, p);
    const int bx = p.cx + 4;
    const int by = cy + 3;
    outlinedShape(c, [&](Canvas &l) {
        l.rect(bx, by, 9, 5, ink::coral);
        l.rect(bx, by + 1, 9, 1, ink::red);
        if (f >= 2) {
            l.rect(bx + 1, by - 1, 7, 1, ink::yellow); // food peeking out
            l.px(bx + 2, by - 1, ink::green);
            l.px(bx + 5, by - 1, ink::green);
        }
    });
    // Before frame 2 the box is closed and shows a handle. From frame 2 its lid stands up at the
    // right edge and the food shows.
    if (f < 2) {
        outlinedShape(c, [&](Canvas &l) { l.rect(bx + 3, by - 2, 3, 1, ink::red); }); // handle
    } else {
        outlinedShape(c, [&](Canvas &l) { l.rect(bx + 8, by - 6, 2, 6, ink::coral); }); // lid open
    }
    // A rice ball on its way to the mouth and back.
    if (f >= 3 && f <= 5) {
        const int ox = f == 3 ? bx + 2 : p.cx + 1;
        const int oy = f == 3 ? by - 4 : cy + 1;
        outlinedShape(c, [&](Canvas &l) {
            l.rect(ox, oy, 3, 3, ink::body);
            l.px(ox - 1, oy + 2, ink::body);
            l.px(ox + 3, oy + 2, ink::body);
            l.px(ox + 1, oy - 1, ink::body);
            l.rect(ox, oy + 2, 3, 1, ink::navy);
        });
        if (f != 3)
            outlinedShape(c, [&](Canvas &l) { drawArm(l, P(p.cx + 5.5, cy + 2.5), P(ox + 2.5, oy + 3)); });
    }
    if (f == 6)
        fx::sparkle(c, p.cx - 7, cy - 6, ink::amber);
    (void)w;
}

// Squash alternates between 1 and 2 every two frames, making a slow breath. The pillow is drawn
// first so the body overlaps it. The blanket is drawn after Nubo and covers everything from four
// rows below his centre, with a yellow dot every three columns.
void sleeping(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = 13;
    p.feetY = 31;
    p.squash = (f / 2) % 2 ? 2 : 1;
    p.feet = false;
    p.eyes = Eyes::sleepy;
    p.mouth = Mouth::small;
    p.leftHand.reset();
    p.rightHand.reset();
    outlinedShape(c, [&](Canvas &l) { l.ellipse(p.cx - 9, 28.5, 5, 2.5, ink::sky); }); // pillow
    drawNubo(c, p);
    // A blanket up to the chin.
    outlinedShape(c, [&](Canvas &l) {
        l.rect(p.cx - 9, p.cy() + 4, 19, 4, ink::purple);
        for (int x = p.cx - 8; x < p.cx + 10; x += 3)
            l.px(x, p.cy() + 5, ink::yellow);
    });
    // Zs rising to the right.
    const int base = p.cx + 10;
    // The three Zs run a six-step cycle, offset by two frames each. At each step a Z moves two
    // columns right and three rows up, and it grows by one from step 3. Example: f 0 and i 0 give
    // step 0, drawn at column 23, row 18 with size 4.
    for (int i = 0; i < 3; ++i) {
        const int t = (f + i * 2) % 6;
        const int size = 4 + (t >= 3 ? 1 : 0);
        fx::zee(c, base + t * 2, 18 - t * 3, size, ink::zee);
    }
    (void)w;
}

// Both default hands are removed. One arm crosses the body from cx - 5 to a fist at cx + 10. The
// watch sits four columns left of that fist. The other hand reaches from the right shoulder to
// above the watch. It is raised two more rows on odd frames and touches on even frames, when the
// marks appear.
void wristTap(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = 11;
    p.feetY = 30;
    p.lookX = 1;
    p.lookY = 1;
    p.eyes = Eyes::open;
    p.brows = Brows::angry;
    p.mouth = Mouth::flat;
    p.cheeks = false;
    p.leftHand.reset();
    p.rightHand.reset();
    drawNubo(c, p);
    const int cy = p.cy();
    // One arm held across, the watch on its wrist; the other hand taps it.
    const QPointF fist(p.cx + 10, cy + 5);
    outlinedShape(c, [&](Canvas &l) { drawArm(l, P(p.cx - 5, cy + 5), fist); });
    const int wx = int(fist.x()) - 4;
    const int wy = int(fist.y()) - 1;
    outlinedShape(c, [&](Canvas &l) { l.rect(wx, wy, 3, 3, ink::amber); });
    c.px(wx + 1, wy + 1, ink::body);
    const int tap = (f % 2 == 0) ? 0 : 2;
    outlinedShape(c, [&](Canvas &l) { drawArm(l, P(p.cx + 5.5, cy + 1), P(wx + 1.5, wy - 2.5 - tap)); });
    if (f % 2 == 0) {
        c.px(wx - 2, wy - 3, ink::amber);
        c.px(wx + 4, wy - 3, ink::amber);
    }
    // A little clock for the impatient thought.
    const int kx = w - 6;
    const int ky = 6;
    outlinedShape(c, [&](Canvas &l) { l.disc(kx + 0.5, ky + 0.5, 3.8, ink::body); });
    c.px(kx, ky, ink::navy);
    c.px(kx, ky - 1, ink::navy);
    c.px(kx, ky - 2, ink::navy);
    const int hand = f % 4;
    static const int hx[] = {1, 2, 1, -1};
    static const int hy[] = {0, 1, 2, 1};
    c.px(kx + hx[hand], ky + hy[hand], ink::coral);
}

// The tables have six entries, so f must be 0–5. On frames 2–3, at the top of the shrug, Nubo hops
// one row and glances left, then right. An outline pixel is added two rows above each hand as an
// open palm.
void shrug(Canvas &c, int f, int w)
{
    static const double hx[] = {7, 9, 10, 10, 9, 7};
    static const double hy[] = {5, 1, -2, -2, 1, 5};
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.lift = (f == 2 || f == 3) ? 1 : 0;
    p.brows = f >= 1 && f <= 4 ? Brows::raised : Brows::none;
    p.eyes = Eyes::open;
    p.lookX = f == 3 ? 1 : (f == 2 ? -1 : 0);
    p.mouth = Mouth::wavy;
    p.leftHand = P(-hx[f], hy[f]);
    p.rightHand = P(hx[f], hy[f]);
    drawNubo(c, p);
    if (f == 2 || f == 3) {
        // Open palms.
        c.px(int(p.cx - hx[f]) - 1, int(p.cy() + hy[f]) - 2, ink::outline);
        c.px(int(p.cx + hx[f]), int(p.cy() + hy[f]) - 2, ink::outline);
    }
}

// The crossed arms are two separate outlined layers drawn after the body, so the second arm's
// outline crosses over the first. The storm cloud shifts one column on odd frames. It flashes
// lightning on frames 2–3 and shows alternating rain drops on the other frames.
void grumpy(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.eyes = Eyes::open;
    p.brows = Brows::angry;
    p.mouth = Mouth::frown;
    p.cheeks = false;
    p.leftHand.reset();
    p.rightHand.reset();
    drawNubo(c, p);
    const int cy = p.cy();
    // Arms crossed.
    outlinedShape(c, [&](Canvas &l) { drawArm(l, P(p.cx - 5.5, cy + 3), P(p.cx + 3, cy + 5)); });
    outlinedShape(c, [&](Canvas &l) { drawArm(l, P(p.cx + 5.5, cy + 3.5), P(p.cx - 3, cy + 5.5)); });
    // A little storm cloud.
    const int sx = p.cx + (f % 2 ? 1 : 0) - 1;
    outlinedShape(c, [&](Canvas &l) {
        l.ellipse(sx, 5, 5, 2.2, ink::steelDark);
        l.disc(sx - 2, 3.5, 2, ink::steelDark);
        l.disc(sx + 1.5, 3, 2.3, ink::steelDark);
    });
    if (f == 2 || f == 3) {
        c.px(sx, 8, ink::yellow);
        c.px(sx - 1, 9, ink::yellow);
        c.px(sx, 9, ink::yellow);
        c.px(sx - 1, 10, ink::yellow);
    } else {
        c.px(sx - 3, 8 + f % 2, ink::sky);
        c.px(sx + 2, 9 - f % 2, ink::sky);
    }
}

// The thought builds up over the frames: a dot from frame 1, a 2 × 2 dot from frame 2, and a
// bubble near the right edge from frame 3. On frames 3–4 the bubble holds f - 2 dots, three
// columns apart.
void thinking(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = 10;
    p.feetY = 30;
    p.eyes = Eyes::up;
    p.lookX = 1;
    p.mouth = f % 2 ? Mouth::wavy : Mouth::flat;
    p.rightHand.reset();
    drawNubo(c, p);
    const int cy = p.cy();
    // Hand on the chin.
    outlinedShape(c, [&](Canvas &l) { drawArm(l, P(p.cx + 5.5, cy + 4), P(p.cx + 3, cy + 5)); });
    // The thought, growing.
    if (f >= 1)
        c.px(p.cx + 8, cy - 8, ink::zee);
    if (f >= 2)
        c.rect(p.cx + 10, cy - 11, 2, 2, ink::zee);
    if (f >= 3) {
        const int bx = w - 11;
        outlinedShape(c, [&](Canvas &l) {
            l.ellipse(bx + 5, 6, 6, 4, ink::body);
            l.disc(bx + 2, 4, 2.5, ink::body);
            l.disc(bx + 7, 3.5, 2.8, ink::body);
        });
        if (f == 5) {
            // On frame 5 the dots are replaced by a small bitmap drawn through grid, where '#'
            // cells take navy and '.' cells are left alone.
            c.grid(bx + 4, 3, {"##.", "..#", ".#.", "...", ".#."}, {{'#', ink::navy}});
        } else {
            for (int i = 0; i <= f - 3; ++i)
                c.px(bx + 2 + i * 3, 6, ink::navy);
        }
    }
}

// The handle is made of three rects to the right of the cup. The coffee's top row is drawn only
// when tilt is exactly 0.
void mug(Canvas &l, int x, int y, double tilt)
{
    l.rect(x, y, 5, 6, ink::amber);
    l.rect(x, y + 4, 5, 2, ink::amberDark);
    l.rect(x + 5, y + 1, 2, 1, ink::amber);
    l.rect(x + 6, y + 1, 1, 3, ink::amber);
    l.rect(x + 5, y + 3, 2, 1, ink::amber);
    if (tilt == 0)
        l.rect(x, y, 5, 1, ink::coffee);
}

// The mug moves through eight-entry tables, so f must be 0–7. The arm is stamped before the mug,
// so the mug overlaps the hand. While the mug is low (frames 0–1 and 6–7) it steams from two
// plumes. While it is raised it steams from a single plume at its far side.
void coffee(Canvas &c, int f, int w)
{
    // Where the mug is: at the chest, raised, at the mouth, back down.
    static const int my[] = {3, 3, 0, -2, -2, -2, 1, 3};
    static const int mx[] = {5, 5, 3, 1, 1, 1, 3, 5};
    Pose p;
    p.cx = 11;
    p.feetY = 30;
    p.eyes = (f >= 3 && f <= 5) ? Eyes::closed : (f == 7 ? Eyes::happy : Eyes::open);
    p.mouth = f == 6 ? Mouth::small : Mouth::smile;
    p.rightHand.reset();
    drawNubo(c, p);
    const int cy = p.cy();
    const int x = p.cx + mx[f];
    const int y = cy + my[f];
    // The hand holds the mug from behind.
    outlinedShape(c, [&](Canvas &l) { drawArm(l, P(p.cx + 5.5, cy + 3), P(x + 5, y + 3)); });
    outlinedShape(c, [&](Canvas &l) { mug(l, x, y, 0); });
    // Steam.
    if (f <= 1 || f >= 6) {
        fx::steam(c, x + 1, y - 2, f, ink::steelDark);
        fx::steam(c, x + 3, y - 3, f + 2, ink::steelDark);
    } else {
        fx::steam(c, x + 4, y - 2, f, ink::steelDark);
    }
    if (f == 7) {
        fx::sparkle(c, w - 4, cy - 6, ink::amber);
    }
}

// The glass follows eight-entry tables. The water level drops from 4 to 1 over frames 3–5 while
// the eyes are closed. The glint is drawn directly after the outlined glass, so it stays
// unoutlined.
void water(Canvas &c, int f, int w)
{
    static const int gy[] = {3, 1, -1, -2, -2, -2, 1, 3};
    static const int gx[] = {5, 4, 2, 1, 1, 1, 4, 5};
    static const int level[] = {4, 4, 4, 3, 2, 1, 1, 1};
    Pose p;
    p.cx = 10;
    p.feetY = 30;
    p.eyes = (f >= 3 && f <= 5) ? Eyes::closed : (f == 7 ? Eyes::happy : Eyes::open);
    p.mouth = f == 7 ? Mouth::grin : Mouth::smile;
    p.rightHand.reset();
    drawNubo(c, p);
    const int cy = p.cy();
    const int x = p.cx + gx[f];
    const int y = cy + gy[f];
    outlinedShape(c, [&](Canvas &l) { drawArm(l, P(p.cx + 5.5, cy + 3), P(x + 3, y + 4)); });
    outlinedShape(c, [&](Canvas &l) {
        l.rect(x, y, 4, 6, ink::sky.lighter(112));
        l.rect(x, y + 6 - level[f], 4, level[f], ink::water);
    });
    c.px(x, y + 1, ink::body); // glint
    if (f == 7)
        fx::drop(c, w - 4, cy - 7, ink::water);
    if (f == 6)
        fx::sparkle(c, w - 4, cy - 6, ink::water);
}

// On frames 1–3, a sweat drop slides down one row per frame. The battery sits eleven columns from
// the right edge. Its single red bar shows only on even frames, so it blinks.
void tired(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = 10;
    p.feetY = 30;
    p.squash = 1;
    p.eyes = Eyes::half;
    p.lookX = (f == 2 || f == 3) ? -1 : 0;
    p.brows = Brows::worried;
    p.mouth = Mouth::wavy;
    p.cheeks = false;
    p.leftHand = P(-6.5, 6);
    p.rightHand = P(6.5, 6);
    drawNubo(c, p);
    if (f >= 1 && f <= 3)
        fx::drop(c, p.cx + 7, p.cy() - 6 + f, ink::sky);
    // A battery running low.
    const int bx = w - 11;
    const int by = 10;
    outlinedShape(c, [&](Canvas &l) {
        l.rect(bx, by, 8, 5, ink::body);
        l.rect(bx + 8, by + 1, 1, 3, ink::body);
    });
    if (f % 2 == 0)
        c.rect(bx + 1, by + 1, 2, 3, ink::red);
}

void modeEasy(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = 11;
    p.feetY = 30;
    p.lift = f % 2;
    p.eyes = Eyes::closed;
    p.mouth = Mouth::smile;
    p.leftHand = P(-8.5, 3);
    p.rightHand = P(8.5, 3);
    // A hammock under Nubo.
    outlinedShape(c, [&](Canvas &l) {
        for (int x = 1; x < w - 8; ++x) {
            const double t = double(x - 1) / (w - 10);
            const int y = int(25 + 5 * std::sin(t * 3.14159));
            l.rect(x, y, 1, 2, ink::sand);
        }
    });
    drawNubo(c, p);
    // Notes floating away.
    for (int i = 0; i < 2; ++i) {
        const int t = (f + i * 2) % 4;
        const int nx = w - 7 + i * 3 - (t % 2);
        const int ny = 14 - t * 2 - i * 4;
        c.rect(nx, ny, 1, 4, ink::green);
        c.rect(nx + 1, ny, 1, 1, ink::green);
        c.rect(nx - 1, ny + 3, 2, 2, ink::green);
    }
}

// The hands are set in front of the body. They are then drawn again as discs after the hourglass
// so they grip its sides.
void modeMedium(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.eyes = Eyes::down;
    p.mouth = Mouth::flat;
    p.leftHand = P(-4, 5);
    p.rightHand = P(4, 5);
    p.leftFront = true;
    p.rightFront = true;
    drawNubo(c, p);
    const int cy = p.cy();
    // An hourglass running.
    const int hx = p.cx - 3;
    const int hy = cy + 1;
    outlinedShape(c, [&](Canvas &l) {
        l.rect(hx, hy, 6, 1, ink::brown);
        l.rect(hx, hy + 7, 6, 1, ink::brown);
        l.rect(hx + 1, hy + 1, 4, 2, ink::sky.lighter(115));
        l.rect(hx + 2, hy + 3, 2, 2, ink::sky.lighter(115));
        l.rect(hx + 1, hy + 5, 4, 2, ink::sky.lighter(115));
    });
    // The upper bulb holds 3 - f rows of sand and is empty from frame 3. The lower pile grows to
    // at most two rows. Example: f 1 gives two rows above the neck (hy + 1 to hy + 2) and two rows
    // below (hy + 5 to hy + 6).
    const int top = 3 - f;
    if (top > 0)
        c.rect(hx + 1, hy + 3 - top, 4, top, ink::amber);
    c.px(hx + 2, hy + 4, ink::amber);
    c.rect(hx + 1, hy + 7 - std::min(f + 1, 2), 4, std::min(f + 1, 2), ink::amber);
    outlinedShape(c, [&](Canvas &l) {
        l.disc(p.cx - 4, cy + 5, 1.6, ink::body);
        l.disc(p.cx + 4, cy + 5, 1.6, ink::body);
    });
}

void modeHard(Canvas &c, int f, int w)
{
    Pose p;
    p.cx = w / 2;
    p.feetY = 30;
    p.eyes = Eyes::open;
    p.brows = Brows::angry;
    p.mouth = Mouth::grin;
    const double pump = f % 2 ? 1 : 0;
    p.leftHand = P(-8, -4 - pump);
    p.rightHand = P(8, -4 - pump);
    drawNubo(c, p);
    const int cy = p.cy();
    // Headband with tails.
    c.tint(ink::coral,
           [&](int x, int y) { return y == cy - 4 && c.at(x, y) != ink::outline && x > p.cx - 8 && x < p.cx + 8; });
    c.px(p.cx - 7, cy - 3, ink::coral);
    c.px(p.cx - 8, cy - 2 + (f % 2), ink::coral);
    // Effort.
    if (f % 2 == 0)
        fx::drop(c, p.cx + 6, cy - 9, ink::sky);
    else
        fx::sparkle(c, p.cx - 7, cy - 9, ink::amber);
}

void streak(Canvas &c, int f, int w)
{
    const int cx = w / 2;
    // The flame repeats every ten frames. Its upper parts sway more than its base (0.5, 1 and 1.6
    // times the sway), and the side tongues follow a faster, offset wave.
    const double phase = f * 2 * 3.14159 / 10;
    const double sway = std::sin(phase) * 1.5;
    const double sway2 = std::sin(phase * 2 + 1) * 1.0;
    outlinedShape(c, [&](Canvas &l) {
        l.ellipse(cx, 23, 8, 7, ink::orange);
        l.ellipse(cx + sway * 0.5, 17, 6, 6, ink::orange);
        l.ellipse(cx + sway, 11, 3.5, 5, ink::orange);
        l.disc(cx + sway * 1.6, 6.5, 1.8, ink::orange);
        l.disc(cx - 5 + sway2, 14, 2, ink::orange);
        l.disc(cx + 5 - sway2, 15, 2, ink::orange);
    });
    // The yellow inner flame and the face are drawn directly on c, after the outlined shape, so
    // they get no outline.
    c.ellipse(cx, 24, 6, 5, ink::yellow);
    c.ellipse(cx + sway * 0.4, 19, 4, 4.5, ink::yellow);
    c.ellipse(cx + sway * 0.8, 14, 2, 3, ink::yellow);
    c.ellipse(cx, 26, 3.5, 2.5, ink::body.darker(102));
    // A determined little face.
    c.rect(cx - 3, 21, 2, 2, ink::eye);
    c.rect(cx + 1, 21, 2, 2, ink::eye);
    c.px(cx - 2, 24, ink::eye);
    c.rect(cx - 1, 25, 2, 1, ink::eye);
    c.px(cx + 1, 24, ink::eye);
    // Sparks.
    for (int i = 0; i < 3; ++i) {
        // Three sparks run a ten-step cycle, offset by three frames. Each rises two rows per step
        // from row 18 and shifts by one column with t % 3.
        const int t = (f + i * 3) % 10;
        const int x = cx - 6 + i * 6 + (t % 3) - 1;
        const int y = 18 - t * 2;
        if (y >= 0)
            c.px(x, y, i == 1 ? ink::yellow : ink::orange);
    }
}

const std::map<QString, Frame> &frames()
{
    // The map is built once on first use. Its keys are the animation names that spriteFrame looks
    // up.
    static const std::map<QString, Frame> all = {
        {"typing", typing},
        {"idle", idle},
        {"seatedBlink", seatedBlink},
        {"yawn", yawn},
        {"wave", wave},
        {"cheering", cheering},
        {"celebrating", celebrating},
        {"disappointed", disappointed},
        {"beckon", beckon},
        {"thumbsUp", thumbsUp},
        {"paused", paused},
        {"lunchbox", lunchbox},
        {"sleeping", sleeping},
        {"wristTap", wristTap},
        {"shrug", shrug},
        {"grumpy", grumpy},
        {"thinking", thinking},
        {"coffee", coffee},
        {"water", water},
        {"tired", tired},
        {"modeEasy", modeEasy},
        {"modeMedium", modeMedium},
        {"modeHard", modeHard},
        {"streak", streak},
    };
    return all;
}

} // namespace

// The portrait fits a 16 × 16 canvas. With feetY 17 the body centre is row 9, and the feet and
// hands are turned off. Expressions 0–3 pick a face, and any other value gives the sleepy one.
Canvas portrait(int expression)
{
    Canvas c(16, 16);
    Pose p;
    p.cx = 8;
    p.feetY = 17;
    p.feet = false;
    p.leftHand.reset();
    p.rightHand.reset();
    switch (expression) {
    case 0:
        p.eyes = Eyes::open;
        p.mouth = Mouth::smile;
        break;
    case 1:
        p.eyes = Eyes::happy;
        p.mouth = Mouth::open;
        break;
    case 2:
        p.eyes = Eyes::wink;
        p.mouth = Mouth::grin;
        break;
    case 3:
        p.eyes = Eyes::wide;
        p.mouth = Mouth::small;
        p.brows = Brows::raised;
        p.cheeks = false;
        break;
    default:
        p.eyes = Eyes::sleepy;
        p.mouth = Mouth::flat;
        break;
    }
    drawNubo(c, p);
    return c;
}

int spriteCanvasWidth(const QString &animation)
{
    static const std::map<QString, int> widths = {
        {"typing", 24},   {"idle", 17},        {"seatedBlink", 26},  {"yawn", 27},     {"wave", 18},
        {"cheering", 21}, {"celebrating", 21}, {"disappointed", 17}, {"beckon", 27},   {"thumbsUp", 17},
        {"paused", 30},   {"lunchbox", 25},    {"sleeping", 39},     {"wristTap", 31}, {"shrug", 23},
        {"grumpy", 17},   {"thinking", 33},    {"coffee", 34},       {"water", 27},    {"tired", 33},
        {"modeEasy", 30}, {"modeMedium", 18},  {"modeHard", 19},     {"streak", 25},
    };
    const auto it = widths.find(animation);
    // An animation missing from the table, including "portraits", gets width 32.
    return it != widths.end() ? it->second : 32;
}

Canvas spriteFrame(const QString &animation, int frame, int width, int height)
{
    // "portraits" ignores width and height and returns a 16 × 16 portrait, with the frame number
    // used as the expression.
    if (animation == QLatin1String("portraits"))
        return portrait(frame);
    Canvas c(width, height);
    const auto it = frames().find(animation);
    // An unknown animation leaves the requested canvas blank. The frame number is passed through
    // unchecked, and many animations index fixed six- or eight-entry tables with it.
    if (it != frames().end())
        it->second(c, frame, width);
    return c;
}

} // namespace nubo::art
