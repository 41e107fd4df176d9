// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

#include <functional>
#include <optional>

namespace nubo::art {

/// The art palette.
namespace ink {
inline const QColor outline{0x3B, 0x35, 0x56};
inline const QColor body{0xFF, 0xFF, 0xFF};
inline const QColor shade{0xD8, 0xE0, 0xF4};
inline const QColor cheek{0xF7, 0xA1, 0xB4};
inline const QColor eye{0x2B, 0x25, 0x40};
inline const QColor shine{0xFF, 0xFF, 0xFF};
inline const QColor tongue{0xE0, 0x5A, 0x6A};
inline const QColor lid{0x9A, 0xA2, 0xC8};
inline const QColor amber{0xEE, 0xA8, 0x24};
inline const QColor amberDark{0xC8, 0x82, 0x10};
inline const QColor coral{0xEC, 0x73, 0x73};
inline const QColor navy{0x25, 0x2B, 0x4B};
inline const QColor sky{0x9F, 0xD8, 0xF5};
inline const QColor water{0x4F, 0xA8, 0xE8};
inline const QColor steel{0xB8, 0xBE, 0xD4};
inline const QColor steelDark{0x8A, 0x90, 0xAC};
inline const QColor brown{0x9A, 0x5B, 0x34};
inline const QColor coffee{0x5E, 0x38, 0x20};
inline const QColor green{0x6C, 0xC0, 0x5A};
inline const QColor greenDark{0x3F, 0x8E, 0x3A};
inline const QColor red{0xE2, 0x48, 0x3C};
inline const QColor yellow{0xFF, 0xD8, 0x4A};
inline const QColor orange{0xFF, 0x93, 0x2E};
inline const QColor purple{0xA8, 0x7B, 0xE8};
inline const QColor zee{0x7F, 0x8B, 0xD0};
inline const QColor sand{0xCD, 0xBB, 0x9C};
/// A gold dark enough for light panels and light enough for dark ones.
inline const QColor moon{0xA8, 0x70, 0x10};
} // namespace ink

enum class Eyes { open, closed, happy, half, wide, wink, down, up, sleepy };
enum class Mouth { none, smile, flat, frown, open, small, yawn, wavy, grin, chew };
enum class Brows { none, angry, worried, raised };

/// One pose of Nubo: a round cloud body with a face, two stubby arms and feet.
/// Positions are art pixels; hands are relative to the body centre.
struct Pose {
    int cx = 0;     // the body's centre line, between columns cx-1 and cx
    int feetY = 31; // the bottom row of the feet
    int lift = 0;   // rows above the ground (jumps)
    int squash = 0; // wider and lower by this many rows
    bool feet = true;
    int leftStep = 0; // rows one foot is lifted by (marching), the body staying put
    int rightStep = 0;
    Eyes eyes = Eyes::open;
    int lookX = 0;
    int lookY = 0;
    Mouth mouth = Mouth::smile;
    Brows brows = Brows::none;
    bool cheeks = true;
    std::optional<QPointF> leftHand{QPointF(-6.5, 5)};
    std::optional<QPointF> rightHand{QPointF(6.5, 5)};
    bool leftFront = false;
    bool rightFront = false;

    [[nodiscard]] int cy() const { return feetY - 8 - lift + squash; }
};

using Painter = std::function<void(Canvas &)>;

/// Draws Nubo: `behind` under the body, `front` over it (each outlined apart,
/// so props and arms in front stay readable).
void drawNubo(Canvas &c, const Pose &p, const Painter &behind = {}, const Painter &front = {});

/// Notes where the first Nubo drawn while it lives stands: his centre line and
/// the row his feet rest on (before any jump). Frames are aligned on it.
class AnchorProbe {
public:
    AnchorProbe();
    ~AnchorProbe();
    AnchorProbe(const AnchorProbe &) = delete;
    AnchorProbe &operator=(const AnchorProbe &) = delete;
    [[nodiscard]] std::optional<QPoint> anchor() const { return m_anchor; }
    static void note(const Pose &p);

private:
    std::optional<QPoint> m_anchor;
};

/// Draws a shape, outlined, over `c`.
void outlinedShape(Canvas &c, const Painter &shape);

/// A single stubby arm from the shoulder to the hand (absolute positions).
void drawArm(Canvas &c, QPointF shoulder, QPointF hand);

/// Nubo's face on a body centred at (cx, cy).
void drawFace(Canvas &c, int cx, int cy, const Pose &p);

} // namespace nubo::art
