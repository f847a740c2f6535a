#include "platform/render/TextureCache.h"

#include "platform/common/FileSystem.h"
#include "platform/common/ImageIndex.h"
#include "platform/headless/Recorders.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>

namespace Platform {
namespace {

// Counts the textures that are alive, which is what the cache holds on a graphics card.
class CountingSurface final : public Surface {
public:
    class Counted final : public Texture {
    public:
        explicit Counted(int& alive) : _alive(alive) { ++_alive; }
        ~Counted() override { --_alive; }
        void Update(int, int, const Bitmap&) override {}

    private:
        int& _alive;
    };

    std::unique_ptr<Texture> CreateTexture(Bitmap) override
    {
        ++made;
        return std::make_unique<Counted>(alive);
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

} // namespace
} // namespace Platform
