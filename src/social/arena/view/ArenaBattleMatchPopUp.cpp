/*
 * Builds two pop-ups: a versus card shown while a battle loads, and a frame for a table of
 * rewards. For the first, Initialize fills the cards, starts the dots and the growing of the four
 * nodes, and starts a timer. Update then closes the pop-up once that timer has run out and either
 * the eggs are there or the wait was cancelled.
 */
#include "social/arena/view/ArenaBattleMatchPopUp.h"

#include "engine/tasks/Wait.h"
#include "engine/tweens/Tween.h"
#include "player/worlds/PlayerMetadata.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

#include <array>

namespace Arena {
namespace {

constexpr float GrowSeconds = 0.3f;
constexpr double ShowSeconds = 4;
constexpr double DotSeconds = 0.4;

} // namespace

void ArenaPlayerMatchInfoWidget::Build()
{
    Add(kit::Panel(
        kit::Stack(kit::Icon(180).Bind(avatarImage), kit::Icon(72).At(Anchor::BottomRight).Bind(leagueImage)).Size(200),
        kit::InkHeading().Bind(nameText), kit::Note().Bind(progressText), kit::Note().Bind(levelText))
            .Spacing(8)
            .Width(380));
}

void ArenaPlayerMatchInfoWidget::Initialize(const PlayerMetadata& player)
{
    avatarImage->SetSprite(SpritesService::GetSprite(player.avatarID));
    // Another player's name is shown as it was typed, never as markup.
    nameText->SetText(player.name);
    progressText->SetText("Stage " + std::to_string(player.progress));
    levelText->SetText(fmt::format("Lv. {}", player.level));
}

void ArenaPlayerMatchInfoWidget::SetName(std::string_view text)
{
    nameText->SetText(std::string(text));
}

void ArenaBattleMatchPopUp::Build()
{
    Add(kit::Dialog("Arena",
        kit::Row(Make<ArenaPlayerMatchInfoWidget>().Bind(playerCard), kit::Icon("ui/swords", 120).Bind(battleIcon),
            Make<ArenaPlayerMatchInfoWidget>().Bind(enemyCard))
            .Spacing(16),
        kit::Body("Loading Battle").Bind(loadingText)));
}

void ArenaBattleMatchPopUp::Initialize(const ArenaBattleMatchPopUpArgs& args)
{
    const std::array<Node*, 4> chain{playerCard.Get(), battleIcon.Get(), enemyCard.Get(), loadingText.Get()};
    for (Node* node : chain)
        node->SetScale(0);
    // A call to SetPlayerEggsInfoAvailable or Cancel made before Initialize is forgotten here, so
    // both must come after it.
    _playerEggsInfoIsAvailable = false;
    _isCancelled = false;
    if (args.CurrentArenaPlayerData)
        playerCard->Initialize(*args.CurrentArenaPlayerData);
    if (args.EnemyArenaPlayerData)
        enemyCard->Initialize(*args.EnemyArenaPlayerData);

    _cycling = CycleLoadingText();
    Tween grow = Tweens::Scale(*chain[0], 1, GrowSeconds).SetEase(Ease::Linear);
    // Each node's growth is appended to the one before it, so the four take 4 x 0.3 = 1.2 of the 4
    // seconds of show.
    for (std::size_t step = 1; step < chain.size(); ++step)
        grow = grow.Append(Tweens::Scale(*chain[step], 1, GrowSeconds).SetEase(Ease::Linear));
    _show = HoldTheShow();
}

Task<> ArenaBattleMatchPopUp::CycleLoadingText()
{
    // Shows 0, 1, 2 and 3 dots and starts over, 1.6 seconds a round. The loop has no end of its
    // own, so OnDestroy cancels it.
    for (int dots = 0;; dots = (dots + 1) % 4) {
        loadingText->SetText("Loading Battle" + std::string(std::size_t(dots), '.'));
        co_await Engine::Delay(DotSeconds);
    }
}

Task<> ArenaBattleMatchPopUp::HoldTheShow()
{
    _waitingTime = false;
    co_await Engine::Delay(ShowSeconds);
    // True means that the wait is over, not that it goes on; Update reads it that way.
    _waitingTime = true;
}

void ArenaBattleMatchPopUp::Update()
{
    // Update may run again while the pop-up is closing, and IsClosing keeps it from calling Close
    // a second time.
    if ((_playerEggsInfoIsAvailable || _isCancelled) && _waitingTime && !IsClosing())
        Close();
}

void ArenaBattleMatchPopUp::OnDestroy()
{
    _cycling.Cancel();
    IPopUp::OnDestroy();
}

void ArenaRewardsPopUp::Build()
{
    Add(kit::Dialog("Arena Rewards", kit::CloseButton().Bind(closeButton),
        kit::Stack().FillWidth().Bind(tableContainer)));
}

void ArenaRewardsPopUp::Initialize(const ArenaRewardsPopUpArgs& args)
{
    // Without a function the dialog keeps an empty table area.
    if (args.arenaRewardsTable)
        tableContainer->Add(args.arenaRewardsTable());
}

} // namespace Arena
