/*
 * Builds an avatar tile from stacked layers and, when tapped, writes its look into the current
 * player's profile. Build creates the layers and the toggle, and Initialize then fills them, so
 * the tile has to be built first. The tick in selectedContainer is shared: Select and UnSelect
 * switch it directly, while the toggle holds it among its active objects for the group joined
 * through AttachToggleManager.
 */
#include "ui/widgets/KGAvatarProfile.h"

#include "player/analytics/AnalyticsService.h"
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "player/worlds/PlayerMetadata.h"
#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/kit/Kit.h"
#include "ui/toggles/KGToggleManagerView.h"

namespace KGInfrastructure {
namespace {

// Types without a case here, Basic among them, give nullopt, which makes Initialize keep the drawn
// frame instead of a sprite.
std::optional<GameSprite> SpecialFrame(KGAvatarFrameType type)
{
    switch (type) {
    case KGAvatarFrameType::Premium: return GameSprite::PreimiumAvatarFrame;
    case KGAvatarFrameType::Season1: return GameSprite::Season1AvatarFrame;
    case KGAvatarFrameType::Wild: return GameSprite::WildAvatarFrame;
    case KGAvatarFrameType::Fire: return GameSprite::FireAvatarFrame;
    case KGAvatarFrameType::Gold: return GameSprite::GoldAvatarFrame;
    default: return std::nullopt;
    }
}

} // namespace

void KGAvatarProfile::Build()
{
    // The frames are drawn on a square of 256, and everything else is measured to tuck under their rims.
    const float unit = _size / 256;
    // At the default size of 160 a unit is 0.625, so the rim is 150 wide, the ink square 122.5 and
    // the avatar 116.25.
    BoxStyle rim = kit::Framed(kit::Violet, 48 * unit);
    rim.outline = std::min(kit::Outline, 10 * unit);

    SetWidth(_size);
    SetHeight(_size);
    SetInputEnabled(false);
    Add(Make<Box>(rim).Size(240 * unit).Bind(frameImage));
    Add(Make<Box>(kit::Ink, 30 * unit).Size(196 * unit));
    Add(kit::Icon(186 * unit).Bind(avatarImage));
    Add(kit::Icon(_size).Hidden().Bind(specialFrameImage));
    Add(Make<Box>(kit::Framed(kit::Palettes::Paper.face, kit::Radius::Round))
            .Size(104 * unit)
            .At(Anchor::BottomRight, {8, 8})
            .Hidden()
            .Bind(selectedContainer)
            .With(kit::Icon("ui/check", 76 * unit)));

    _tab = AddComponent<KGToggleView>();
    // This has to follow the Bind above, which fills selectedContainer.
    _tab->activeObjects = {selectedContainer};
}

KGAvatarProfile& KGAvatarProfile::Initialize(const PlayerMetadata& playerMetadata, bool isStatic)
{
    return Initialize(playerMetadata.avatarID, playerMetadata.frameType, playerMetadata.frameID, isStatic);
}

KGAvatarProfile& KGAvatarProfile::Initialize(GameSprite avatarId, KGAvatarFrameType frame, std::string frameId,
    bool isStatic)
{
    _avatarId = avatarId;
    _frameType = frame;
    _frameId = std::move(frameId);

    TrySetSprite(avatarImage, _avatarId);
    // The colour is read from the member because the argument has already been moved from.
    if (frame == KGAvatarFrameType::Basic)
        TrySetColor(frameImage, _frameId);
    const std::optional<GameSprite> special = SpecialFrame(frame);
    frameImage->SetActive(!special);
    // The test of special comes first so that an empty optional is never dereferenced.
    specialFrameImage->SetActive(special && TrySetSprite(specialFrameImage, *special));

    SetInputEnabled(!isStatic);
    if (!isStatic)
        SetOnClick([this] { Select(); });
    UnSelect();
    return *this;
}

void KGAvatarProfile::Select()
{
    // The old values must be captured before the setters below overwrite them.
    auto& profile = CurrentPartition<ProfileNamespace>();
    JsonObject props{{"old_avatar_id", NameOf(profile.AvatarId())}, {"old_frame_id", profile.FrameId()},
        {"old_frame_type", NameOf(profile.AvatarFrameType())}};

    profile.SetAvatarId(_avatarId);
    // A special frame leaves the stored colour alone, so new_frame_id then reports the colour that
    // the profile already had.
    if (_frameType == KGAvatarFrameType::Basic)
        profile.SetFrameId(_frameId);
    profile.SetAvatarFrameType(_frameType);

    props["new_avatar_id"] = NameOf(profile.AvatarId());
    props["new_frame_id"] = profile.FrameId();
    props["new_frame_type"] = NameOf(profile.AvatarFrameType());
    ServiceLocator::Get<AnalyticsService>().Send(AnalyticEvent::PlayerProfileChanged, std::move(props));
    TrySetActive(selectedContainer, true);
}

void KGAvatarProfile::UnSelect()
{
    selectedContainer->SetActive(false);
}

KGAvatarProfile& KGAvatarProfile::AttachToggleManager(KGToggleManagerView& manager)
{
    _manager = manager;
    manager.AddToggle(*_tab);
    return *this;
}

void KGAvatarProfile::TryForceSelected(bool force)
{
    // With force set, AttachToggleManager must have run before, since it is what fills _manager.
    if (force)
        _manager->ForceClick(*_tab);
}

} // namespace KGInfrastructure
