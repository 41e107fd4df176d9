#include "exercises.h"

#include "fx.h"
#include "nubo.h"

#include <cmath>

namespace nubo::art {

namespace {

QPointF P(double x, double y)
{
    return {x, y};
}

Pose base()
{
    Pose p;
    p.cx = 16;
    p.feetY = 30;
    return p;
}

void backExtension(Canvas &c, int f)
{
    static const int look[] = {0, -1, -2, -1};
    Pose p = base();
    p.lookY = look[f];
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
    p.squash = f == 2 ? 1 : 0;
    p.mouth = Mouth::small;
    drawNubo(c, p);
}

void chestOpener(Canvas &c, int f)
{
    Pose p = base();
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
    // Two steps a second at 12 frames: knees up and arms swinging in turn.
    const double t = f / 24.0 * 2 * M_PI * 2;
    Pose p = base();
    p.lift = int(std::round(std::abs(std::sin(t)) * 2));
    p.eyes = Eyes::happy;
    p.mouth = Mouth::grin;
    const double swing = std::sin(t) * 3;
    p.leftHand = P(-7, 3 + swing);
    p.rightHand = P(7, 3 - swing);
    drawNubo(c, p);
}

void deepBreathing(Canvas &c, int f)
{
    // In for four counts, out for six, in one slow loop.
    const double phase = f < 10 ? f / 10.0 : 1.0 - (f - 10) / 14.0;
    Pose p = base();
    p.squash = int(std::round(phase * 2));
    p.eyes = Eyes::closed;
    p.mouth = phase > 0.6 ? Mouth::small : Mouth::smile;
    p.leftHand = P(-6.5 - phase, 5 - phase * 2);
    p.rightHand = P(6.5 + phase, 5 - phase * 2);
    drawNubo(c, p);
}

void demo(Canvas &c, int f)
{
    const double t = f / 24.0 * 2 * M_PI;
    Pose p = base();
    p.lift = int(std::round((1 - std::cos(t)) * 1.5));
    p.eyes = Eyes::happy;
    p.mouth = Mouth::open;
    const double reach = (1 - std::cos(t)) * 0.5;
    p.leftHand = P(-6.5 - reach * 2, 5 - reach * 12);
    p.rightHand = P(6.5 + reach * 2, 5 - reach * 12);
    drawNubo(c, p);
}

} // namespace

const std::vector<ExerciseArt> &exerciseStrips()
{
    static const std::vector<ExerciseArt> all = {
        {"back_extension", 4}, {"neck_tilts", 4}, {"shoulder_rolls", 4}, {"chest_opener", 4},
        {"overhead_side_bend", 4}, {"forward_fold", 4}, {"eye_break", 4},
    };
    return all;
}

const std::vector<ExerciseArt> &exerciseClips()
{
    static const std::vector<ExerciseArt> all = {{"marching", 24}, {"deep_breathing", 24}, {"demo", 24}};
    return all;
}

Canvas exerciseFrame(const QString &id, int frame)
{
    Canvas c(32, 32);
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
