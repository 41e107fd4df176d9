// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nubo.h"

namespace nubo::art {

namespace {

// The probe that note() reports to. The constructor sets it and the destructor resets it to null,
// so only the most recently constructed probe receives anchors.
AnchorProbe *activeProbe = nullptr;

// The body is one wide ellipse plus three discs along its top for the cloud bumps. Squash widens
// the base ellipse by s and flattens it by 0.3·s, and it spreads the bumps outward and down. cy()
// already adds squash, so the whole body also sits lower. Example: feetY 30, lift 0, squash 1
// gives cy 23, a base ellipse of radii 8 × 4.9 centred on row 25, and shading from row 27.
void drawBody(Canvas &c, const Pose &p)
{
    const double cx = p.cx;
    const double cy = p.cy();
    const double s = p.squash;
    c.ellipse(cx, cy + 2, 7.0 + s, 5.2 - s * 0.3, ink::body);
    c.disc(cx - 4.0 - s * 0.5, cy - 1.4 + s * 0.5, 3.1, ink::body);
    c.disc(cx + 0.3, cy - 3.4 + s * 0.6, 4.0, ink::body);
    c.disc(cx + 4.3 + s * 0.5, cy - 1.0 + s * 0.5, 2.8, ink::body);
    // Shade the underside.
    const int shadeFrom = int(cy) + 4;
    // The predicate selects every row from four rows below the centre downward, so the shade
    // colour covers the bottom of the body drawn above.
    c.tint(ink::shade, [&](int, int y) { return y >= shadeFrom; });
    // Feet are drawn after the shading pass, in the shade colour. They follow lift, so they leave
    // the ground in jumps, but they ignore squash.
    if (p.feet) {
        // The feet are centred half a row above feetY. Each foot is then raised by its own step,
        // while the body stays where it is.
        const double fy = p.feetY - p.lift - 0.5;
        c.ellipse(cx - 3, fy - p.leftStep, 1.8, 1.2, ink::shade);
        c.ellipse(cx + 3, fy - p.rightStep, 1.8, 1.2, ink::shade);
    }
}

// Draws one eye two columns wide with its left column at x, around row y. The flag mirrors the
// one-pixel details: the shine, and the sleepy eye's outer corner. open, down and up share one
// shape, because drawFace applies the gaze by moving y. wink draws nothing here, since drawFace
// builds a wink from two other eye kinds.
void eye(Canvas &c, int x, int y, Eyes e, bool left)
{
    switch (e) {
    case Eyes::open:
    case Eyes::down:
    case Eyes::up: c.rect(x, y - 1, 2, 3, ink::eye); break;
    case Eyes::wide:
        c.rect(x, y - 2, 2, 4, ink::eye);
        c.px(x + (left ? 1 : 0), y - 2, ink::shine);
        break;
    case Eyes::closed: c.rect(x, y + 1, 2, 1, ink::eye); break;
    case Eyes::sleepy:
        c.px(left ? x - 1 : x + 2, y + 1, ink::eye);
        c.rect(x, y + 1, 2, 1, ink::eye);
        break;
    case Eyes::happy:
        c.px(x - 1, y + 1, ink::eye);
        c.rect(x, y, 2, 1, ink::eye);
        c.px(x + 2, y + 1, ink::eye);
        break;
    case Eyes::half:
        c.rect(x, y, 2, 1, ink::lid);
        c.rect(x, y + 1, 2, 1, ink::eye);
        break;
    case Eyes::wink: break;
    }
}

} // namespace

// Eye positions come from the centre, the look offsets and the eye kind. down and up add one more
// row on top of lookY. Example: a portrait has cx 8 and cy 9, so ey is 8, the left eye covers
// columns 4–5 and the right eye covers columns 10–11. That leaves a four-column gap, columns 6–9,
// which is centred between columns 7 and 8 as Pose::cx describes.
void drawFace(Canvas &c, int cx, int cy, const Pose &p)
{
    int dy = p.lookY;
    if (p.eyes == Eyes::down)
        dy += 1;
    if (p.eyes == Eyes::up)
        dy -= 1;
    const int ey = cy - 1 + dy;
    const int lx = cx - 4 + p.lookX;
    const int rx = cx + 2 + p.lookX;
    // A wink is the left eye drawn open and the right eye drawn with the happy arc.
    if (p.eyes == Eyes::wink) {
        eye(c, lx, ey, Eyes::open, true);
        eye(c, rx, ey, Eyes::happy, false);
    } else {
        eye(c, lx, ey, p.eyes, true);
        eye(c, rx, ey, p.eyes, false);
    }

    // Brows sit one or two rows above the eye tops. Angry brows dip toward the middle of the face,
    // at lx+1 and rx. Worried brows mirror that and dip at the outer ends. Raised brows are flat
    // bars three rows up.
    switch (p.brows) {
    case Brows::angry:
        c.px(lx - 1, ey - 2, ink::eye);
        c.px(lx, ey - 2, ink::eye);
        c.px(lx + 1, ey - 1, ink::eye);
        c.px(rx + 2, ey - 2, ink::eye);
        c.px(rx + 1, ey - 2, ink::eye);
        c.px(rx, ey - 1, ink::eye);
        break;
    case Brows::worried:
        c.px(lx - 1, ey - 1, ink::eye);
        c.px(lx, ey - 2, ink::eye);
        c.px(lx + 1, ey - 2, ink::eye);
        c.px(rx + 2, ey - 1, ink::eye);
        c.px(rx + 1, ey - 2, ink::eye);
        c.px(rx, ey - 2, ink::eye);
        break;
    case Brows::raised:
        c.rect(lx, ey - 3, 2, 1, ink::eye);
        c.rect(rx, ey - 3, 2, 1, ink::eye);
        break;
    case Brows::none: break;
    }

    // Cheeks stay at fixed offsets from the centre and do not follow the gaze.
    if (p.cheeks) {
        c.rect(cx - 7, cy + 1, 2, 1, ink::cheek);
        c.rect(cx + 5, cy + 1, 2, 1, ink::cheek);
    }

    const int my = cy + 2;
    // The mouth follows only half of lookX, truncated toward zero. A look of ±1 leaves the mouth
    // in place, and ±2 moves it by one column.
    const int mx = cx + p.lookX / 2;
    switch (p.mouth) {
    case Mouth::none: break;
    case Mouth::smile:
        c.px(mx - 2, my, ink::eye);
        c.rect(mx - 1, my + 1, 2, 1, ink::eye);
        c.px(mx + 1, my, ink::eye);
        break;
    case Mouth::grin:
        c.rect(mx - 2, my, 4, 1, ink::eye);
        c.rect(mx - 1, my + 1, 2, 1, ink::tongue);
        c.px(mx - 2, my + 1, ink::eye);
        c.px(mx + 1, my + 1, ink::eye);
        c.rect(mx - 1, my + 2, 2, 1, ink::eye);
        break;
    case Mouth::flat: c.rect(mx - 1, my + 1, 2, 1, ink::eye); break;
    case Mouth::frown:
        c.px(mx - 2, my + 1, ink::eye);
        c.rect(mx - 1, my, 2, 1, ink::eye);
        c.px(mx + 1, my + 1, ink::eye);
        break;
    case Mouth::open:
        c.rect(mx - 2, my, 4, 2, ink::eye);
        c.rect(mx - 1, my + 1, 2, 1, ink::tongue);
        c.rect(mx - 1, my + 2, 2, 1, ink::eye);
        break;
    case Mouth::small: c.rect(mx - 1, my, 2, 2, ink::eye); break;
    case Mouth::yawn:
        // The yawn starts as a 4 × 4 block. Its four corner pixels are then set to Qt::transparent
        // to round it.
        c.rect(mx - 2, my - 1, 4, 4, ink::eye);
        c.rect(mx - 1, my + 1, 2, 2, ink::tongue);
        c.px(mx - 2, my - 1, Qt::transparent);
        c.px(mx + 1, my - 1, Qt::transparent);
        c.px(mx - 2, my + 2, Qt::transparent);
        c.px(mx + 1, my + 2, Qt::transparent);
        c.rect(mx - 1, my + 3, 2, 1, ink::eye);
        break;
    case Mouth::wavy:
        c.px(mx - 2, my + 1, ink::eye);
        c.px(mx - 1, my, ink::eye);
        c.px(mx, my + 1, ink::eye);
        c.px(mx + 1, my, ink::eye);
        break;
    case Mouth::chew:
        c.rect(mx - 1, my, 2, 1, ink::eye);
        c.px(mx - 2, my + 1, ink::eye);
        c.px(mx + 1, my + 1, ink::eye);
        break;
    }
}

// The shape is painted alone onto a fresh canvas of the same size, outlined there, and then
// stamped onto c. Each call therefore outlines only its own shape. That is why an arm drawn in
// front of the body keeps its outline across the body.
void outlinedShape(Canvas &c, const Painter &shape)
{
    Canvas layer(c.width(), c.height());
    shape(layer);
    c.stamp(layer.outlined(ink::outline));
}

void drawArm(Canvas &c, QPointF shoulder, QPointF hand)
{
    // The arm and hand are drawn in body colour only; the outline comes from the outlinedShape
    // call that wraps them.
    c.line(shoulder.x(), shoulder.y(), hand.x(), hand.y(), ink::body, 2.2);
    c.disc(hand.x(), hand.y(), 1.6, ink::body);
}

AnchorProbe::AnchorProbe()
{
    activeProbe = this;
}

AnchorProbe::~AnchorProbe()
{
    activeProbe = nullptr;
}

// Only the first pose noted during a probe's lifetime is kept, because later calls find m_anchor
// already set. The anchor uses feetY rather than cy(), so lift and squash do not move it. Without
// a live probe, the call does nothing.
void AnchorProbe::note(const Pose &p)
{
    if (activeProbe && !activeProbe->m_anchor)
        activeProbe->m_anchor = QPoint(p.cx, p.feetY);
}

// Layers are drawn back to front: behind props, back arms, body, face, front arms, front props.
// Each later layer covers the ones before it. The face goes straight onto c instead of through
// outlinedShape, so its pixels get no outline.
void drawNubo(Canvas &c, const Pose &p, const Painter &behind, const Painter &front)
{
    AnchorProbe::note(p);
    const int cx = p.cx;
    const int cy = p.cy();
    // Raised arms leave from the body's sides so they read as arms, not ears.
    const auto shoulder = [&](const std::optional<QPointF> &h, double side) {
        return h && h->y() < -1 ? QPointF(cx + side * 6, cy - 0.5) : QPointF(cx + side * 5.5, cy + 2.5);
    };
    const QPointF leftShoulder = shoulder(p.leftHand, -1);
    const QPointF rightShoulder = shoulder(p.rightHand, 1);
    // Hands in Pose are relative to the body centre; this converts them to canvas positions.
    const auto hand = [&](QPointF rel) { return QPointF(cx + rel.x(), cy + rel.y()); };

    outlinedShape(c, [&](Canvas &l) {
        if (behind)
            behind(l);
    });
    outlinedShape(c, [&](Canvas &l) {
        if (p.leftHand && !p.leftFront)
            drawArm(l, leftShoulder, hand(*p.leftHand));
        if (p.rightHand && !p.rightFront)
            drawArm(l, rightShoulder, hand(*p.rightHand));
    });
    outlinedShape(c, [&](Canvas &l) { drawBody(l, p); });
    drawFace(c, cx, cy, p);
    outlinedShape(c, [&](Canvas &l) {
        if (p.leftHand && p.leftFront)
            drawArm(l, leftShoulder, hand(*p.leftHand));
        if (p.rightHand && p.rightFront)
            drawArm(l, rightShoulder, hand(*p.rightHand));
    });
    if (front)
        outlinedShape(c, front);
}

} // namespace nubo::art
