/*
 * Builds the widgets of the clan tab once and binds them to fields, which ClanService then fills
 * and hooks up. Three pages lie on top of each other: the clan list, the creation form and the
 * panel of the player's own clan. They start hidden, as does the view, and the service closes them
 * all before it shows one. Inside the clan panel, ShowTab does the same for the members, abilities
 * and chat.
 */
#include "social/clans/view/ClanView.h"

#include "shell/tutorials/TutorialItem.h"
#include "social/clans/view/ClanWidgets.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"

namespace Clans {
namespace {

// How many star buttons are made. A clan with more active stars than this still shows five.
constexpr int StarCount = 5;
// The middle tab of the home screen reaches into the page from below.
constexpr float TabRoom = 88;
constexpr Insets ListPadding{kit::ScreenMargin, 16, kit::ScreenMargin, 24};

// One line of the facts grid. Rich text is needed because the service writes color tags into these
// lines.
Element<Text> InfoLine(Bound<Text>& field)
{
    return kit::LightBody().FontSize(32).Rich().Align(Anchor::Left).FillWidth().Bind(field);
}

// Hidden from the start; OpenClanInfo shows these buttons to the clan's leader.
Element<kit::FaceButton> EditButton(std::string label, Bound<Button>& field)
{
    return kit::SecondaryButton(std::move(label)).FontSize(32).Height(kit::TouchSize).Hidden().Bind(field);
}

} // namespace

void ClanView::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(Extent::Fill());
    Add(kit::Page().Fill().With(kit::Stack(ClanList(), Creation(), Info()).Fill()));
    // OpenClan activates the view, and leaving the tab deactivates it again.
    SetActive(false);
}

// Leaves the page blank, so the caller has to activate one of the three containers next.
void ClanView::CloseAllContainers()
{
    createClanContainer->SetActive(false);
    clansRankContainer->SetActive(false);
    clanInfoContainer->SetActive(false);
}

// Tells the tabs apart by address, so the argument must be one of these three containers; any
// other node would hide them all. Members and Requests share a container, which is why their
// buttons are marked by the service and not here.
void ClanView::ShowTab(Node& tab)
{
    clanMembersContainer->SetActive(&tab == &*clanMembersContainer);
    clanAbilitiesContainer->SetActive(&tab == &*clanAbilitiesContainer);
    chatContainer->SetActive(&tab == &*chatContainer);
    abilitiesClanButton->SetSelected(&tab == &*clanAbilitiesContainer);
    chatButton->SetSelected(&tab == &*chatContainer);
}

Element<Node> ClanView::ClanList()
{
    auto header = kit::Header("scenery/header-clan", 300).With(kit::Title("Clans"));
    auto search = kit::Row(kit::Field("Search clans").FillWidth().Bind(enterClanName),
        kit::IconButton("ui/search", kit::Palettes::Secondary).Bind(searchClanButton))
                      .Spacing(16)
                      .Padding({kit::ScreenMargin, 24, kit::ScreenMargin, 0})
                      .FillWidth()
                      .WithComponent<Tutorials::TutorialItem>(
                          std::vector<Tutorials::TutorialItemData>{{Tutorials::TutorialId::Clan, false, {{2}}}});
    auto list = kit::Column(Make<kit::ReelScrollView>().Fill().Bind(leaderboard))
                    .Padding(ListPadding)
                    .Fill()
                    .WithComponent<Tutorials::TutorialItem>(
                        std::vector<Tutorials::TutorialItemData>{{Tutorials::TutorialId::Clan, false, {{1}}}});
    auto empty = kit::LightBody("No clans found. Why not found your own?").Wrap().Hidden().Bind(noClansFound);
    auto create = kit::PrimaryButton("Create Clan")
                      .Width(520)
                      .Bind(createClanButton)
                      .WithComponent<Tutorials::TutorialItem>(
                          std::vector<Tutorials::TutorialItemData>{{Tutorials::TutorialId::Clan, false, {{2, "."}}}});
    // The notice lies over the list in the same space, so showing it moves nothing. The margin
    // below the button keeps it clear of the home screen's middle tab.
    return kit::Column(header, search, kit::Stack(list, empty.At(Anchor::Center)).Fill(),
        create.Margin({0, 0, 0, TabRoom}))
        .Spacing(0)
        .Fill()
        .Hidden()
        .Bind(clansRankContainer);
}

