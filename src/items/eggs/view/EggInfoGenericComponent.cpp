/*
 * Builds the details panel once and refills it for each egg handed to Inject. The Build methods
 * create the widgets and bind them to members; the Show methods then write through those members,
 * so Build has to run before Inject. Inject keeps no copy of the egg, so a change of stars, shards
 * or experience shows after the next Inject. CelebrateStar animates what is already on screen and
 * changes no picture or number.
 */
#include "items/eggs/view/EggInfoGenericComponent.h"

#include "duels/DuelsService.h"
#include "framework/utils/KGFormatUtils.h"
#include "items/eggs/view/EggLooks.h"
#include "items/eggs/view/EggView.h"
#include "progression/levels/LevelsService.h"
#include "skills/IDuelSkillManager.h"
#include "ui/animation/KGIdleAnimation.h"
#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/kit/Kit.h"

#include <cctype>

namespace Eggs {
namespace {

// Applied to both the width and the height from the egg's config, so the picture keeps its
// proportions: 1000 x 800 is shown at 700 x 560.
constexpr float PortraitScale = 0.7f;
constexpr char EggViewContext[] = "EggInfo";
constexpr int LongestFactor = 6;

// The second half of the stars take the places of the first, in another colour.
constexpr int StarPlaces = EggState::MaxStars / 2;

// The scenery is shown at twice its size and cropped, so that the egg's feet are this far above the portrait's edge.
constexpr Vec2 ScenerySize{1080, 1440};
// The feet belong at 570 of the scenery's 720 units; at twice the size that is 1140 of 1440, which
// leaves 300 below them. It has to change together with ScenerySize.
constexpr float SceneryBelowFeet = 300;
constexpr float FeetHeight = 150;

// "FlameBurst" reads "Flame Burst".
std::string SplitWords(std::string_view name)
{
    // A space goes before each capital except a leading one, so a run of capitals is split into
    // single letters too: "HPBoost" reads "H P Boost".
    std::string words;
    for (const char letter : name) {
        // The cast matters because std::isupper is undefined for negative values, which a plain
        // char can hold.
        if (!words.empty() && std::isupper(static_cast<unsigned char>(letter)))
            words += ' ';
        words += letter;
    }
    return words;
}

// The badge stands on the left, with the name and the amount above the bar. The caller binds the
// parts before passing them in, which lets two meters share this layout and still fill different
// members.
Element<Node> Meter(Element<Node> badge, std::string name, Element<Text> amount, Element<kit::Bar> bar)
{
    return kit::Row(std::move(badge),
        kit::Column(kit::Row(kit::Quiet(std::move(name)), std::move(amount)).Spacing(12), std::move(bar))
            .Spacing(2)
            .Align(Anchor::Left)
            .FillWidth())
        .Spacing(12)
        .FillWidth();
}

Element<Box> Stat(std::string_view icon, std::string name, Element<Text> value)
{
    return kit::Well(kit::Row(kit::Icon(icon, 52), kit::Quiet(std::move(name))).Spacing(8), value.FontSize(48))
        .Spacing(0)
        .Padding(8, 14);
}

// The chip has a fixed width so that the texts of both rows start at the same place, however long
// the word on the chip is. The text is rich, since descriptions may carry markup.
Element<Node> Effect(std::string when, Color color, Element<Text> text)
{
    return kit::Row(kit::Chip(std::move(when), color).Width(170), text.Rich().FontSize(34))
        .Align(Anchor::Left)
        .FillWidth();
}

} // namespace

void EggInfoGenericComponent::Build()
{
    Add(kit::Column(BuildPortrait().Bind(portrait),
        kit::Column(BuildProgress(), BuildStats(), BuildSkill().Bind(skillContainer), BuildEffects())
            .Spacing(24)
            .Padding(kit::ScreenMargin, 24)
            .FillWidth())
            .Spacing(0)
            .Fill());
}

// Stacks the portrait from back to front: scenery, glow, rays, shadow, egg, stars, title and the
// line along the lower edge. Offsets from the bottom are negative when they go up.
Element<Node> EggInfoGenericComponent::BuildPortrait()
{
    // The icons start without a picture; ShowStars chooses one for each place. It also casts every
    // child of this row to Image, so nothing else may be added here.
    auto stars = kit::Row().Spacing(8).At(Anchor::Bottom, {0, -20}).Bind(starsContainer);
    for (int place = 0; place < StarPlaces; ++place)
        stars->Add(kit::Icon(88));

    auto shadow = Make<Image>(Sprite::Named("ui/glow"), Image::Scaling::Stretch)
                      .Tint(kit::Ink.WithAlpha(0.7f))
                      .Size(640, 140)
                      .At(Anchor::Bottom, {0, 70 - FeetHeight});

    // Two nodes share the movement: the idle animation sits on the stack, while CelebrateStar
    // scales the picture inside it, so neither overwrites the other's scale. Both have their pivot
    // at the bottom, which keeps the feet in place while the egg stretches.
    auto egg = kit::Stack(kit::Icon(0).Pivot(Anchor::Bottom).Bind(eggImage).WithComponent<EggView>(EggViewContext))
                   .At(Anchor::Bottom, {0, 30 - FeetHeight})
                   .Pivot(Anchor::Bottom)
                   .WithComponent<KGIdleAnimation>(IdleMotion{.scaleAmount = 1.025f, .moveDuration = 0});

    auto title = kit::Column(kit::Title().FontSize(88).Bind(eggNameText),
        kit::Row(kit::Icon(72).Bind(eggCategoryImage),
            Make<Box>(kit::Framed(White, kit::Radius::Round))
                .Padding(32, 10)
                .Bind(rarityLabelImage)
                .With(kit::Label().FontSize(40).Bind(rarityLabelNameText)))
            .Spacing(12));

    // The scenery hangs 300 - 150 = 150 units below the portrait's edge, which puts its place for
    // the feet 150 above that edge. Clip cuts off the overhang, which would otherwise cover the
    // progress below.
    return kit::Stack(Make<Image>()
                          .Size(ScenerySize.x, ScenerySize.y)
                          .At(Anchor::Bottom, {0, SceneryBelowFeet - FeetHeight})
                          .Bind(eggBackgroundImage),
        kit::Icon("ui/glow", 1000).At(Anchor::Bottom, {0, 130}).Alpha(0.8f),
        kit::Rays(900).At(Anchor::Bottom, {0, 80}).Alpha(0.8f).Bind(eggRarityColorImage), shadow, egg, stars,
        title.Spacing(4).Align(Anchor::Left).At(Anchor::TopLeft, {kit::ScreenMargin, 20}),
        Make<Box>(kit::Ink).FillWidth().Height(kit::Outline).At(Anchor::Bottom))
        .Fill()
        .Clip();
}

Element<Node> EggInfoGenericComponent::BuildProgress()
{
    auto level = Make<Box>(kit::Framed(kit::BarColor::Experience, kit::Radius::Round))
                     .Size(100)
                     .AsColumn(-14)
                     .With(kit::Label("Lv.").FontSize(30), kit::Number().Bind(eggLevelText));
    // A function rather than one shared element, because each meter needs a text of its own to
    // bind.
    const auto amount = [] { return kit::LightNumber().FontSize(34); };
    return kit::Row(Meter(std::move(level), "Experience", amount().Bind(eggCurrentExpText),
                        kit::ProgressBar(kit::BarColor::Experience, 52)
                            .Bind(eggExpSlider)
                            .With(kit::Label().Bind(eggCurrentAndTargetExpText))),
        Meter(kit::Icon("ui/shard", 100), "Shards", amount().Bind(eggCurrentShardsText),
            kit::ProgressBar(kit::BarColor::Mana, 52)
                .Bind(eggShardsSlider)
                .With(kit::Label().Bind(eggCurrentAndTargetShardsText))))
        .Spacing(32)
        .FillWidth();
}

Element<Node> EggInfoGenericComponent::BuildStats()
{
    return kit::Row(Stat("ui/heart", "Health", kit::LightNumber().Bind(eggHealthFactorText)),
        Stat("ui/swords", "Damage", kit::LightNumber().Bind(eggDamageFactorText)),
        Stat("ui/clock", "Speed", kit::LightNumber().Bind(eggAttackSpeedFactorText)),
        Stat("ui/target", "Targets", kit::LightNumber().Bind(eggMaxTargetsFactorText)))
        .Spacing(16)
        .FillWidth();
}

// Dark, since a description marks the next star's values in bright green. Its height is fixed so that paging through
// the eggs does not shift the screen.
Element<Node> EggInfoGenericComponent::BuildSkill()
{
    // The description is rich text aligned to the top left, so that short and long ones begin at
    // the same spot within the fixed height.
    return kit::Tray(kit::Icon(156).Bind(skillImage),
        kit::Column(kit::Heading().FontSize(48).Tint(kit::Gold).Bind(skillName),
            kit::LightBody().FontSize(32).Rich().Align(Anchor::TopLeft).FillWidth().Bind(skillDescription))
            .Spacing(2)
            .Align(Anchor::Left)
            .FillWidth())
        .AsRow(24)
        .Padding(28, 12)
        .Height(230);
}

Element<Node> EggInfoGenericComponent::BuildEffects()
{
    return kit::Well(Effect("Owned", kit::Violet, kit::LightBody().Bind(passiveEffectText)),
        Effect("In team", kit::Palettes::Primary.lip, kit::LightBody().Bind(activeEffectText)));
}

// Each step writes its own widgets, and together they replace or hide what the previous egg left,
// so Inject can be called again for another egg without a reset.
void EggInfoGenericComponent::Inject(const EggInfo& eggInfo)
{
    ShowPortrait(eggInfo);
    ShowStars(eggInfo.State.stars);
    ShowProgress(eggInfo);
    ShowStats(eggInfo);
    ShowSkill(eggInfo);
}

void EggInfoGenericComponent::ShowPortrait(const EggInfo& egg)
{
    const EggConfig& config = egg.Config();
    eggBackgroundImage->SetSprite(BackgroundOf(config));
    eggImage->SetSprite(egg.EggSprite());
    eggImage->SetWidth(PortraitScale * static_cast<float>(config.Width));
    eggImage->SetHeight(PortraitScale * static_cast<float>(config.Height));
    eggRarityColorImage->SetColor(ColorOf(config.Rarity));
    rarityLabelImage->SetColor(ColorOf(config.Rarity));
    rarityLabelNameText->SetText(NameOf(config.Rarity));
    eggNameText->SetText(config.Name);
    eggCategoryImage->SetSprite(EmblemOf(config.Type));
}

// For example, with five places, 3 stars give three plain stars and two empty ones, while 7 give
// two crimson ones followed by three plain ones. With 0 every place is empty.
void EggInfoGenericComponent::ShowStars(int stars)
{
    for (int place = 0; place < StarPlaces; ++place) {
        const char* picture = stars > place ? "ui/star" : "ui/star-empty";
        // The crimson test comes first since a place that passes it also passes the plain one. The
        // cast is unchecked and relies on BuildPortrait filling the row with images.
        static_cast<Image&>(starsContainer->Child(place))
            .SetSprite(Sprite::Named(stars > place + StarPlaces ? "ui/star-crimson" : picture));
    }
}

void EggInfoGenericComponent::ShowProgress(const EggInfo& egg)
{
    // Converted to double before dividing, so that the ratio keeps its fraction: 150 of 600 fills
    // a quarter of the bar.
    const auto exp = static_cast<double>(egg.State.exp);
    const auto required =
        static_cast<double>(ServiceLocator::Get<Levels::LevelsService>().GetExpToLevelUp(egg.State.level));
    TrySetText(eggLevelText, egg.State.level);
    TrySetText(eggCurrentExpText, egg.State.exp);
    eggCurrentAndTargetExpText->SetText(
        KGFormatUtils::FormatCurrency(exp) + "/" + KGFormatUtils::FormatCurrency(required));
    // A requirement of zero leaves the bar empty instead of dividing by zero.
    eggExpSlider->SetValue(required > 0 ? static_cast<float>(exp / required) : 0);

    TrySetText(eggCurrentShardsText, egg.State.shards);
    ShowShards(egg, *eggShardsSlider, *eggCurrentAndTargetShardsText, "Maximum");
}

// Health and damage are read from the clone, speed and targets from the egg itself. The two effect
// texts come from the config alone, so unlike the skill's description they are not given the egg's
// stars.
void EggInfoGenericComponent::ShowStats(const EggInfo& egg)
{
    const EggInfo outsideDuels = egg.Clone();
    TrySetText(eggHealthFactorText, "x" + outsideDuels.HP().ToString(), LongestFactor);
    TrySetText(eggDamageFactorText, "x" + outsideDuels.ATK().ToString(), LongestFactor);
    TrySetText(eggAttackSpeedFactorText, "x" + egg.SPD().ToString(), LongestFactor);
    TrySetText(eggMaxTargetsFactorText, egg.AOE(), LongestFactor);
    passiveEffectText->SetText(egg.Config().PassiveEffect.GetDescription());
    activeEffectText->SetText(egg.Config().ActiveEffect.GetDescription());
}

// There are three cases: without a skill the whole tray is hidden; a skill without a manager shows
// its name and the emblem of the egg's type; a skill with a manager shows its own icon and a
// description for the egg's stars.
void EggInfoGenericComponent::ShowSkill(const EggInfo& egg)
{
    const EggConfig& config = egg.Config();
    skillContainer->SetActive(config.Skill != Duels::DuelSkill::None);
    skillName->SetText(SplitWords(NameOf(config.Skill)));

    const Duels::IDuelSkillManager* manager =
        ServiceLocator::Get<Duels::DuelsService>().Configuration.GetSkillManager(config.Skill);
    skillImage->SetSprite(manager ? manager->SkillIcon() : EmblemOf(config.Type));
    // Hidden when there is no manager, or the previous egg's description would stay on screen.
    skillDescription->SetActive(manager != nullptr);
    if (manager)
        skillDescription->SetText(manager->Description(egg.State.stars));
}

// `stars` is the count after the gain and must be at least 1, since 0 would give the index -1.
// With five places, star 7 gives (7 - 1) % 5 = 1, the second place, which is the one ShowStars has
// just turned crimson.
void EggInfoGenericComponent::CelebrateStar(int stars)
{
    // Earlier tweens are stopped first, so that a second star gained during the animation restarts
    // it instead of having two tweens pull at one scale. Each pop ends at scale 1.
    const auto pop = [](Node& node, Vec2 from) {
        Tweens::KillAll(node);
        node.SetScale(from);
        Tweens::Scale(node, 1, 0.5f).SetEase(Ease::OutBack);
    };
    pop(starsContainer->Child((stars - 1) % StarPlaces), {2.4f, 2.4f});
    // Starts wide and flat, so the egg springs up from a squash.
    pop(*eggImage, {1.2f, 0.8f});
}

} // namespace Eggs
