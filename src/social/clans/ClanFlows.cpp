/*
 * Runs what a player can do with a clan, from founding it to adding XP. Most flows take the clan
 * and the player's identity first, post a request through Send, and go on only if a response comes
 * back. Read, behind Send, drops stale answers, shows refusals and stores the new clan table
 * before the flow resumes, so the screens opened afterwards draw from fresh data. Because the
 * world can change during any wait, flows remember the world they began in and test it again
 * before touching the view or the player's items.
 */
#include "social/clans/ClanService.h"

#include "base/Ascii.h"
#include "engine/Runtime.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "framework/http/KGHttpService.h"
#include "platform/Keyboard.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/WorldsService.h"
#include "social/clans/ClanRequests.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/view/ClanView.h"
#include "social/profanity/ProfanityService.h"
#include "ui/loader/ScreenCover.h"
#include "ui/notifications/NotificationService.h"

#include <charconv>

namespace Clans {
namespace {

const std::string SomethingWentWrong = "Something went wrong...";
const std::string Inappropriate = "Inappropriate language is not allowed";

// Digits only: no sign, no blanks inside.
std::optional<int> ParseWholeNumber(std::string_view text)
{
    int value = 0;
    // from_chars stops at the first character that doesn't fit and returns its place, so the whole
    // text was a number only if that place is the end. "12" gives 12, "12a" stops early and gives
    // none, and a number too large for int sets the error. A minus would be accepted, so it is
    // refused separately; the test for empty comes first because front needs a character.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The answer's text, or none when the post failed.
Task<std::optional<std::string>> TextOf(Task<PostResult> posting)
{
    PostResult result = co_await std::move(posting);
    co_return result.success ? std::optional(std::move(result.Result)) : std::nullopt;
}

// PostUntilSuccess yields a bare string, with no failure to report. Wrapping it here gives both
// kinds of post the one type that Read takes.
Task<std::optional<std::string>> TextOf(Task<std::string> posting)
{
    co_return co_await std::move(posting);
}

} // namespace

// Chooses between a single post and one repeated until it succeeds, then leaves the rest to Read.
// Callers see one kind of failure: none stands for a stale world, a failed post and a refusal
// alike, so a flow that must tell them apart has to ask IsStale itself.
Task<std::optional<ClanResponsePayload>> ClanService::Send(const IHttpRequest& request, Retry retry, int world,
    bool failedPostToast, std::function<void()> onPosted)
{
    // The request is read here, before anything waits.
    if (retry == Retry::UntilPosted)
        return Read(TextOf(_httpService->PostUntilSuccess(request)), world, failedPostToast, std::move(onPosted));
    return Read(TextOf(_httpService->Post(request)), world, failedPostToast, std::move(onPosted));
}

Task<std::optional<ClanResponsePayload>> ClanService::Read(Task<std::optional<std::string>> posting, int world,
    bool failedPostToast, std::function<void()> onPosted)
{
    const std::optional<std::string> answer = co_await std::move(posting);
    // Tested before the toast, the callback and RefreshData, so a late answer for another world
    // shows nothing and doesn't replace the current table.
    if (IsStale(world))
        co_return std::nullopt;
    if (!answer) {
        // Without this flag a failed post ends silently. Of the flows here, only CreateClan sets
        // it.
        if (failedPostToast)
            _notificationService->NotifyMessage({SomethingWentWrong, ToastColor::Failure});
        co_return std::nullopt;
    }
    // Runs before the answer is parsed, so a refusal counts as posted too.
    if (onPosted)
        onPosted();

    // What can't be read, or a success without its table, is a failure: it must neither charge nor wipe anything.
    std::optional<ClanResponsePayload> response = KGJsonConvert::TryDeserializeObject<ClanResponsePayload>(*answer);
    if (!response || (response->Status == ClanRequestStatusType::Success && !response->Data))
        response = ClanResponsePayload{.Status = ClanRequestStatusType::Failed, .Reason = SomethingWentWrong};
    if (response->Status == ClanRequestStatusType::Failed) {
        _notificationService->NotifyMessage({response->Reason, ToastColor::Failure});
        co_return std::nullopt;
    }
    // Data is present here, as a success without it was turned into a failure above. The table is
    // stored before the caller resumes, so a GetMyClan after the wait finds the new state.
    RefreshData(*response->Data);
    co_return response;
}

void ClanService::Analytics(std::string action, JsonObject more)
{
    JsonObject properties{{"action", std::move(action)}};
    // Merged after the action is set, so an entry of the same key in more would replace it.
    for (auto& [key, value] : more)
        properties[key] = std::move(value);
    _analyticsService->Send(AnalyticEvent::ClanAction, std::move(properties));
}

std::string ClanService::PlayerName(const std::string& hashId) const
{
    // An unknown player gives an empty name, not an error; the flows here use it only for
    // analytics.
    const auto metadata = _worldsService->GetPlayerMetadata(hashId);
    return metadata ? metadata->name : std::string();
}

Task<> ClanService::CreateClan()
{
    // A copy, so the price that is checked now is the same one that is charged after the waits.
    const Items::ItemState price = Configuration.createClanPrice;
    if (!price.ItCanBeUse()) {
        _notificationService->NotifyMessage({"Not have enough gems...", ToastColor::Failure});
        co_return;
    }
    const Identity me = Me();
    // The texts and the toggle are read before the first wait, so the words that pass the
    // profanity check are the words that are sent, even if the fields change meanwhile.
    const std::string name = _view->createClanNameField->GetText();
    const std::string description = _view->createClanDescriptionField->GetText();
    const bool isOpen = _view->createClanIsOpenToggle->IsOn();
    // Lives in the coroutine's frame, so it lasts through both waits and is released on each early
    // return.
    const ScreenLoader loader("create_clan");
    // One check covers both texts. The blank keeps the end of the name and the start of the
    // description from running together into a new word.
    const auto checked = co_await _profanityService->CensorProfanity(name + " " + description);
    if (IsStale(me.world))
        co_return;
    if (!checked.IsPassedProfanity) {
        _notificationService->NotifyMessage({Inappropriate, ToastColor::Failure});
        co_return;
    }
    const auto done = co_await Send(CreateClanRequest({me.world, name, description, std::string(NameOf(_selectedIcon)),
                                        _createLevelRequire, isOpen, me.userId, me.hashId}),
        Retry::Never, me.world, true);
    if (!done)
        co_return;
    Analytics("create_clan", {{"clan_name", name}});
    // Only now that the backend has founded it.
    price.Use();
    LoadSuitableScreen();
}

Task<> ClanService::JoinClan(std::string clanName, bool autoJoin)
{
    const Identity me = Me();
    const ScreenLoader loader("join_clan");
    const JoinClanRequestPayload payload{me.world, clanName, me.level, me.userId};
    // Both branches carry the same payload; only the request id differs, joining at once or
    // applying.
    const auto done = autoJoin ? co_await Send(JoinClanRequest(payload), Retry::Never, me.world)
                               : co_await Send(ApplyToClanRequest(payload), Retry::Never, me.world);
    if (!done)
        co_return;
    Analytics(autoJoin ? "join_clan" : "apply_to_clan", {{"clan_name", clanName}});
    LoadSuitableScreen();
}

Task<> ClanService::LeaveClan()
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader("leave_clan");
    // The last member can't leave an empty clan behind: with one member the clan is deleted, with
    // two or more only the player is taken out.
    const auto done = clan->Members.size() == 1
        ? co_await Send(DeleteClanRequest({me.world, clan->Name, me.userId}), Retry::Never, me.world)
        : co_await Send(LeaveClanRequest({me.world, me.userId}), Retry::Never, me.world);
    if (!done)
        co_return;
    Analytics("leave_clan", {{"clan_name", clan->Name}});
    LoadSuitableScreen();
}

Task<> ClanService::AcceptApplication(std::string targetUserId)
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader("accept_application");
    const auto done = co_await Send(AcceptClanApplicationRequest({me.world, clan->Name, me.userId, targetUserId}),
        Retry::Never, me.world);
    // A none in done may mean a refusal or a stale world. The count below is refreshed after a
    // refusal too, so the stale case has to be left here.
    if (IsStale(me.world))
        co_return;
    if (done) {
        _notificationService->NotifyMessage({done->Reason, ToastColor::Success});
        Analytics("accept_application",
            {{"accepted_player_hash_id", targetUserId}, {"accepted_player_name", PlayerName(targetUserId)}});
    }
    // Asked again, because the clan taken at the start predates the new member. With 13 members
    // now, the text reads 13/50. The view is tested because it may be gone after the wait.
    if (const auto own = GetMyClan(); own && _view)
        _view->clanInfoCapacityText->SetText(fmt::format("{}/50", own->Members.size()));
}

