// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one frame of Nubo costs: advancing a character and painting it at the
// sizes the screens use.

#include "presentation/common/pixelcharacter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The side comes from the benchmark argument. The character and the target image are created once,
// so each iteration costs one advance plus one clear-and-paint. DoNotOptimize on the pixels keeps
// the painting from being discarded.
void paintFrame(benchmark::State &state, nubo::SpriteAnimation animation)
{
    const int side = int(state.range(0));
    nubo::PixelCharacter character;
    character.setAnimation(animation);
    character.setSide(side);
    QImage target(side, side, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        character.advance();
        // Each frame starts from a fully transparent image, so earlier frames leave nothing
        // behind.
        target.fill(Qt::transparent);
        QPainter p(&target);
        character.paint(&p);
        // The painter is ended inside the loop so the frame is complete before its pixels are
        // touched.
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_typingFrame(benchmark::State &state)
{
    paintFrame(state, nubo::SpriteAnimation::typing);
}

void BM_sleepingFrame(benchmark::State &state)
{
    paintFrame(state, nubo::SpriteAnimation::sleeping);
}

} // namespace

// Sides in pixels: typing is measured at three sizes and sleeping at two.
BENCHMARK(BM_typingFrame)->Arg(56)->Arg(96)->Arg(240);
BENCHMARK(BM_sleepingFrame)->Arg(56)->Arg(240);

int main(int argc, char **argv)
{
    // The offscreen platform is set before QGuiApplication starts, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
