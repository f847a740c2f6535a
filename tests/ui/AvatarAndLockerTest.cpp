/*
 * Places avatar tiles and a lock on the home screen of the running game and works them by taps.
 * The avatar tests read the choice back from the player's profile, and the lock test looks at
 * which parts are visible. Nodes get names here so that the play commands can find them.
 */
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "support/GameTest.h"
#include "ui/kit/Kit.h"
#include "ui/toggles/KGToggleManagerView.h"
#include "ui/widgets/KGAvatarProfile.h"
#include "ui/widgets/KGLockerComponent.h"

namespace {

using AvatarAndLockerTest = GameTest;

TEST_F(AvatarAndLockerTest, OnlyABasicTileChangesTheFrameColourAndOneTileIsMarked)
{
    EnterHome();
    auto& tiles = game.GetRuntime().Root().Add(Make<KGToggleManagerView>().AsRow(16));
    // The last argument of Initialize is false, so the tile takes taps itself, and the toggle
    // manager sees to it that one tile is marked at a time.
    const auto add = [&](const char* name, GameSprite avatar, KGAvatarFrameType frame, const char* color) {
        tiles.Add(Make<KGAvatarProfile>().Named(name))
            .Initialize(avatar, frame, color, false)
            .AttachToggleManager(tiles);
    };
    add("basic", GameSprite::Avatar2, KGAvatarFrameType::Basic, "#112233");
    add("fire", GameSprite::Avatar3, KGAvatarFrameType::Fire, "#445566");
    tiles.Activate();

    Play("tap basic\ntap fire\nexpect fire/selectedContainer\nabsent basic/selectedContainer");
    Play("expect fire/specialFrameImage\nabsent basic/specialFrameImage");
    const auto& profile = CurrentPartition<ProfileNamespace>();
    EXPECT_EQ(profile.AvatarId(), GameSprite::Avatar3);
    EXPECT_EQ(profile.AvatarFrameType(), KGAvatarFrameType::Fire);
    // The second tap changed the avatar and the frame type but not the colour: "#112233" is from
    // the basic tile, and the "#445566" of the fire tile is not taken over.
    EXPECT_EQ(profile.FrameId(), "#112233");
}

TEST_F(AvatarAndLockerTest, AStaticAvatarLeavesTheTapToItsRow)
{
    EnterHome();
    int taps = 0;
    auto& row = game.GetRuntime().Root().Add(kit::Tappable().Named("row").OnClick([&] { ++taps; }));
    // With true as the last argument the tile is static: the tap must reach the row beneath, and
    // the profile must not take Avatar9.
    row.Add(Make<KGAvatarProfile>()).Initialize(GameSprite::Avatar9, KGAvatarFrameType::Gold, "", true);
    Play("tap row");
    EXPECT_EQ(taps, 1);
    EXPECT_NE(CurrentPartition<ProfileNamespace>().AvatarId(), GameSprite::Avatar9);
}

TEST_F(AvatarAndLockerTest, ALockIsGoldForWhatIsBoughtAndGoneOnceItsConditionIsMet)
{
    EnterHome();
    auto& locker = game.GetRuntime().Root().Add(Make<KGLockerComponent>().Named("lock"));
    // The same lock is set up three times, so each call also has to clear what the one before it
    // showed.
    locker.Initialize(KGCondition{KGConditionType::VIP, 3});
    Play("expect lock/goldLocker\nabsent lock/whiteLocker\nexpect lock/\"VIP 3\"");
    locker.Initialize(KGCondition{KGConditionType::MinimumLevel, 12});
    Play("absent lock/goldLocker\nexpect lock/whiteLocker\nexpect lock/\"Level 12\"");
    // The player has reached level 1, so the condition is met and the text goes along with the
    // lock.
    locker.Initialize(KGCondition{KGConditionType::MinimumLevel, 1});
    Play("absent lock/whiteLocker\nabsent lock/descriptionText");
}

} // namespace