Task<> ClanService::DeclineApplication(std::string targetUserId)
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader("decline_application");
    // Declining adds no member, so there is no capacity text to update as in AcceptApplication.
    if (co_await Send(DeclineClanApplicationRequest({me.world, clan->Name, me.userId, targetUserId}), Retry::Never,
            me.world))
        Analytics("decline_application",
            {{"declined_player_hash_id", targetUserId}, {"declined_player_name", PlayerName(targetUserId)}});
}

// The common path of kicking, promoting and demoting. The source names the loader, the action
// names the analytics event, and the key is a prefix for its properties: "kicked_player" gives
// kicked_player_hash_id and kicked_player_name.
Task<> ClanService::SendTarget(RequestID id, std::string source, std::string target, std::string action,
    std::string key)
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader(source);
    const ClanTargetRequestPayload payload{me.world, clan->Name, me.userId, target};
    std::optional<ClanResponsePayload> done;
    // The request id is a template argument of each request type, so an id known only at run time
    // has to be switched into a type. Whatever isn't listed falls to the demotion, so a new kind
    // of request needs a case of its own.
    switch (id) {
    case RequestID::KickPlayerFromClan:
        done = co_await Send(KickPlayerFromClanRequest(payload), Retry::UntilPosted, me.world);
        break;
    case RequestID::PromoteToClanCoLeader:
        done = co_await Send(PromoteToClanCoLeaderRequest(payload), Retry::UntilPosted, me.world);
        break;
    case RequestID::PromoteToClanLeader:
        done = co_await Send(PromoteToClanLeaderRequest(payload), Retry::UntilPosted, me.world);
        break;
    default: done = co_await Send(DemoteClanCoLeaderRequest(payload), Retry::UntilPosted, me.world); break;
    }
    if (!done)
        co_return;
    Analytics(action, {{key + "_hash_id", target}, {key + "_name", PlayerName(target)}});
    LoadSuitableScreen();
}

