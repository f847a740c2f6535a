#include "app/content/ContentTest.h"

#include "engine/widgets/Sprite.h"
#include "framework/conditions/KGCondition.h"
#include "items/eggs/CollectionService.h"
#include "player/record/KGAvatarFrameType.h"
#include "ui/buttons/ButtonsService.h"

#include <filesystem>

using Items::ItemState;
using Items::ItemType;

namespace {

void Walk(const Json& value, const std::string& path, const std::function<void(const Json&)>& visit)
{
    if (value.IsArray()) {
        for (std::size_t i = 0; i < value.AsArray().size(); ++i)
            Walk(value.At(i), fmt::format("{}[{}]", path, i), visit);
    } else if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject())
            Walk(member, fmt::format("{}.{}", path, key), visit);
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(visit(value));
    }
}

// Only items and conditions spell "type" in lower case and fill it with one of their own names.
template <class TKind>
bool IsOfKind(const Json& object)
{
    const Json* type = object.Find("type");
    return type && type->IsString() && ParseEnum<TKind>(type->AsString());
}

bool HasPicture(GameSprite sprite)
{
    return bool(Sprite::Find("sprites/" + NameOf(sprite)));
}

} // namespace

std::vector<std::string> ContentTest::SettingsClasses()
{
    std::vector<std::string> classes;
    for (const auto& file : std::filesystem::directory_iterator(Platform::DefaultAssetsFolder() + "/settings"))
        classes.push_back(file.path().stem());
    return classes;
}

void ContentTest::ForEachObject(const std::function<void(const Json&)>& visit)
{
    for (const std::string& name : SettingsClasses())
        Walk(Json::Parse(Ports().files.Read("settings/" + name + ".json").value()), name, visit);
}

void ContentTest::ExpectShowable(const ItemState& item)
{
    // Overrides would hide an id that names nothing.
    ItemState plain = item.Clone();
    plain.spriteId.reset();
    EXPECT_NE(plain.ItemName(), "");
    EXPECT_NE(plain.SpriteId(), GameSprite::None);
}

namespace {

// A file that no service reads is a misspelt name or a feature that is not wired in.
TEST_F(ContentTest, EverySettingsFileIsReadStrictly)
{
    for (const std::string& name : SettingsClasses()) {
        game.Kill();
        const std::string path = "settings/" + name + ".json";
        const std::string shipped = game.platform.files.Read(path).value();
        Json misspelt = Json::Parse(shipped);
        misspelt["Misspelt"] = 1;
        game.platform.files.Override(path, misspelt.ToString());
        EXPECT_THAT([this] { game.Start(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(name)));
        game.platform.files.Override(path, shipped);
    }
}

TEST_F(ContentTest, EverySpriteHasAPicture)
{
    for (const GameSprite sprite : ValuesOf<GameSprite>())
        EXPECT_TRUE(HasPicture(sprite)) << sprite;
}

TEST_F(ContentTest, EveryItemNamesSomethingThatCanBeShownAndOwned)
{
    int items = 0;
    ForEachObject([&items](const Json& object) {
        if (!IsOfKind<ItemType>(object) || !object.Contains("amount"))
            return;
        ++items;
        const auto item = ReadJson<ItemState>(object, Strict);
        ExpectShowable(item);

        // The pirates keep their flags themselves. Any other type without an owner throws.
        if (item.Type != ItemType::PirateFlag)
            static_cast<void>(item.ItCanBeUse());
        if (item.Type == ItemType::AvatarFrame)
            EXPECT_TRUE(ParseEnum<KGAvatarFrameType>(item.MetadataId()));
        if (item.Type == ItemType::EggCard) {
            const Eggs::EggConfig& egg = Get<Eggs::CollectionService>().GetEggConfig(item.CatalogueId());
            EXPECT_NE(egg.Type, Eggs::EggType::Boss);
            EXPECT_THAT(item.Rarity, testing::AnyOf(egg.Rarity, Items::Rarity::None));
        }
    });
    EXPECT_GT(items, 0);
}

// A condition whose value has the wrong form is never met, which would lock its feature for good.
TEST_F(ContentTest, EveryConditionHasTheValueThatItsTypeNeeds)
{
    int conditions = 0;
    ForEachObject([&conditions](const Json& object) {
        if (!IsOfKind<KGConditionType>(object))
            return;
        ++conditions;
        const auto condition = ReadJson<KGCondition>(object, Strict);
        using enum KGConditionType;
        if (condition.type == MinimumLevel || condition.type == MaximumLevel || condition.type == VIP ||
            condition.type == Progress)
            EXPECT_GE(ReadJson<int>(condition.valueRequire), 0);
        if (condition.type == PackagePurchased)
            EXPECT_FALSE(condition.valueRequire.IsNull());
        EXPECT_NO_THROW(condition.GetDescription());
    });
    EXPECT_GT(conditions, 0);
}

// A button marked with an id that has no action throws at the tap.
TEST_F(ContentTest, EveryButtonIdHasAnAction)
{
    for (const ButtonID id : ValuesOf<ButtonID>())
        EXPECT_NO_THROW(static_cast<void>(Get<ButtonsService>().GetButtonAction(id))) << id;
}

} // namespace
