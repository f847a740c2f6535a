#pragma once

#include "ui/View.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace kit {
class ReelScrollView;
class TabButton;
} // namespace kit

namespace Clans {

namespace Widgets {
class ClanAbilityView;
}

// The clan tab: the list of clans with its search, the creation panel, or the own clan's panel with its members,
// abilities and chat. It knows no rules: ClanService fills it and binds its buttons.
class ClanView : public Node {
public:
    // Hides the three panels.
    void CloseAllContainers();

    // Shows one tab of the own clan's panel and marks its button.
    void ShowTab(Node& tab);

    // The clan list.
    BOUND(Node, clansRankContainer);
    BOUND(kit::ReelScrollView, leaderboard);
    BOUND(Node, noClansFound);
    BOUND(InputField, enterClanName);
    BOUND(Button, searchClanButton);
    BOUND(Button, createClanButton);

    // The creation panel.
    BOUND(Node, createClanContainer);
    BOUND(Button, createClanBackButton);
    BOUND(InputField, createClanNameField);
    BOUND(InputField, createClanDescriptionField);
    BOUND(Text, createClanRequireLevelText);
    BOUND(Button, createClanIncreaseLevelRequirementButton);
    BOUND(Button, createClanDecreaseLevelRequirementButton);
    BOUND(Toggle, createClanIsOpenToggle);
    BOUND(Node, iconSelectionContent);
    BOUND(Button, purchaseClanButton);
    BOUND(KGRewardView, createCostText);

    // The own clan.
    BOUND(Node, clanInfoContainer);
    BOUND(Image, clanInfoIcon);
    BOUND(Text, clanInfoNameText);
    BOUND(Text, clanInfoDescriptionText);
    BOUND(Text, clanInfoLevelText);
    BOUND(Text, clanInfoXPText);
    BOUND(Text, clanInfoRankText);
    BOUND(Text, clanInfoTypeText);
    BOUND(Text, clanInfoCapacityText);
    BOUND(Text, clanInfoRequireLevelText);
    std::vector<Ref<Button>> clanInfoStarsList;
    BOUND(Node, clanInfoStarTooltip);
    BOUND(Text, clanInfoStarTooltipTimerText);
    BOUND(Button, clanDiscordButton);
    BOUND(Button, leaveClanButton);
    BOUND(kit::TabButton, applicationsClanButton);
    BOUND(kit::TabButton, clanMembersButton);
    BOUND(kit::TabButton, abilitiesClanButton);
    BOUND(kit::TabButton, chatButton);
    BOUND(Node, rankUpContainer);
    BOUND(Button, rankUpButton);
    BOUND(KGRewardView, rankUpPriceText);
    BOUND(Button, editDescriptionButton);
    BOUND(Button, editLevelRequiredButton);
    BOUND(Button, switchTeamTypeButton);

    // Its members, or the applications.
    BOUND(Node, clanMembersContainer);
    BOUND(ScrollView, clanMembersScroll);
    BOUND(Node, clanMembersContent);
    BOUND(Node, noApplicationsContainer);

    BOUND(Node, clanAbilitiesContainer);
    BOUND(Widgets::ClanAbilityView, pvpDamageAbilityView);
    BOUND(Widgets::ClanAbilityView, pvpHealthAbilityView);
    BOUND(Widgets::ClanAbilityView, pveDamageAbilityView);
    BOUND(Widgets::ClanAbilityView, pveHealthAbilityView);
    BOUND(Text, csPointsText);

    BOUND(Node, chatContainer);
    BOUND(Node, messagesContainer);
    BOUND(ScrollView, messageScrollRect);
    BOUND(Node, noMessagesContainer);
    BOUND(InputField, messageField);
    BOUND(Button, sendMessageButton);

protected:
    void Build() override;

private:
    Element<Node> ClanList();
    Element<Node> Creation();
    Element<Node> Info();
    Element<Node> InfoCard();
    Element<Node> Tabs();
    Element<Node> Members();
    Element<Node> Abilities();
    Element<Node> Chat();
    Element<Node> RankUp();
};

} // namespace Clans
