/*
 * Shows the inbox as a list of tiles and lets the player claim gifts or delete claimed ones. The
 * pop-up's Initialize makes a tile for each mail that carries rewards, and each tile keeps its own
 * copy of its mail. A single claim runs from the tile's button to Claim and on to the service,
 * while ClaimAll and DeleteRead walk over the tiles and act on those that qualify. Build has to
 * run before Initialize in both classes, since it binds the nodes that Initialize fills.
 */
#include "social/mailbox/view/MailBoxPopUp.h"

#include "framework/utils/KGFormatUtils.h"
#include "player/analytics/AnalyticsService.h"
#include "social/mailbox/MailBoxService.h"
#include "ui/home/HomeSignals.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace MailBox {
namespace {

constexpr float PackageSize = 150;
constexpr Color FreeBackground = kit::Cream;
constexpr Color VideoBackground = Color::Hex(0xE4F1FF);
constexpr Color FreePackage = Color::Hex(0xFFD66B);
constexpr Color VideoPackage = Color::Hex(0x8CC8FF);

MailBoxService& Service()
{
    return ServiceLocator::Get<MailBoxService>();
}

} // namespace

void MailBoxTile::Build()
{
    SetWidth(Extent::Fill());
    auto package =
        Make<Box>(kit::Framed(FreePackage, kit::Radius::Tile))
            .Size(PackageSize)
            .Bind(packageBackgroundImage)
            .With(kit::Icon(110).Bind(packageImage), kit::Label().At(Anchor::Bottom, {0, 4}).Bind(packageAmountText));
    auto words = kit::Column(kit::InkHeading().FontSize(40).Wrap().Align(Anchor::Left).FillWidth().Bind(titleText),
        kit::Note().Wrap().Align(Anchor::Left).FillWidth().Bind(descriptionText))
                     .Spacing(4)
                     .Align(Anchor::Left)
                     .FillWidth();
    // The three controls share one place. Initialize turns on exactly one of them, by whether the
    // mail is a video gift and whether it is claimed.
    auto action = kit::Stack(kit::BuyButton("Claim").FontSize(40).Size(200, kit::TouchSize).Bind(freeClaimButton),
        kit::SecondaryButton("Watch").FontSize(40).Size(200, kit::TouchSize).Hidden().Bind(watchVideoButton),
        kit::Chip("Claimed", kit::Violet).Hidden().Bind(alreadyReadLabel));
    Add(kit::Surface(kit::Raised(kit::Palettes::Paper, kit::Radius::Panel))
            .AsRow(20)
            .Padding(20, 16)
            .FillWidth()
            .With(std::move(package), std::move(words), std::move(action).Width(200))
            .Bind(backgroundImage));
}

void MailBoxTile::Initialize(const MailBoxInfo& mail)
{
    // Stored before anything else, because IsClaimed below asks the service about this copy.
    _mailInfo = mail;
    packageBackgroundImage->SetColor(mail.videoGift ? VideoPackage : FreePackage);
    backgroundImage->SetColor(mail.videoGift ? VideoBackground : FreeBackground);
    const bool claimed = IsClaimed();
    alreadyReadLabel->SetActive(claimed);
    watchVideoButton->SetActive(mail.videoGift && !claimed);
    freeClaimButton->SetActive(!mail.videoGift && !claimed);
    freeClaimButton->SetOnClick([this] { Claim(false); });
    titleText->SetText(mail.title);
    descriptionText->SetText(mail.description);

    // A single reward shows its own sprite and amount; several show one chest with the count "1".
    // A picture set on the mail replaces either sprite further down, so that step has to stay
    // last, and the amount text remains.
    if (mail.rewards.size() == 1) {
        packageImage->SetSprite(mail.rewards.front().ItemSprite());
        packageAmountText->SetText(KGFormatUtils::FormatCurrency(mail.rewards.front().amount, -1));
    } else {
        packageImage->SetSprite(SpritesService::GetSprite(GameSprite::FoxChest));
        packageAmountText->SetText("1");
    }
    // The backend writes 0 for a mail without a picture of its own.
    if (int(mail.mailIcon) > 0 && mail.mailIcon != GameSprite::None)
        packageImage->SetSprite(SpritesService::GetSprite(mail.mailIcon));
}

