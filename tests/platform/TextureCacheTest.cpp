#include "platform/render/TextureCache.h"

#include "platform/common/FileSystem.h"
#include "platform/common/ImageIndex.h"
#include "platform/headless/Recorders.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Platform {
namespace {

// Counts the textures that are alive, which is what the cache holds on a graphics card.
class CountingSurface final : public Surface {
public:
    class Counted final : public Texture {
    public:
        Counted(int& alive, int width) : width(width), _alive(alive) { ++_alive; }
        ~Counted() override { --_alive; }
        void Update(int, int, const Bitmap&) override {}

        const int width;

    private:
        int& _alive;
    };

    std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) override
    {
        ++made;
        return std::make_unique<Counted>(alive, bitmap.width);
    }
    void DrawTriangles(std::span<const Vertex>, const Texture*, const PixelRect&) override {}

    int alive = 0;
    int made = 0;
};

class TextureCacheTest : public testing::Test {
protected:
    static std::string BakePictures(const std::string& assets)
    {
        std::filesystem::create_directory(assets + "/art");
        std::ofstream index(assets + "/art/index.tsv");
        for (const std::string name : {"moon", "sun"}) {
            const std::vector<Pixel> pixels(32 * 32, Pixel{255, 255, 255, 255});
            png_image png{.version = PNG_IMAGE_VERSION, .width = 32, .height = 32, .format = PNG_FORMAT_RGBA};
            png_image_write_to_file(&png, (assets + "/art/" + name + ".png").c_str(), 0, pixels.data(), 0, nullptr);
            index << name << "\t32\t32\n";
        }
        return assets;
    }

    // Frames that draw only the sun.
    void DrawSun(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            cache.BeginFrame();
            ASSERT_TRUE(cache.Get(sun, false, 1));
        }
    }

    TemporaryFolder folder;
    ImageIndex images{BakePictures(folder.Path())};
    RecordingConsole console;
    CountingSurface surface;
    TextureCache cache{surface, images, console};
    ImageId moon = images.Find("moon");
    ImageId sun = images.Find("sun");
};

TEST_F(TextureCacheTest, APictureThatIsNoLongerDrawnLetsGoOfItsTexture)
{
    cache.BeginFrame();
    ASSERT_TRUE(cache.Get(moon, false, 1));
    ASSERT_TRUE(cache.Get(moon, false, 0.25f));
    DrawSun(10);
    EXPECT_EQ(surface.alive, 3) << "A screen that was just left may come back";
    DrawSun(300);
    EXPECT_EQ(surface.alive, 1);

    cache.BeginFrame();
    ASSERT_TRUE(cache.Get(moon, false, 1));
    EXPECT_EQ(surface.alive, 2);
    EXPECT_EQ(surface.made, 4);
}

// The width of the texture that the cache hands out for a picture of 32 units shown at this scale.
int WidthAt(TextureCache& cache, ImageId image, float scale)
{
    const Texture* texture = cache.Get(image, false, scale);
    return texture ? static_cast<const CountingSurface::Counted*>(texture)->width : 0;
}

TEST_F(TextureCacheTest, APictureThatChangesSizeIsDrawnFromANearSizeUntilItKeepsOne)
{
    // Each step a level, half an octave: the sun springs open from 1/16 of its size to its whole size in one frame
    // each, and stays. At 1.35 texels to a pixel the levels' widths are 3, 4, 6, 8, 12, 16, 23 and 32 texels.
    const std::vector<float> scales{0.06f, 0.085f, 0.12f, 0.17f, 0.24f, 0.34f, 0.48f, 0.7f};
    std::vector<int> widths;
    for (const float scale : scales) {
        cache.BeginFrame();
        widths.push_back(WidthAt(cache, sun, scale));
    }
    const std::vector<int> own{3, 4, 6, 8, 12, 16, 23, 32};
    for (std::size_t step = 0; step < own.size(); ++step) {
        EXPECT_GE(widths[step] * 1.42f, own[step]) << "Never coarser than a level below, at step " << step;
        EXPECT_LE(widths[step], own[step] * 1.42f) << "Never finer than a level above, at step " << step;
    }
    EXPECT_LE(surface.made, 4) << "Every other size was passed over";

    for (int frame = 0; frame < 30; ++frame) {
        cache.BeginFrame();
        widths.push_back(WidthAt(cache, sun, scales.back()));
    }
    EXPECT_EQ(widths.back(), 32) << "At rest a picture has a size of its own";
    EXPECT_LE(std::ranges::count(widths, 23), 20) << "and that size comes within a third of a second";

    // A picture seen anew gets its own sizes at once, even two of them in one frame.
    cache.BeginFrame();
    EXPECT_EQ(WidthAt(cache, moon, 0.24f), 12);
    EXPECT_EQ(WidthAt(cache, moon, 0.34f), 16);
}

} // namespace
} // namespace Platform