// This and the three flows below only choose the request and its names; the clan check, the post
// and the screen are SendTarget's.
Task<> ClanService::KickPlayerFromClan(std::string targetUserId)
{
    return SendTarget(RequestID::KickPlayerFromClan, "kick_player", std::move(targetUserId), "kick_player",
        "kicked_player");
}

Task<> ClanService::PromoteToCoLeader(std::string targetUserId)
{
    return SendTarget(RequestID::PromoteToClanCoLeader, "promote_player", std::move(targetUserId), "promote_co_leader",
        "new_co_leader");
}

Task<> ClanService::ChangeLeader(std::string targetUserId)
{
    return SendTarget(RequestID::PromoteToClanLeader, "promote_new_leader", std::move(targetUserId),
        "promote_new_leader", "new_leader");
}

Task<> ClanService::DemoteCoLeader(std::string targetUserId)
{
    return SendTarget(RequestID::DemoteClanCoLeader, "demote_player", std::move(targetUserId), "demote_co_leader",
        "demoted_co_leader");
}

// Paid first, and given back when the backend refuses.
Task<> ClanService::RankUp()
{
    const Items::ItemState price = Configuration.rankUpPrice;
    if (!price.ItCanBeUse()) {
        _notificationService->NotifyMessage({"Not enough gems!", ToastColor::Failure});
        co_return;
    }
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    // Charged only after both checks above, so leaving early costs nothing.
    price.Use();
    const int world = Me().world;
    const ScreenLoader loader("clan_rank_up");
    const auto done = co_await Send(RankUpClanRequest({world, clan->Name}), Retry::UntilPosted, world);
    // Comes before the refund, since done is none for a stale world as well: items are given back
    // only while the world that paid is still the current one.
    if (IsStale(world))
        co_return;
    if (!done) {
        // The price is negative and abs turns it into a gain: a price of -100 is given back as an
        // item of 100.
        Items::ItemState::CreateItem(price.Type, std::abs(price.amount)).Use();
        co_return;
    }
    Analytics("rank_up");
    // Raised after Read has stored the new table, so a listener that looks up the clan finds its
    // new rank.
    SignalBus::Get<ClanRankUpSignal>().Invoke();
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("ClanRankUp");
    LoadSuitableScreen();
}

Task<> ClanService::UpgradeAbility(ClanAbilityType type)
{
    // Sent before the clan is looked up and before the post, so this event counts attempts, where
    // the other flows report after the backend has answered.
    Analytics("upgrade_ability", {{"ability_type", NameOf(type)}});
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader("upgrade_clan_ability");
    // The level comes from the table as it stands before the request. On success the table is
    // already replaced, so OpenAbilities shows the new level.
    if (co_await Send(UpgradeClanAbilityRequest({me.world, clan->Name, me.userId, type, clan->Abilities.LevelOf(type)}),
            Retry::Never, me.world))
        OpenAbilities();
}