bool MailBoxTile::IsClaimed() const
{
    return Service().IsClaimed(_mailInfo);
}

void MailBoxTile::Claim(bool displayAtLobby)
{
    // Asked again at the moment of the claim, so a second call for a mail that the service already
    // counts as claimed grants nothing.
    if (IsClaimed())
        return;
    alreadyReadLabel->SetActive(true);
    freeClaimButton->SetActive(false);
    // Marks the tile's own copy before it goes to the service; DeleteRead later picks its tiles by
    // this flag.
    _mailInfo.isClaimed = true;
    if (displayAtLobby)
        SignalBus::Get<TriggerHomeRewardsSignal>().Invoke(_mailInfo.rewards);
    Service().ClaimMail(_mailInfo);
}

void MailBoxPopUp::Build()
{
    auto list = kit::ScrollList(kit::Column().Spacing(16).FillWidth().Padding(0, 8).Bind(mailsContainer))
                    .Height(1000)
                    .Bind(mailsList);
    auto empty = kit::Column(kit::Icon("ui/mail", 200), kit::Body("Your inbox is empty. Gifts will arrive here."))
                     .At(Anchor::Center)
                     .Hidden()
                     .Bind(emptyMailBoxContainer);
    Add(kit::Dialog("Inbox", kit::CloseButton().Bind(closeButton), kit::Stack(list, empty).FillWidth(),
        kit::Row(kit::SecondaryButton("Delete Read").Bind(deleteReadButton),
            kit::BuyButton("Claim All").Bind(claimAllButton)))
            .Spacing(24));
}

void MailBoxPopUp::Initialize(const MailBoxPopUpArgs& args)
{
    claimAllButton->SetOnClick([this] { ClaimAll(); });
    deleteReadButton->SetOnClick([this] { DeleteRead(); });
    // Clears the old tiles, so that initializing again does not list the mails twice.
    mailsContainer->DestroyChildren();
    // Mails without rewards get no tile, so an inbox that holds nothing else counts as empty.
    for (const auto& [id, mail] : args.mails)
        if (!mail.rewards.empty())
            mailsContainer->Add(Make<MailBoxTile>()).Initialize(mail);
    ShowEmptyWhenDone();
}

// Gives a list of its own, so callers can destroy tiles while they loop over it. The cast is
// unchecked: nothing but a MailBoxTile may ever be added to mailsContainer.
std::vector<MailBoxTile*> MailBoxPopUp::Tiles() const
{
    std::vector<MailBoxTile*> tiles;
    for (Node* child : mailsContainer->Children())
        tiles.push_back(static_cast<MailBoxTile*>(child));
    return tiles;
}

// Only once no tile is left: unread mail is never hidden behind it.
void MailBoxPopUp::ShowEmptyWhenDone()
{
    emptyMailBoxContainer->SetActive(Tiles().empty());
}

void MailBoxPopUp::ClaimAll()
{
    ServiceLocator::Get<AnalyticsService>().Send(AnalyticEvent::ButtonClicked, {{"source", "mail_box_claim_all"}});
    // Video gifts are passed over and stay unclaimed. The others are claimed with `true`, which
    // also sends their rewards to the home screen, where a tile's own button passes `false`.
    for (MailBoxTile* tile : Tiles())
        if (!tile->Mail().videoGift && !tile->IsClaimed())
            tile->Claim(true);
    Close();
}

void MailBoxPopUp::DeleteRead()
{
    for (MailBoxTile* tile : Tiles())
        if (tile->Mail().isClaimed) {
            // The service comes first, because Mail() refers to data inside the tile that is
            // destroyed next.
            Service().DeleteMail(tile->Mail());
            tile->Destroy();
        }
    ShowEmptyWhenDone();
}

} // namespace MailBox
