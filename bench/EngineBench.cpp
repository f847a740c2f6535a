/*
 * Times one engine frame on a crowded scene, once with much of it changing and once with nothing
 * changing. BusyScene builds the tree and keeps pointers to its cards and labels, so that a
 * benchmark can alter them without searching. Both benchmarks then go through Frame, which steps
 * the runtime before it draws. The changing scene is held to a mean time, the still one to no
 * allocations at all.
 */
#include "engine/Runtime.h"
#include "engine/scene/Element.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Allocations.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// 400 cards of five nodes each, all on the screen.
struct BusyScene {
    BusyScene()
    {
        Node& grid = runtime.Root().Add(Make().AsGrid(16, 2).Fill());
        const BoxStyle card{.radius = 8, .outline = 2, .outlineColor = Base::White};
        for (int i = 0; i < 400; ++i) {
            auto label = Make<Text>("1234", TextStyle{.size = 20});
            labels.push_back(&*label);
            cards.push_back(
                &grid.Add(Make<Box>(card).FillWidth().AsColumn(2).With(Make<Image>(Sprite::Named("ui/star")).Size(32),
                    Make().AsRow(2).With(Make<Box>(Base::White).Size(8), label))));
        }
    }

    void Frame()
    {
        runtime.Step();
        benchmark::DoNotOptimize(runtime.Draw().commands.data());
    }

    // Declared before the runtime, which is built from its ports and so must be destroyed first.
    Platform::HeadlessPlatform platform;
    Runtime runtime{platform.GetPorts()};
    std::vector<Node*> cards;
    std::vector<Text*> labels;
};

void BusyFrame(benchmark::State& state)
{
    BusyScene scene;
    for (int i = 0; i < 300; ++i)
        Tweens::Scale(*scene.cards[i], 1.2f, 0.7f).SetLoops(Tween::Forever, LoopType::Yoyo);
    int counter = 0;
    Bench::PassTimes times;
    for (auto _ : state) {
        const auto pass = times.Measure();
        // Every third label, up to index 357 of 400. A label's number moves on by 120 each frame,
        // from 1 to 121 for the first, so its text really changes.
        for (int i = 0; i < 120; ++i)
            scene.labels[i * 3]->SetText(std::to_string(++counter % 9973));
        scene.Frame();
    }
    Bench::AtMost(state, "busy frame: 2,000 nodes, 300 tweens, 120 changing labels", times.Mean(), 1, "ms");
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

void UnchangedFrame(benchmark::State& state)
{
    BusyScene scene;
    // The first frame stays outside the count, since only repeated frames have to do without
    // allocations.
    scene.Frame();
    AllocationCounter allocations(state);
    for (auto _ : state) {
        const auto pass = allocations.Measure();
        scene.Frame();
    }
    Bench::AtMost(state, "unchanged busy frame: allocations", allocations.PerIteration(), 0, "");
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMillisecond);

} // namespace
