/*
 * Lays out the player's profile and fills it from the profile, statistics, duel, level, VIP, clan
 * and live-ops data. Build only creates and binds widgets; Initialize then writes into them, so it
 * depends on Build having run. The figures are read once, while the name label follows a signal
 * and the avatar is drawn again after the selection panel confirms. The helpers at the top build
 * the repeated rows and cells, and turn raw amounts into text and bar positions.
 */
#include "player/profile/view/PlayerProfilePopUp.h"

#include "duels/DuelsService.h"
#include "framework/utils/KGFormatUtils.h"
#include "player/accounts/UserService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/profile/Credentials.h"
#include "player/profile/view/AvatarSelectionView.h"
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "player/record/ProfileSignals.h"
#include "progression/levels/LevelsService.h"
#include "progression/statistics/StatisticsNamespace.h"
#include "progression/vip/VipService.h"
#include "social/clans/ClanService.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/KGAvatarProfile.h"

#include <algorithm>
#include <limits>

namespace KGInfrastructure {
namespace {

constexpr const char* Nothing = "-";

// The caller hands over its own bound member, so the row is built here but the text is set later
// through that member.
Element<Node> IconLine(std::string_view icon, Bound<Text>& text)
{
    return kit::Row(kit::Icon(icon, 52), kit::Body().FillWidth().Align(Anchor::Left).Bind(text))
        .Spacing(12)
        .FillWidth();
}

// The amount label is nested in the bar, while the tag is the bar's neighbour in the row. All
// three are bound to the caller's members, for ShowProgress and InitializeStatistic to fill.
Element<Node> Meter(Bound<Text>& tag, Color color, Bound<Slider>& bar, Bound<Text>& amount)
{
    return kit::Row(kit::Chip().Width(170).Bind(tag),
        kit::ProgressBar(color, 56).Bind(bar).With(kit::Label().Bind(amount)))
        .Spacing(16)
        .FillWidth();
}

// The value comes in with its font and binding already chosen by the caller; this cell only aligns
// it under the caption.
Element<Box> Figure(std::string_view icon, std::string caption, Element<Text> value)
{
    return kit::Hollow(kit::Icon(icon, 92),
        kit::Column(kit::Note(std::move(caption)).Align(Anchor::Left), value.Align(Anchor::Left))
            .Spacing(0)
            .FillWidth()
            .Align(Anchor::Left))
        .AsRow(16)
        .Padding(20, 0)
        .Height(168);
}

void ShowProgress(Slider& bar, Text& text, std::int64_t amount, std::int64_t needed)
{
    // The top VIP level needs "the largest number" to go on, which reads as the end of the road, as in the VIP pop-up.
    if (needed == std::numeric_limits<std::int64_t>::max()) {
        // The bar is shown full whatever the amount is, because a division by so large a number
        // would leave it looking empty.
        bar.SetValue(1);
        text.SetText("MAX");
        return;
    }
    // With 30 of 120 the bar stands at 0.25 and the text reads "30/120". A need of zero or less
    // gives an empty bar instead of a division by zero. The division is done in double, since a
    // float would round large 64-bit amounts first.
    bar.SetValue(needed > 0 ? float(double(amount) / double(needed)) : 0);
    text.SetText(fmt::format("{}/{}", amount, needed));
}

std::string DescribeProgress(const Duels::DuelProgressData& progress)
{
    const auto& names = ServiceLocator::Get<Duels::DuelsService>().Configuration.Difficulties;
    // A difficulty past the end of the list takes the last name: with three names, 5 becomes index
    // 2. The list must hold at least one name, otherwise at() throws.
    const std::size_t difficulty = std::min(std::size_t(progress.Difficulty()), names.size() - 1);
    // Stage 4 and wave 7 read "4 ~ 7", with the difficulty's name on the line below.
    return fmt::format("{} ~ {}\n{}", progress.Stage(), progress.Wave(), names.at(difficulty));
}

} // namespace

void PlayerProfilePopUp::Build()
{
    // No click handler is set for the copy button in this class; it carries a ButtonWrapper with
    // its own button id instead.
    Add(kit::Dialog("Profile", kit::CloseButton().Bind(closeButton), Identity(), Bars(), Figures(),
        kit::Row(kit::Note().FillWidth().Align(Anchor::Left).Bind(userIdText),
            kit::IconButton("ui/copy").Named("copyIdButton").WithComponent<ButtonWrapper>(ButtonID::CopyIDToClipboard))
            .FillWidth()));
    // Added after the dialog as a hidden cover, so that it can open over the whole profile.
    Add(Make<AvatarSelectionView>().Cover().Hidden().Bind(avatarsSelectionPopup));
}

Element<Node> PlayerProfilePopUp::Identity()
{
    return kit::Row(Make<KGAvatarProfile>(230.0f).Bind(currentAvatar),
        kit::Column(kit::InkHeading().Wrap().FillWidth().Align(Anchor::Left).Bind(nameText),
            IconLine("ui/banner", clanNameText), IconLine("ui/globe", serverText))
            .Spacing(8)
            .FillWidth(),
        kit::IconButton("ui/edit", kit::Palettes::Secondary).Bind(openAvatarsSelectionPopupButton))
        .FillWidth();
}

Element<Node> PlayerProfilePopUp::Bars()
{
    return kit::Column(Meter(levelText, kit::BarColor::Experience, expSlider, expText),
        Meter(vipText, kit::BarColor::Progress, vipPointsSlider, vipPointsText))
        .FillWidth();
}

Element<Node> PlayerProfilePopUp::Figures()
{
    return kit::Grid(2).With(Figure("ui/swords", "Stage", kit::InkNumber().FontSize(38).Bind(progressText)),
        Figure("ui/crown", "World rank", kit::InkNumber().Bind(rankingText)),
        Figure("ui/trophy", "Arena trophies", kit::InkNumber().Bind(arenaTrophy)),
        Figure("ui/medal-gold", "Arena victories", kit::InkNumber().Bind(arenaVictoriesText)),
        Figure("ui/gold", "Gold earned", kit::InkNumber().Bind(totalCoinsEarnedText)),
        Figure("ui/skull", "Eggs defeated", kit::InkNumber().Bind(totalEggsKilledText)));
}

void PlayerProfilePopUp::Initialize(PlayerProfilePopUpArgs)
{
    // The panel reports back through the inner callback, which carries the typed name on to
    // OnCredentialsConfirmed.
    openAvatarsSelectionPopupButton->SetOnClick([this] {
        avatarsSelectionPopup->OpenAvatarSelection([this](const std::string& name) { OnCredentialsConfirmed(name); });
    });
    // Keeps the label right when the name changes while the pop-up is open; the SetText further
    // down only covers the name at opening.
    SignalBus::Get<PlayerNameBroadcastSignal>().Subscribe(this,
        [this](const std::string& name) { nameText->SetText(name); });

    const auto& profile = CurrentPartition<ProfileNamespace>();
    const auto clan = ServiceLocator::Get<Clans::ClanService>().GetMyClan();
    ShowAvatar();
    nameText->SetText(profile.Name());
    // A player without a clan gets the dash.
    clanNameText->SetText(clan ? clan->Name : Nothing);
    serverText->SetText(fmt::format("Adventure-S{}", profile.Server()));
    userIdText->SetText("Player ID\n" + profile.UserId());
    InitializeStatistic();
}

// Reads the profile afresh on each call, which is why calling it again is enough to show a new
// avatar or frame.
void PlayerProfilePopUp::ShowAvatar()
{
    const auto& profile = CurrentPartition<ProfileNamespace>();
    currentAvatar->Initialize(profile.AvatarId(), profile.AvatarFrameType(), profile.FrameId(), true);
}

void PlayerProfilePopUp::InitializeStatistic()
{
    ShowStanding();

    const auto& statistics = CurrentPartition<Statistics::StatisticsNamespace>();
    // Gold alone goes through the currency format; the two counts below are written out digit by
    // digit.
    totalCoinsEarnedText->SetText(KGFormatUtils::FormatCurrency(statistics.TotalGoldCollected()));
    totalEggsKilledText->SetText(std::to_string(statistics.TotalEggsKilled()));
    arenaVictoriesText->SetText(std::to_string(statistics.TotalArenaVictories()));
    progressText->SetText(DescribeProgress(CurrentPartition<Duels::DuelsNamespace>().Progression));

    const auto& levels = ServiceLocator::Get<Levels::LevelsService>();
    levelText->SetText(fmt::format("Lv. {}", levels.Data().Level()));
    // The need is looked up for the current level, so the bar measures the way from this level to
    // the next. The VIP bar below works alike.
    ShowProgress(*expSlider, *expText, levels.Data().Exp(), levels.GetExpToLevelUp(levels.Data().Level()));

    const auto& vip = ServiceLocator::Get<VIP::VipService>();
    vipText->SetText(fmt::format("VIP {}", vip.Data().VIP()));
    ShowProgress(*vipPointsSlider, *vipPointsText, vip.Data().VIPPoints(), vip.GetPointsToUpVIPLevel(vip.Data().VIP()));
}

void PlayerProfilePopUp::ShowStanding()
{
    using LiveOpsDomain::Arena, LiveOpsDomain::Leaderboard;
    const auto& liveOps = ServiceLocator::Get<LiveOpsService>();
    const std::string& me = ServiceLocator::Get<UserService>().User().hashUserId;
    // The ranked check comes first, so a player with no place on the board sees the dash and not a
    // number. The arena line follows the same rule but shows a score, which is looked up by
    // hashUserId.
    rankingText->SetText(liveOps.IsRanked(Leaderboard) ? std::to_string(liveOps.GetMyRank(Leaderboard)) : Nothing);
    arenaTrophy->SetText(liveOps.IsRanked(Arena) ? std::to_string(liveOps.GetScore(Arena, me)) : Nothing);
}

// The avatar is redrawn at once, while the name goes to a task that nobody here waits for. The
// name label isn't touched; it changes when PlayerNameBroadcastSignal arrives.
void PlayerProfilePopUp::OnCredentialsConfirmed(const std::string& typedName)
{
    ShowAvatar();
    ConfirmCredentials(typedName).Forget();
}

} // namespace KGInfrastructure
