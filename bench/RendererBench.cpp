/*
 * Measures how long the renderer takes over one draw list when the surface beneath it throws the
 * result away. The list is built once, before the loop, and each pass only rewrites the scales and
 * draws it for a 1920 by 1080 display. Both benchmarks share one function and differ in the pulse
 * alone. Neither has a budget, so the times are only shown.
 */
#include "platform/Display.h"
#include "platform/common/ImageIndex.h"
#include "platform/common/Installation.h"
#include "platform/common/TerminalConsole.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace Platform {
namespace {

// Leaves out what a graphics card would do, so that only the game's own share of a frame is measured.
class IdleSurface final : public Surface {
public:
    std::unique_ptr<Texture> CreateTexture(Bitmap) override { return std::make_unique<IdleTexture>(); }
    void DrawTriangles(std::span<const Vertex>, const Texture*, const PixelRect&) override {}

private:
    struct IdleTexture final : Texture {
        void Update(int, int, const Bitmap&) override {}
    };
};

// 150 tiles, each of two rounded boxes, a picture and an outlined label, at rest or all changing size.
void TurnAFrameIntoTriangles(benchmark::State& state, float pulse)
{
    const ImageIndex images(DefaultAssetsFolder());
    const FontSet fonts(DefaultAssetsFolder());
    TerminalConsole console(false);
    IdleSurface surface;
    Renderer renderer(surface, images, fonts, console);

    std::vector<Glyph> label;
    // The size is read before the glyph is added, so the letters stand at 0, 18, 36 and so on, up
    // to 144 for the ninth.
    for (const char32_t letter : std::u32string_view(U"Lv. 1,284"))
        label.push_back({letter, {float(label.size()) * 18, 120}, Base::White});
    DrawList frame{CanvasSize};
    for (int tile = 0; tile < 150; ++tile) {
        // Ten tiles to a row: tile 37 lands in column 7 of row 3, at 700 across and 360 down.
        const auto add = [&](auto shape) {
            const int row = tile / 10;
            frame.commands.push_back(
                {{.tx = float(tile % 10) * 100, .ty = float(row) * 120}, {0, 0, CanvasSize.x, CanvasSize.y}, 1, shape});
        };
        add(BoxCommand{{0, 0, 160, 160}, Base::White, Base::White, 36});
        add(BoxCommand{{6, 6, 148, 148}, Base::White, Base::White, 30});
        add(ImageCommand{{16, 16, 128, 128}, ImageId(1 + tile % 30)});
        add(TextCommand{label, FontId::Title, 36, 3.6f, 2, Base::White});
    }

    float time = 0;
    for ([[maybe_unused]] auto round : state) {
        // With a pulse of 0 the scale stays at exactly 1, and with 0.5 it swings between 0.5 and
        // 1.5. The time lives outside the loop, so that each pass draws a new size.
        const float scale = 1 + pulse * std::sin(time += 0.1f);
        for (DrawCommand& command : frame.commands)
            command.transform.a = command.transform.d = scale;
        renderer.Draw(frame, Letterbox(1920, 1080));
    }
}

BENCHMARK_CAPTURE(TurnAFrameIntoTriangles, AtRest, 0.f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurnAFrameIntoTriangles, Pulsing, 0.5f)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Platform
