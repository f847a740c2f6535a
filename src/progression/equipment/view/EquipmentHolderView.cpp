/*
 * Builds one cell with two faces, an empty one and a filled one, and switches between them.
 * Build() makes every part once and leaves the empty face showing; each call of Initialize() then
 * only sets sprites, texts and visibility, so a cell can be used again for another piece. The
 * record is copied into _data, and a tap passes on only its id, from which the pop-up looks up the
 * live record.
 */
#include "progression/equipment/view/EquipmentHolderView.h"

#include "progression/equipment/EquipmentsService.h"
#include "progression/equipment/view/EquipmentInfoPopUp.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUpService.h"
#include "ui/sprites/SpritesService.h"

namespace Equipments {
namespace {

// The star images fill two tiers of this many. An odd MaxStars would leave the last entry of
// _stars unset.
constexpr int StarsPerRow = EquipmentInfoData::MaxStars / 2;

// The second row of stars outshines the first.
constexpr Color FirstTierStar = kit::Gold;
constexpr Color SecondTierStar = Color::Hex(0xFF4A62);

// What an empty slot is for: the plainest piece of its type, as a shadow.
Sprite ShadowOf(EquipmentType type)
{
    // Takes the first entry of the type, so the catalogue's order decides which piece is the
    // shadow. A type without entries gives an empty sprite.
    const auto& service = ServiceLocator::Get<EquipmentsService>();
    for (const EquipmentInfoData& entry : service.Configuration.GameEquipments)
        if (entry.Type == type)
            return SpritesService::GetSprite(entry.SpriteId());
    return {};
}

} // namespace

EquipmentHolderView::EquipmentHolderView(std::optional<EquipmentType> holderType, float size)
    : _holderType(holderType), _size(size)
{
}

EquipmentHolderView& EquipmentHolderView::Static()
{
    _static = true;
    SetInteractable(false);
    return *this;
}

void EquipmentHolderView::Build()
{
    pressedScale = 0.94f;
    SetWidth(_size);
    SetHeight(_size);
    SetOnClick([this] { OnClick(); });

    auto empty = Make<Box>(kit::Framed(kit::Night, kit::Radius::Tile, Color::Hex(0x4B3C96))).Size(_size);
    if (_holderType)
        empty->Add(kit::Icon(_size * 0.7f).Alpha(0.28f).Into(_shadow));
    Add(std::move(empty).Bind(inactiveHolder));

    Add(Make<kit::Tile>(_size).Bind(activeHolder));
    auto stars = kit::Row().Spacing(-4).At(Anchor::Top, {0, -14}).Bind(starsTransform);
    for (int column = 0; column < StarsPerRow; ++column) {
        // Both tiers of a column share one stack, so a second-tier star lies exactly where the
        // first-tier one was.
        auto place = kit::Stack().Size(_size / 6.4f);
        place->Add(kit::Icon("ui/star", _size / 6.4f).Tint(FirstTierStar).Into(_stars.at(std::size_t(column))));
        place->Add(
            kit::Icon("ui/star", _size / 6.4f).Tint(SecondTierStar).Into(_stars.at(std::size_t(column + StarsPerRow))));
        stars->Add(std::move(place));
    }
    Add(std::move(stars));
    Add(kit::Chip("", kit::Night).FontSize(30).At(Anchor::Bottom, {0, 14}).Bind(levelText));
    Add(kit::Chip("", kit::Violet).FontSize(30).At(Anchor::BottomRight, {6, 8}).Bind(amountText));
    Add(kit::RedDot().Bind(redIndicator));
    HidePiece();
}

void EquipmentHolderView::HidePiece()
{
    for (Node* part :
        std::initializer_list<Node*>{&*activeHolder, &*starsTransform, &*levelText, &*amountText, &*redIndicator})
        part->SetActive(false);
}

void EquipmentHolderView::Initialize(const EquipmentInfoData* data)
{
    // A copy, because the pointer may lead into the bag's vector, whose records move when it
    // changes.
    _data = data ? std::optional(*data) : std::nullopt;
    if (!data) {
        inactiveHolder->SetActive(true);
        // Only a slot with a type has a shadow image, which makes reading _holderType valid here.
        // The sprite is looked up once and then kept.
        if (_shadow && !_shadow->GetSprite()) {
            _shadow->SetSprite(ShadowOf(*_holderType));
            _shadow->SetGrey(true);
        }
        HidePiece();
        SetName(_holderType ? NameOf(*_holderType) + "Slot" : "EmptyCell");
        return;
    }

    const bool isPotion = data->Type == EquipmentType::Potion;
    SetName(fmt::format("Equipment{}", data->Id));
    inactiveHolder->SetActive(false);
    activeHolder->SetActive(true);
    activeHolder->SetFrame(NameOf(data->Rarity));
    activeHolder->SetPicture(SpritesService::GetSprite(data->SpriteId()));

    amountText->SetActive(isPotion);
    // Pieces counts the copies beyond the record itself: a potion with 2 in Pieces shows 3.
    amountText->SetText(std::to_string(data->Pieces + 1));
    levelText->SetActive(!isPotion && data->Level != 0);
    levelText->SetText(fmt::format("Lv. {}", data->Level));
    starsTransform->SetActive(!isPotion);
    ShowStars(data->Stars);

    const auto& settings = ServiceLocator::Get<EquipmentsService>().Configuration;
    // Looks at the copies alone, not at the price, so the dot can show while the piece cannot yet
    // be promoted.
    redIndicator->SetActive(!isPotion && data->Stars >= 0 && data->Stars < EquipmentInfoData::MaxStars &&
        data->Pieces >= settings.PiecesRequired(data->Stars));
}

// Up to six stars fill the row; from seven on, the second tier takes their places from the left.
void EquipmentHolderView::ShowStars(int stars)
{
    // With six columns, 8 stars light the second tier in columns 0 and 1 and the first tier in
    // columns 2 to 5. Zero or fewer light none.
    for (int column = 0; column < StarsPerRow; ++column) {
        _stars.at(std::size_t(column))->SetActive(column + 1 <= stars && stars <= column + StarsPerRow);
        _stars.at(std::size_t(column + StarsPerRow))->SetActive(stars >= column + StarsPerRow + 1);
    }
}

void EquipmentHolderView::OnClick()
{
    if (_data && !_static)
        ServiceLocator::Get<PopUpService>().Open<EquipmentInfoPopUp>(EquipmentInfoPopUpArgs{_data->Id});
}

} // namespace Equipments
