/*
 * Builds the strip with the portrait, name, experience bar, counters and menu button. Build joins
 * the parts that three helpers make, and binds the fields that services fill later. The avatar is
 * refreshed from here: ShowAvatar runs each time the bar is enabled and on the signals that Awake
 * subscribes to. Update hides the energy time while it has no text.
 */
#include "ui/home/view/TopBar.h"

#include "engine/scene/Painter.h"
#include "framework/services/ServiceLocator.h"
#include "player/record/ProfileNamespace.h"
#include "player/record/ProfileSignals.h"
#include "player/saving/KGPlayerService.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/counters/Counters.h"
#include "ui/counters/RichTextWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/sounds/SoundComponenet.h"
#include "ui/widgets/KGAvatarProfile.h"

namespace KGInfrastructure {
namespace {

constexpr Color LevelColor = Color::Hex(0xA869FF);
constexpr Color TopColor = Color::Hex(0x453596);
constexpr float CornerRadius = 44;

} // namespace

void TopBar::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(Height);
    SetBlocksInput(true);

    auto standing = kit::Column(NameAndExperience(), Counters()).Spacing(18).FillWidth();
    auto menu = kit::IconButton("ui/menu")
                    .Named("menuButton")
                    .WithComponent<ButtonWrapper>(ButtonID::OpenMenu)
                    .WithComponent<SoundComponenet>();
    menu->Add(kit::RedDot().At(Anchor::TopRight, {8, -12}).Hidden().Bind(menuRedDot));
    // The column in the middle fills the width that the portrait and the menu button leave.
    Add(kit::Row(Portrait(), standing, menu).Spacing(20).Padding({22, 0, 16, 6}).Fill());
}

Element<Node> TopBar::Portrait()
{
    auto level = Make<kit::BoxedText>("", kit::Outlined(38), kit::Framed(LevelColor, kit::Radius::Round))
                     .Padding(14, 12)
                     .At(Anchor::BottomRight, {14, 16})
                     .Bind(levelText);
    // The level comes second, so that it lies over the avatar's corner.
    return kit::Tappable(Make<KGAvatarProfile>(164.0f).Bind(avatar), level)
        .Named("profileButton")
        .WithComponent<ButtonWrapper>(ButtonID::OpenProfile);
}

Element<Node> TopBar::NameAndExperience()
{
    auto name = kit::Number().FontSize(42).Named("nameText").WithComponent<RichTextWrapper>(TextID::PlayerName);
    auto experience = kit::ProgressBar(kit::BarColor::Experience, 50).Width(340).Bind(expSlider);
    experience->Add(kit::Label().FontSize(32).Bind(expText));
    // Shifted left by half its 68, so that it straddles the end of the bar.
    experience->Add(CounterIcon(TextID::PlayerExp, "ui/experience", 68).At(Anchor::Left, {-34, 0}));
    return kit::Row(name.Align(Anchor::Left).FillWidth(), experience).Spacing(40).FillWidth().Height(60);
}

Element<Node> TopBar::Counters()
{
    auto refill = Make<kit::BoxedText>("", kit::Bold(30, kit::Cream), kit::Framed(kit::Night, kit::Radius::Round));
    auto energy = EnergyCounter().With(PlusButton(ButtonID::OpenStore));
    energy->Add(refill.Padding(18, 5).At(Anchor::Bottom, {0, 42}).Bind(energyFillText));
    auto gold = GoldCounter().With(PlusButton(ButtonID::OpenGoldOffers));
    auto gems = GemsCounter().With(PlusButton(ButtonID::OpenGemsOffers));
    return kit::Row(energy.FillWidth(1.08f), gold.FillWidth(1.04f), gems.FillWidth()).Spacing(8).FillWidth();
}

void TopBar::Awake()
{
    // The signals lead to the same full refresh: ShowAvatar takes no payload, and reads the
    // avatar, frame type and frame from the profile.
    SignalBus::Get<PlayerAvatarIdBroadcastSignal>().Subscribe(this, &TopBar::ShowAvatar);
    SignalBus::Get<PlayerFrameIdBroadcastSignal>().Subscribe(this, &TopBar::ShowAvatar);
    SignalBus::Get<PlayerAvatarFrameTypeBroadcastSignal>().Subscribe(this, &TopBar::ShowAvatar);
}

void TopBar::Update()
{
    // An empty text would still draw its frame. The alpha hides that, and leaves the active flag
    // to the service that drives the field.
    energyFillText->SetAlpha(energyFillText->GetText().empty() ? 0 : 1);
}

void TopBar::ShowAvatar()
{
    // Without a player the avatar stays as it is, until a later signal or the next enabling tries
    // again.
    if (const auto& player = ServiceLocator::Get<KGPlayerService>().Player) {
        const auto& profile = player->GetNamespace<ProfileNamespace>();
        avatar->Initialize(profile.AvatarId(), profile.AvatarFrameType(), profile.FrameId(), true);
    }
}

// Only its lower corners are on the screen.
void TopBar::Draw(Painter& painter, Rect bounds)
{
    BoxStyle style = kit::Framed(TopColor, CornerRadius);
    style.faceBottom = kit::Dusk;
    style.shadow = 10;
    style.shadowColor = kit::Ink.WithAlpha(0.25f);
    // The negative insets grow the box by 12 at the sides, 3 at the bottom and the corner radius
    // of 44 at the top, which pushes the upper corners wholly out of view.
    PaintBox(painter, bounds.Inset({-12, -CornerRadius, -12, -3}), style);
}

} // namespace KGInfrastructure