Element<Node> ClanView::Creation()
{
    // The spacer at the end stands opposite the back button, to keep the title in the middle.
    auto top = kit::Row(kit::BackButton().Bind(createClanBackButton), kit::Title("Create Clan").FillWidth(),
        kit::Spacer().Width(kit::TouchSize))
                   .Padding({kit::ScreenMargin, 24, kit::ScreenMargin, 0})
                   .FillWidth();
    // The number has a fixed width, so the buttons beside it stay put when it gains a digit. Its
    // text is set again on each opening and after each tap.
    auto level = kit::Row(kit::Body("Level required").Align(Anchor::Left).FillWidth(),
        kit::IconButton("ui/minus", kit::Palettes::Secondary).Bind(createClanDecreaseLevelRequirementButton),
        kit::InkNumber("1").Width(110).Bind(createClanRequireLevelText),
        kit::IconButton("ui/plus", kit::Palettes::Secondary).Bind(createClanIncreaseLevelRequirementButton))
                     .Spacing(16)
                     .FillWidth();
    auto open = kit::Row(kit::Body("Anyone may join at once").Align(Anchor::Left).FillWidth(),
        kit::Switch().Bind(createClanIsOpenToggle))
                    .FillWidth();
    // Empty until OpenClanCreation fills it with the configured badges, six to a row.
    auto badges = kit::Grid(6).Spacing(8).Bind(iconSelectionContent);
    auto buy = kit::BuyButton("Create").Width(520).Bind(purchaseClanButton);
    // The price sits inside the button, and its amount is set when the form opens.
    buy->Add(kit::Price(44).Bind(createCostText));
    auto form = kit::Panel(kit::Field("Clan name").FillWidth().Bind(createClanNameField),
        kit::Field("Description").FillWidth().Bind(createClanDescriptionField), level, open,
        kit::Divider(kit::InkHeading("Badge")), badges)
                    .Spacing(20)
                    .FillWidth();
    // The spacer takes up the height that the form leaves, which pushes the button to the bottom.
    return kit::Column(top, kit::Column(form).Padding(kit::ScreenMargin, 0).FillWidth(), kit::Spacer(),
        buy.Margin({0, 0, 0, TabRoom}))
        .Spacing(20)
        .Fill()
        .Hidden()
        .Bind(createClanContainer);
}

// From top to bottom: the facts, the tab buttons, the open tab and the row of actions. The tab in
// the middle takes the height that is left, and the other parts stay in place when it changes.
Element<Node> ClanView::Info()
{
    return kit::Column(InfoCard(), Tabs(), kit::Stack(Members(), Abilities(), Chat()).Fill(), RankUp())
        .Spacing(16)
        .Padding({kit::ScreenMargin, 24, kit::ScreenMargin, TabRoom})
        .Fill()
        .Hidden()
        .Bind(clanInfoContainer);
}

Element<Node> ClanView::InfoCard()
{
    auto stars = kit::Row().Spacing(0);
    // Buttons go into the row and the list in the same order, so an index in clanInfoStarsList is
    // also a position on screen. The list only grows here, so building twice would leave the old
    // buttons at its front.
    for (int index = 0; index < StarCount; ++index) {
        Ref<Button> star;
        stars->Add(
            kit::Tappable(kit::Icon("ui/star", 80)).Size(kit::TouchSize).Hidden().Named("clanInfoStar").Into(star));
        clanInfoStarsList.push_back(star);
    }
    auto badge = kit::Icon(170).Bind(clanInfoIcon);
    // Two columns make three rows: rank and level, experience and member count, type and required
    // level. The member count has its own row element for the icon, and no rich text, as its text
    // carries no tags.
    auto facts = kit::Grid(2).Spacing(16, 0).FillWidth().With(InfoLine(clanInfoRankText), InfoLine(clanInfoLevelText),
        InfoLine(clanInfoXPText),
        kit::Row(kit::Icon("ui/person", 40), kit::LightBody().FontSize(32).Bind(clanInfoCapacityText))
            .Spacing(8)
            .Align(Anchor::Left)
            .FillWidth(),
        InfoLine(clanInfoTypeText), InfoLine(clanInfoRequireLevelText));
    auto words = kit::Column(kit::Heading().FontSize(52).Align(Anchor::Left).FillWidth().Bind(clanInfoNameText),
        kit::LightBody().Wrap().Align(Anchor::Left).FillWidth().Bind(clanInfoDescriptionText), std::move(facts),
        // Takes no room until the clan has a star.
        std::move(stars).Align(Anchor::Left).FillWidth())
                     .Spacing(8)
                     .Align(Anchor::Left)
                     .FillWidth();
    // The first three belong to the leader. The last one depends on the configuration alone and
    // can show for any member.
    auto edits = kit::Row(EditButton("Description", editDescriptionButton),
        EditButton("Level", editLevelRequiredButton), EditButton("Open / Closed", switchTeamTypeButton),
        kit::IconButton("ui/chat", kit::Palettes::Secondary).Hidden().Bind(clanDiscordButton))
                     .Spacing(12)
                     .FillWidth();
    auto tooltip = kit::Toast().FontSize(32).Bind(clanInfoStarTooltipTimerText);
    auto card = kit::Tray(kit::Row(badge, words).Spacing(24).Align(Anchor::TopLeft).FillWidth(), edits)
                    .Padding(24)
                    .Spacing(16)
                    .FillWidth();
    // Has to be a direct child of the card, anchored at its top left: ShowStarTooltip measures the
    // star's position from the tooltip's parent and applies it as margins.
    card->Add(kit::Stack(std::move(tooltip)).At(Anchor::TopLeft).Hidden().Bind(clanInfoStarTooltip));
    return card;
}