namespace {

// The keyboard's text once the player is done, or none.
Task<std::optional<std::string>> AskKeyboard(Platform::KeyboardRequest request)
{
    Platform::Keyboard& keyboard = Ports().keyboard;
    keyboard.Open(std::move(request));
    // Waits until the keyboard has left its Open state. Any end other than Done counts as a
    // cancel, and its text is not used.
    co_await WaitUntil([&keyboard] { return keyboard.Status() != Platform::KeyboardStatus::Open; });
    if (keyboard.Status() != Platform::KeyboardStatus::Done)
        co_return std::nullopt;
    co_return keyboard.Text();
}

} // namespace

// The edit is reported once the backend has it, whatever it answers.
Task<> ClanService::SendRequirements(std::string source, std::optional<std::string> description, int levelRequire,
    bool isOpen, std::string action, JsonObject more)
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader(source);
    const SetClanRequirementsRequest request(
        {me.world, clan->Name, std::move(description), me.userId, levelRequire, isOpen});
    // Holds its own action and properties, because it runs later, from inside Read, once the post
    // has gone through.
    const auto report = [this, action = std::move(action), more = std::move(more)] { Analytics(action, more); };
    // Reporting and reopening follow different rules: a refused edit is still reported, but only
    // an accepted one draws the info screen again.
    if (co_await Send(request, Retry::Never, me.world, false, report))
        OpenClanInfo();
}

Task<> ClanService::EditDescription()
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    // Remembered before the keyboard opens, since the player may type for as long as he likes and
    // the world may change meanwhile.
    const int world = Me().world;
    const auto text = co_await AskKeyboard({.text = clan->Description.value_or(""),
        .type = Platform::KeyboardType::Default,
        .placeholder = "Edit Clan Description"});
    if (IsStale(world))
        co_return;
    if (text) {
        const ScreenLoader loader("edit_clan_description");
        const auto checked = co_await _profanityService->CensorProfanity(*text);
        if (IsStale(world))
            co_return;
        if (!checked.IsPassedProfanity) {
            _notificationService->NotifyMessage({Inappropriate, ToastColor::Failure});
        } else {
            // The level and the openness go back as they were when the keyboard opened, because
            // the request sets all three at once.
            co_await SendRequirements("edit_clan_description", *text, clan->LevelRequire, clan->IsOpen,
                "set_clan_description", {{"new_description", *text}});
        }
    }
    // Reached after a cancel, a rejected text and a finished send alike, so the info screen is
    // drawn from the stored clan again, but only if it is still the one showing.
    if (!IsStale(world) && _view->clanInfoContainer->IsActive())
        OpenClanInfo();
}

Task<> ClanService::EditLevelRequired()
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const int world = Me().world;
    const auto text = co_await AskKeyboard({.text = std::to_string(clan->LevelRequire),
        .type = Platform::KeyboardType::NumberPad,
        .placeholder = "Edit Level Required"});
    // Blanks around the number are forgiven, so " 12 " gives 12. A cancel, an empty text or
    // anything but digits gives none, and the edit ends without a message.
    const std::optional<int> level = text ? ParseWholeNumber(Ascii::Trim(*text)) : std::nullopt;
    if (IsStale(world) || !level || *level < 0)
        co_return;
    // The description is passed on as an optional, so one that was never written stays null
    // instead of becoming an empty text.
    co_await SendRequirements("edit_clan_level_required", clan->Description, *level, clan->IsOpen,
        "set_clan_level_required", {{"new_level_require", *level}});
}

Task<> ClanService::SwitchClanType()
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    // Both the flag and the reported name are the state after the switch: an open clan sends false
    // and reports "Closed".
    co_await SendRequirements("switch_clan_type", clan->Description, clan->LevelRequire, !clan->IsOpen, "set_clan_type",
        {{"new_clan_type", clan->IsOpen ? "Closed" : "Opened"}});
}

Task<> ClanService::AddClanXP(int xp)
{
    const auto clan = GetMyClan();
    if (!clan || !Player())
        co_return;
    const Identity me = Me();
    // Posted directly and not through Send, so the answer isn't read: no toast is shown, and the
    // local table keeps its XP until it is next refreshed.
    co_await _httpService->Post(AddClanXPRequest({me.world, clan->Name, me.userId, xp}));
    _analyticsService->Send(AnalyticEvent::ClanAction, {{"action", "added_clan_xp"}, {"clan_xp_added", xp}});
}
} // namespace Clans
