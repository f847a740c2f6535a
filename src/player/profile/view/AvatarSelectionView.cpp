/*
 * Builds the panel for editing the profile and fills it with tiles for avatars or frames. Both
 * tabs share one container and one scroll view, so each Show method clears the tiles, adds its own
 * and then activates the container. The tiles are made from the sprite settings and from the
 * current profile, which also decides which tile starts as selected. OpenAvatarSelection must be
 * called to give the confirm button its action, since Build leaves it without one.
 */
#include "player/profile/view/AvatarSelectionView.h"

#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"
#include "ui/toggles/KGToggleManagerView.h"
#include "ui/widgets/KGAvatarProfile.h"

namespace KGInfrastructure {
namespace {

constexpr int Columns = 4;
constexpr float TileSize = 186;

const SpritesConfiguration& Choices()
{
    return ServiceLocator::Get<SpritesService>().Configuration;
}

} // namespace

void AvatarSelectionView::Build()
{
    Add(kit::Dialog("Edit Profile", kit::CloseButton().Bind(closeAvatarsSelectionPopupButton),
        kit::Row(kit::Field("").Bind(nameInputField),
            kit::IconButton("ui/edit", kit::Palettes::Secondary).Bind(setNameButton))
            .FillWidth(),
        Make<KGToggleManagerView>()
            .AsRow(16)
            .FillWidth()
            .Bind(avatarsCategoryToggleManagerView)
            .With(kit::Tab("Avatars").Bind(avatarSelectionButton), kit::Tab("Frames").Bind(frameSelectionButton)),
        kit::Hollow(kit::ScrollList(
                        Make<KGToggleManagerView>().AsGrid(Columns, 16).FillWidth().Padding(24).Bind(avatarsContainer))
                        .Bind(avatarsScroll))
            .Padding(0)
            .Height(720),
        kit::PrimaryButton("Confirm").Width(440).Bind(confirmAvatarsSelectionPopupButton)));

    // The handlers come after Add, because the pointers are bound while the tree above is made.
    closeAvatarsSelectionPopupButton->SetOnClick([this] { SetActive(false); });
    setNameButton->SetOnClick([this] { nameInputField->Focus(); });
    avatarSelectionButton->SetOnClick([this] { ShowAvatarsPanel(); });
    frameSelectionButton->SetOnClick([this] { ShowFramesPanel(); });
    // Makes avatars the tab that each opening starts on.
    avatarsCategoryToggleManagerView->AddTab(*avatarSelectionButton).defaultToggle = true;
    avatarsCategoryToggleManagerView->AddTab(*frameSelectionButton);
}

void AvatarSelectionView::OpenAvatarSelection(std::function<void(const std::string&)> onConfirmed)
{
    // Each opening replaces the handler, so only the latest callback is run. The panel is hidden
    // first, and then the callback gets the text.
    confirmAvatarsSelectionPopupButton->SetOnClick([this, onConfirmed = std::move(onConfirmed)] {
        SetActive(false);
        onConfirmed(nameInputField->GetText());
    });
    SetActive(true);
    // The current name is a placeholder and not text in the field, so confirming without typing
    // does not pass it on as a new name.
    nameInputField->SetPlaceholder(CurrentPartition<ProfileNamespace>().Name());

    // This presses the default tab, which fills the panel.
    avatarsCategoryToggleManagerView->Activate();
}

void AvatarSelectionView::ShowAvatarsPanel()
{
    const auto& profile = CurrentPartition<ProfileNamespace>();
    ClearTiles();
    // Numbers run from 1 up to and including the configured amount. One without a matching sprite,
    // say Avatar40 when the enum ends sooner, is skipped, so the settings may run ahead of the
    // game.
    for (int number = 1; number <= Choices().AmountOfAvatars; ++number)
        if (const auto avatar = ParseEnum<GameSprite>(fmt::format("Avatar{}", number)))
            AddTile(*avatar, profile.AvatarFrameType(), profile.FrameId(), avatar == profile.AvatarId());
    avatarsContainer->Activate();
}

void AvatarSelectionView::ShowFramesPanel()
{
    const auto& profile = CurrentPartition<ProfileNamespace>();
    const auto& colors = Choices().AvatarsFrameColors;
    ClearTiles();
    // The basic frames come first, one for each color, all around the player's current avatar.
    for (const std::string& color : colors)
        AddTile(profile.AvatarId(), KGAvatarFrameType::Basic, color, color == profile.FrameId());
    // Owned special frames follow, one for each type, drawn with the first color. The list of
    // colors must therefore not be empty when the player owns such a frame.
    for (const KGAvatarFrameType type : profile.OwnedAvatarFrameTypes)
        AddTile(profile.AvatarId(), type, colors.at(0), type == profile.AvatarFrameType());
    avatarsContainer->Activate();
}

// Also scrolls back to the top; otherwise a short list of frames could open at the offset left by
// a long list of avatars.
void AvatarSelectionView::ClearTiles()
{
    avatarsContainer->DestroyChildren();
    avatarsScroll->SetOffset(0);
}

void AvatarSelectionView::AddTile(GameSprite avatar, KGAvatarFrameType frameType, const std::string& frameId,
    bool isWorn)
{
    // The tile joins the toggle manager before it is marked as selected, so that the mark is made
    // within its group.
    avatarsContainer->Add(Make<KGAvatarProfile>(TileSize))
        .Initialize(avatar, frameType, frameId, false)
        .AttachToggleManager(*avatarsContainer)
        .TryForceSelected(isWorn);
}

} // namespace KGInfrastructure
