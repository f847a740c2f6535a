/*
 * Checks that pictures and colours can be found by name. Lookups of unknown names do not throw but
 * return a fallback, so the tests compare against that fallback to notice a missing entry.
 */
#include "ui/sprites/SpritesService.h"
#include "support/GameTest.h"

namespace {

struct SpritesServiceTest : GameTest {
    void SetUp() override
    {
        game.Start();
        Play("include common/worlds.inc");
    }
};

TEST_F(SpritesServiceTest, EveryNameHasItsOwnPicture)
{
    // A new enum value without a picture would come back as "sprites/None" and fail here.
    for (const GameSprite id : ValuesOf<GameSprite>())
        EXPECT_EQ(SpritesService::GetSprite(id).Name(), "sprites/" + NameOf(id));
}

TEST_F(SpritesServiceTest, AnUnknownPictureIsLoggedAndShownAsNone)
{
    EXPECT_EQ(SpritesService::GetSprite(GameSprite{5000}).Name(), "sprites/None");
    EXPECT_TRUE(game.platform.console.Contains("missing sprite (5000) -> fallback to default icon"));
}

TEST_F(SpritesServiceTest, TheSettingsNameRealAvatarsAndColours)
{
    const auto& sprites = Get<SpritesService>();
    // Avatars are numbered from 1, and the configured amount is itself the last number.
    for (int i = 1; i <= sprites.Configuration.AmountOfAvatars; ++i)
        EXPECT_TRUE(ParseEnum<GameSprite>(fmt::format("Avatar{}", i))) << i;
    // An unknown colour comes back transparent, so an alpha of 1 shows that the name was found.
    for (const std::string& color : sprites.Configuration.AvatarsFrameColors)
        EXPECT_EQ(SpritesService::GetColor(color).a, 1) << color;
    for (const auto rarity : ValuesOf<Items::Rarity>())
        EXPECT_EQ(sprites.GetRarityColor(rarity).a, 1) << rarity;
    EXPECT_EQ(SpritesService::GetColor("no colour"), Transparent);
}

} // namespace
