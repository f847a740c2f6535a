/*
 * Maps the class name that a script's `open` gives to a function that opens that screen or pop-up.
 * OpenPopUp searches the screens first and then the pop-ups, whose openers share one signature:
 * they get the service and the parsed JSON. An opener either ignores the JSON or reads from it
 * what its pop-up takes. A new pop-up needs an entry in the second table, and one with arguments
 * needs its own opener as well.
 */
#include "playtest/Openers.h"

#include "framework/services/ServiceLocator.h"
#include "player/profile/view/EnterPlayerNamePopUp.h"
#include "player/profile/view/SelectNamePopUp.h"
#include "player/worlds/PlayerMetadata.h"
#include "progression/factory/FactoryService.h"
#include "shell/rateus/view/RateUsPopUp.h"
#include "social/arena/view/ArenaBattleMatchPopUp.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/EndEventPopUp.h"
#include "ui/popups/view/NoticePopUp.h"
#include "ui/screens/ScreenService.h"

#include <fmt/core.h>
#include <map>

namespace Playtest {
namespace {

using Opener = void (*)(PopUpService&, const Json&);

// Returns a ready entry for the table in OpenPopUp. The lambda must capture nothing, or it would
// no longer convert to the plain function pointer that Opener is.
template <class T>
std::pair<std::string_view, Opener> WithoutArguments()
{
    return {TypeName<T>(), [](PopUpService& popUps, const Json&) { popUps.Open<T>(); }};
}

// {"player": PlayerMetadata, "enemy": PlayerMetadata}
void OpenBattleMatch(PopUpService& popUps, const Json& arguments)
{
    const auto side = [&](std::string_view key) {
        return std::make_shared<const PlayerMetadata>(ReadJson<PlayerMetadata>(arguments.At(key)));
    };
    popUps.Open<Arena::ArenaBattleMatchPopUp>(Arena::ArenaBattleMatchPopUpArgs{side("player"), side("enemy")});
}

// ["Rank 1: 400 gems", ...], a line of the table each.
void OpenArenaRewards(PopUpService& popUps, const Json& arguments)
{
    std::vector<std::string> lines;
    for (const Json& line : arguments.AsArray())
        lines.push_back(line.AsString());
    // The lambda holds its own copy of the lines, since the pop-up is given a builder and not a
    // finished table, and the vector above is gone once this function returns.
    popUps.Open<Arena::ArenaRewardsPopUp>(Arena::ArenaRewardsPopUpArgs{[lines] {
        auto table = kit::Column().Named("rewardsTable");
        for (const std::string& line : lines)
            table.With(kit::Body(line));
        return Element<Node>(std::move(table));
    }});
}

// The factory's screen, filled as its service fills it.
void OpenFactory()
{
    ServiceLocator::Get<ScreenService>().OpenScreen(ScreenID::FactoryScreen);
    ServiceLocator::Get<Factory::FactoryService>().BuildScreen();
}

// {"Title": "...", "Text": "..."}
void OpenNotice(PopUpService& popUps, const Json& arguments)
{
    popUps.Open<NoticePopUp>(ReadJson<NoticePopUpArgs>(arguments));
}

} // namespace

void OpenPopUp(std::string_view className, std::string_view arguments)
{
    // Screens are looked up before PopUpService is, so they open even when that service is absent.
    // Arguments are not passed on to them.
    static const std::map<std::string_view, void (*)()> screens = {
        {NameOf(ScreenID::FactoryScreen), OpenFactory},
    };
    if (const auto screen = screens.find(className); screen != screens.end()) {
        screen->second();
        return;
    }
    static const std::map<std::string_view, Opener> openers = {
        WithoutArguments<EnterPlayerNamePopUp>(),
        WithoutArguments<SelectNamePopUp>(),
        WithoutArguments<EndEventPopUp>(),
        WithoutArguments<RateUs::RateUsPopUp>(),
        {TypeName<Arena::ArenaBattleMatchPopUp>(), OpenBattleMatch},
        {TypeName<Arena::ArenaRewardsPopUp>(), OpenArenaRewards},
        {TypeName<NoticePopUp>(), OpenNotice},
    };
    // The name is checked before the service, so an unknown name is reported as such even while no
    // pop-ups run.
    const auto opener = openers.find(className);
    if (opener == openers.end())
        throw std::runtime_error(fmt::format("{} has no opener in the playtest", className));
    auto* popUps = ServiceLocator::Find<PopUpService>();
    if (!popUps)
        throw std::runtime_error("the pop-ups are not running");
    // Empty text is not a JSON document, so it becomes a default Json and skips the parser.
    opener->second(*popUps, arguments.empty() ? Json() : Json::Parse(arguments));
}

} // namespace Playtest
