#pragma once

#include "base/Enum.h"

namespace KGInfrastructure {

// The buttons that appear on several screens, or whose action belongs to none.
// clang-format off
#define BUTTON_ID_VALUES(X) \
    X(OpenMenu, 1) X(EnterHomeScreen) X(TurnMusic) X(TurnSFX) X(TurnScreenShake) X(TurnNotification) \
    X(OpenInbox, 9) X(OpenProfile) X(OpenSettings) X(OpenDailyLoginGift) X(CopyIDToClipboard) \
    X(OpenTermsOfService) X(OpenPrivacyPolicy) X(OpenHelpTicket) X(OpenStore) X(OpenWorkshopScenario) \
    X(OpenFactoryScenario) X(OpenStageScenario) X(OpenIdleRewards) X(DeleteAccount) X(OpenInventoryScenario, 24) \
    X(OpenServersSelection) X(OpenEquipment, 34) X(OpenStoreOffers, 37) X(OpenDailyOffers) X(OpenGemsOffers) \
    X(OpenGoldOffers) X(OpenArenaStoreOffers) X(OpenClans) X(OpenPirate) X(OpenDuels)
// clang-format on
NAMED_ENUM(ButtonID, BUTTON_ID_VALUES);

} // namespace KGInfrastructure