// Four buttons for three containers, as Members and Requests fill the same one. The service hides
// Requests from those who are not co-leaders.
Element<Node> ClanView::Tabs()
{
    return kit::Row(kit::Tab("Members", "ui/person").Bind(clanMembersButton),
        kit::Tab("Requests", "ui/mail").Bind(applicationsClanButton),
        kit::Tab("Abilities", "ui/star").Bind(abilitiesClanButton), kit::Tab("Chat", "ui/chat").Bind(chatButton))
        .Spacing(12)
        .FillWidth()
        .Height(kit::TouchSize);
}

// The one tab that isn't hidden at first. Its column starts empty and gets its rows from
// ShowMembers, for members and applicants alike.
Element<Node> ClanView::Members()
{
    auto list =
        kit::ScrollList(kit::Column().Spacing(16).FillWidth().Bind(clanMembersContent)).Fill().Bind(clanMembersScroll);
    auto none = kit::LightBody("Nobody has asked to join yet.").Hidden().Bind(noApplicationsContainer);
    return kit::Stack(list, none.At(Anchor::Center)).Fill().Bind(clanMembersContainer);
}

Element<Node> ClanView::Abilities()
{
    auto points =
        kit::Counter(kit::Icon("ui/star", 50), kit::LightNumber().Bind(csPointsText), kit::Quiet("ability points"));
    // These four are made once and initialized again by OpenAbilities, unlike the member rows,
    // which are thrown away and rebuilt.
    auto views = kit::Column(points, Make<Widgets::ClanAbilityView>().Bind(pvpDamageAbilityView),
        Make<Widgets::ClanAbilityView>().Bind(pvpHealthAbilityView),
        Make<Widgets::ClanAbilityView>().Bind(pveDamageAbilityView),
        Make<Widgets::ClanAbilityView>().Bind(pveHealthAbilityView))
                     .Spacing(12)
                     .FillWidth();
    return kit::ScrollList(std::move(views)).Fill().Hidden().Bind(clanAbilitiesContainer);
}

Element<Node> ClanView::Chat()
{
    auto messages =
        kit::ScrollList(kit::Column().Spacing(12).FillWidth().Bind(messagesContainer)).Fill().Bind(messageScrollRect);
    // Not hidden here: the chat service receives this notice together with the message list when
    // the clan panel opens.
    auto empty = kit::LightBody("No messages yet. Say hello!").Bind(noMessagesContainer);
    auto input = kit::Row(kit::Field("Write a message").FillWidth().Bind(messageField),
        kit::IconButton("ui/forward", kit::Palettes::Buy).Bind(sendMessageButton))
                     .Spacing(16)
                     .FillWidth();
    // The input row lies outside the scrolling part, so it stays in reach wherever the messages
    // are scrolled to.
    return kit::Column(kit::Well(kit::Stack(messages, empty.At(Anchor::Center)).Fill()).Padding(16).Fill(), input)
        .Spacing(16)
        .Fill()
        .Hidden()
        .Bind(chatContainer);
}

Element<Node> ClanView::RankUp()
{
    auto rankUp = kit::BuyButton("Rank Up").Width(460).Bind(rankUpButton);
    rankUp->Add(kit::Price(44).Bind(rankUpPriceText));
    // The button has a row of its own as rankUpContainer, so the chat tab can hide it while Leave
    // stays. The spacer keeps Leave at the far end in both cases.
    return kit::Row(kit::Row(rankUp).Bind(rankUpContainer), kit::Spacer(),
        kit::DangerButton("Leave").Width(260).Bind(leaveClanButton))
        .FillWidth();
}

} // namespace Clans
