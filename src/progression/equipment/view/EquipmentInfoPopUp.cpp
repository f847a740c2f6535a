/*
 * Lays out the dialog of one piece and passes its buttons' actions on to EquipmentsService. Only
 * the id is kept: Initialize() stores it, and Fill() looks the record up and sets every text, bar
 * and button from it. Potions and wearable pieces share the layout, and Fill() hides the sections
 * that do not apply. Actions that the service can refuse leave the pop-up open on a refusal, while
 * a successful promotion calls Fill() again to show the new state.
 */
#include "progression/equipment/view/EquipmentInfoPopUp.h"

#include "base/TextFormat.h"
#include "progression/equipment/EquipmentsService.h"
#include "progression/equipment/view/EquipmentHolderView.h"
#include "progression/levels/LevelsService.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

namespace Equipments {
namespace {

constexpr float PictureSize = 240;

EquipmentsService& Service()
{
    return ServiceLocator::Get<EquipmentsService>();
}

// Each effect on a line, and after each what level and stars add to the first one.
std::string DescribeEffects(const EquipmentInfoData& piece)
{
    // A piece that has not grown, such as a potion, would only read "+0%".
    const auto extra = piece.GetExtraEffect();
    // The same suffix goes after every effect, so it is built once. A value of 12.5 reads
    // "(+12.5%)", in the colour of the extra effect's rarity.
    const std::string suffix = extra && extra->Value != 0
        ? fmt::format(" (<color=#{}>+{}%</color>)", Effects::RarityColorHex(extra->Rarity),
              FormatNumber(extra->Value, "0.###"))
        : std::string();
    std::string text;
    for (const Effects::EffectData& effect : piece.Effects)
        text += effect.GetDescription() + suffix + "\n";
    return text;
}

} // namespace

void EquipmentInfoPopUp::Build()
{
    // Rich text is needed for the colour tags that DescribeEffects() puts around the extra
    // percentage.
    auto body = kit::Body().Rich().Align(Anchor::Left).FillWidth().Bind(descriptionText);
    // The Drop button in this row only opens the question; the piece goes when the panel's own
    // Drop button calls Drop().
    Add(kit::Dialog(kit::Ribbon().Bind(nameText), kit::CloseButton().Bind(closeButton), Summary(),
        kit::Hollow(std::move(body)).Padding(28, 20), Promotion(),
        kit::Row(kit::PrimaryButton("Equip").FillWidth().OnClick([this] { Equip(); }).Bind(equipButton),
            kit::SecondaryButton("Remove").FillWidth().OnClick([this] { Remove(); }).Bind(removeButton),
            kit::DangerButton("Drop").Width(230).OnClick([this] { dropPopUp->SetActive(true); }).Bind(openDropPopUp))
            .Spacing(16)
            .FillWidth(),
        DropPanel())
            .Spacing(28));
}

// The note and the bar for experience sit in a section of their own, so that Fill() can hide both
// at once for a potion and show the duration instead.
Element<Node> EquipmentInfoPopUp::Summary()
{
    auto rarity = Make<kit::BoxedText>("", kit::Outlined(40), kit::Framed(kit::Gold, kit::Radius::Round));
    auto exp = kit::ProgressBar(kit::BarColor::Experience, 52).Bind(expSlider).With(kit::Label().Bind(expSliderText));
    auto facts = kit::Column(kit::Row(rarity.Padding(24, 6).Bind(rarityContainer), kit::Chip().Bind(typeText)),
        kit::Column(kit::Note("Experience").Align(Anchor::Left).FillWidth(), exp)
            .Spacing(4)
            .FillWidth()
            .Bind(expSection),
        kit::Body().Align(Anchor::Left).FillWidth().Bind(durationText))
                     .Spacing(20)
                     .Align(Anchor::Left)
                     .FillWidth();
    return kit::Row(Make<EquipmentHolderView>(std::nullopt, PictureSize).Bind(equipmentHolder), facts)
        .Spacing(32)
        .FillWidth();
}

// The price is a child of the button, so it can be hidden at the last star while the button stays
// in place, disabled.
Element<Node> EquipmentInfoPopUp::Promotion()
{
    auto pieces =
        kit::ProgressBar(kit::BarColor::Progress, 52).Bind(promoteSlider).With(kit::Label().Bind(promotionSliderText));
    auto button = kit::BuyButton("Promote").FontSize(40).AsColumn(0).Padding({16, 4, 16, 6 + kit::Lip});
    button->Add(kit::Price(40).Bind(promotePrice));
    return kit::Hollow(kit::Column(kit::InkHeading("Promotion").FontSize(40).Align(Anchor::Left).FillWidth(),
                           kit::Note("Copies").Align(Anchor::Left).FillWidth(), pieces)
                           .Spacing(8)
                           .FillWidth(),
        button.OnClick([this] { Promote(); }).Size(270, 140).Bind(promoteButton))
        .AsRow(24)
        .Padding(28, 20)
        .Bind(promoteSection);
}

// Starts hidden, and covers the dialog and blocks its input while it asks. Keep hides only this
// panel and leaves the pop-up open.
Element<Node> EquipmentInfoPopUp::DropPanel()
{
    auto prize = kit::InkAmount(52).Bind(dropPrize);
    auto panel = kit::Surface(kit::Raised(kit::Palettes::Paper, kit::Radius::Panel))
                     .Padding(40)
                     .Spacing(32)
                     .With(kit::InkHeading("Drop this piece?"),
                         kit::Body("It is gone for good, and leaves you fragments:").FillWidth(), prize,
                         kit::Row(kit::SecondaryButton("Keep")
                                      .FillWidth()
                                      .OnClick([this] { dropPopUp->SetActive(false); })
                                      .Bind(closeDropPopUp),
                             kit::DangerButton("Drop").FillWidth().OnClick([this] { Drop(); }).Bind(dropButton))
                             .FillWidth());
    return Make<Box>(kit::Cream.WithAlpha(0.92f), kit::Radius::Dialog)
        .Cover()
        .BlockInput()
        .Hidden()
        .Bind(dropPopUp)
        .With(std::move(panel).Width(760).At(Anchor::Center));
}

void EquipmentInfoPopUp::Initialize(const EquipmentInfoPopUpArgs& args)
{
    _id = args.Id;
    Fill();
}

void EquipmentInfoPopUp::Fill()
{
    const EquipmentInfoData* found = Service().Find(_id);
    // The piece may be gone by now, or the id may never have been the player's. There is nothing
    // to draw then, so the pop-up closes and the rest is skipped.
    if (!found) {
        CloseSync();
        return;
    }
    const EquipmentInfoData& piece = *found;
    const EquipmentsConfiguration& settings = Service().Configuration;
    const bool isPotion = piece.Type == EquipmentType::Potion;
    const bool isEquipped = Service().IsEquipped(_id);

    nameText->SetText(piece.Name);
    typeText->SetText(NameOf(piece.Type));
    rarityContainer->SetText(NameOf(piece.Rarity));
    rarityContainer->SetBoxColor(ServiceLocator::Get<SpritesService>().GetRarityColor(piece.Rarity));
    // Static() keeps a tap on the picture from opening this same pop-up once more. Calling it on
    // each fill only sets the same state again.
    equipmentHolder->Static().Initialize(&piece);
    dropPrize->SetCurrency(Items::ItemType::Fragment, settings.FragmentsFor(piece.Rarity), 2);
    dropPopUp->SetActive(false);

    equipButton->SetActive(!isEquipped);
    // The button serves both cases: for a potion it reads "Use", and Equip() hands over to
    // UsePotion(). The cast relies on kit::PrimaryButton making a kit::FaceButton, since the field
    // itself is only a Button.
    static_cast<kit::FaceButton&>(*equipButton).SetLabel(isPotion ? "Use" : "Equip");
    removeButton->SetActive(isEquipped && !isPotion);

    promoteSection->SetActive(!isPotion);
    expSection->SetActive(!isPotion);
    durationText->SetActive(isPotion && piece.TotalMinutes > 0);
    durationText->SetText(fmt::format("Duration: {} Minutes", piece.TotalMinutes));

    const std::int64_t need = ServiceLocator::Get<Levels::LevelsService>().GetExpToLevelUp(piece.Level);
    // The check avoids a division by zero and leaves the bar empty when no experience is asked
    // for. 30 of 120 fills it to 0.25.
    expSlider->SetValue(need > 0 ? float(double(piece.Exp) / double(need)) : 0);
    expSliderText->SetText(fmt::format("{}/{}", piece.Exp, need));

    // Checked first, so that no copies or price are looked up for a star beyond the last one.
    if (piece.Stars >= EquipmentInfoData::MaxStars) {
        promoteSlider->SetValue(1);
        promotePrice->SetActive(false);
        promotionSliderText->SetText("MAX");
        promoteButton->SetInteractable(false);
    } else if (!isPotion) {
        // A negative star count is read as 0, so the lookups never get an index below the first
        // step.
        const int required = settings.PiecesRequired(std::max(piece.Stars, 0));
        const Items::ItemState& price = settings.PromotePrice(std::max(piece.Stars, 0));
        promotePrice->SetActive(true);
        // The sign is turned for display: an amount of -500 is shown as 500.
        promotePrice->SetCurrency(price.Type, -price.amount, 2);
        promoteButton->SetInteractable(Service().CanPromote(_id));
        // Spare copies do not overfill the bar: 3 of 4 gives 0.75, while 6 of 4 stays at 1 though
        // the text reads "6/4". A requirement of 0 counts as met.
        promoteSlider->SetValue(required > 0 ? std::min(1.0f, float(piece.Pieces) / float(required)) : 1);
        promotionSliderText->SetText(fmt::format("{}/{}", piece.Pieces, required));
    }
    // The last line's break would only leave a gap under the text.
    std::string description = DescribeEffects(piece);
    // A piece without effects gives an empty text, from which nothing may be popped.
    if (description.ends_with('\n'))
        description.pop_back();
    descriptionText->SetText(description);
}

void EquipmentInfoPopUp::Equip()
{
    // The first lookup guards the second against an id that is no longer owned; such an id falls
    // through to the service, which ignores it.
    if (Service().Find(_id) && Service().Find(_id)->Type == EquipmentType::Potion)
        return UsePotion();
    Service().Equip(_id);
    CloseSync();
}

void EquipmentInfoPopUp::UsePotion()
{
    // When a potion of the same kind is running, the service refuses with a toast and the pop-up
    // stays open.
    if (Service().UsePotion(_id))
        CloseSync();
}

void EquipmentInfoPopUp::Remove()
{
    // Stays open when the bag has no room for the piece.
    if (Service().Remove(_id))
        CloseSync();
}

void EquipmentInfoPopUp::Promote()
{
    // Stars, copies and price have all changed after a success, so everything is read again. After
    // a refusal the display still holds.
    if (Service().Promote(_id))
        Fill();
}

void EquipmentInfoPopUp::Drop()
{
    // The id names nothing after this, so the pop-up must close and not fill itself again.
    Service().Drop(_id);
    CloseSync();
}

} // namespace Equipments
