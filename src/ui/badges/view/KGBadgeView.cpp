#include "ui/badges/view/KGBadgeView.h"

#include "ui/badges/BadgeSignals.h"
#include "ui/kit/Kit.h"
#include "ui/notifications/NotificationService.h"
#include "ui/sprites/SpritesService.h"

namespace KGInfrastructure {
namespace {

constexpr Color LockedGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color LockedSilhouette{0, 0, 0, 0.4f};
constexpr Vec2 AboveTitle{0, -12};

// A longer one is set smaller, and goes on a second line only if it must.
constexpr std::size_t LongestShortTitle = 9;

BoxStyle TileStyle(Color face)
{
    return kit::Glossy({face, Lerp(face, kit::Ink, 0.4f)}, kit::Radius::Tile);
}

Element<kit::BoxedText> Caption()
{
    return kit::Chip("", kit::Night).FontSize(30).Padding(12, 3).Hidden();
}

} // namespace

void KGBadgeView::Build()
{
    auto tile = Make<Box>(TileStyle(kit::Violet)).Size(TileSize).Bind(background);
    tile->Add(kit::Icon(112).At(Anchor::Center, AboveTitle).Bind(icon));
    tile->Add(kit::Icon("ui/lock", 76).At(Anchor::Center, AboveTitle).Hidden().Bind(lockContainer));
    tile->Add(kit::RedDot().Hidden().Bind(redDot));
    tile->Add(kit::CountDot().At(Anchor::TopLeft, {-12, -12}).Hidden().Bind(counterText));
    auto title = kit::Label().Wrap().Margin({-6, -30, -6, 0}).Bind(titleText);
    Add(kit::Column(tile, title, Caption().Bind(timerText), Caption().Bind(conditionText)).Spacing(0).FillWidth());

    SetWidth(Width);
    SetOnClick([this] { OnClicked(); });
}

void KGBadgeView::Initialize(const KGBadgeData& data, std::function<void()> onClick,
    std::function<bool()> redIndicationPredicate)
{
    Data = data;
    _onBadgeClick = std::move(onClick);
    _redIndicationPredicate = std::move(redIndicationPredicate);
    SetName(data.EventId + "Badge");

    _backgroundColor = SpritesService::GetColor(data.BackgroundColor);
    titleText->SetText(data.Title);
    titleText->SetFontSize(data.Title.size() > LongestShortTitle ? 30 : 34);
    titleText->SetColor(SpritesService::GetColor(data.BadgeTitleColor));
    timerText->SetText(data.Title);
    timerText->SetColor(SpritesService::GetColor(data.BadgeTimerColor));
    timerText->SetActive(data.ShouldDisplayTimer);
    icon->SetSprite(SpritesService::GetSprite(data.IconId));
    icon->SetScale({data.IconScaleX, data.IconScaleY});
    icon->SetPosition({0, -data.BadgeYOffset.ToFloat()});
    counterText->SetBoxColor(_backgroundColor);
    counterText->SetActive(false);
    redDot->SetActive(false);
    SetLocked(false);
}

void KGBadgeView::UpdateTimer(std::string_view timer)
{
    if (Data && Data->ShouldDisplayTimer)
        timerText->SetText(timer);
}

bool KGBadgeView::Refresh()
{
    if (!Data)
        return false;

    const bool unlocked = IsConditionMet(Data->Condition);
    // A feature may start and stop its timer while the badge stands.
    timerText->SetActive(Data->ShouldDisplayTimer);
    UpdateCounterAppearance(unlocked);
    SetLocked(!unlocked);
    const bool red = unlocked && _redIndicationPredicate && _redIndicationPredicate();
    redDot->SetActive(red);
    return red;
}

void KGBadgeView::UpdateCounterAppearance(bool unlocked)
{
    const int count = unlocked && _counterPredicate ? _counterPredicate() : -1;
    counterText->SetActive(count >= 0);
    if (count >= 0)
        counterText->SetText(std::to_string(count));
}

void KGBadgeView::SetLocked(bool locked)
{
    lockContainer->SetActive(locked);
    background->SetStyle(TileStyle(locked ? LockedGrey : _backgroundColor));
    icon->SetColor(locked ? LockedSilhouette : White);

    // There is room for one caption: the condition while the badge is locked (a countdown to a feature that the
    // player can't enter yet tells nothing), and the feature's timer once it is open. A wait that only time ends (the
    // treasure hunt's cooldown) keeps its countdown, which is what opens it.
    const bool timeOpensIt =
        Data->Condition && Data->Condition->type == KGConditionType::TreasureHuntActivation && Data->ShouldDisplayTimer;
    if (locked && !timeOpensIt)
        timerText->SetActive(false);
    conditionText->SetActive(locked && !timeOpensIt);
    if (conditionText->IsActive())
        conditionText->SetText(KGConditionExtensions::Description(Data->Condition));
}

void KGBadgeView::OnClicked()
{
    if (!Data)
        return;

    // Copies, since a listener or the action may register the badge anew.
    const std::optional<KGCondition> condition = Data->Condition;
    const std::function<void()> action = _onBadgeClick;
    SignalBus::Get<BadgeClickedSignal>().Invoke(Data->EventId);
    if (IsConditionMet(condition))
        action();
    else
        ServiceLocator::Get<NotificationService>().NotifyMessage(
            {"Unlocks at " + condition->GetDescription(), ToastColor::Locked});
}

bool KGBadgeViewExtensions::TryUpdateTimer(const Ref<KGBadgeView>& badge, std::string_view timer)
{
    if (badge)
        badge->UpdateTimer(timer);
    return static_cast<bool>(badge);
}

} // namespace KGInfrastructure
