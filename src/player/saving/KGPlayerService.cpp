/*
 * Saves the current record through a single running job and keeps an offline copy while that job
 * is held up. Save only sets two flags when a job is running: _isDataDirty makes the job post once
 * more, and _isOfflineCopyStale makes it refresh the copy. AsyncSave instead waits for the running
 * job and then starts its own if needed. OnGameClosed drops the player, which also ends the job's
 * loop.
 */
#include "player/saving/KGPlayerService.h"

#include "engine/Runtime.h"
#include "framework/configuration/KGConfigurationService.h"
#include "framework/http/KGHttpService.h"
#include "framework/signals/FrameworkSignals.h"
#include "items/eggs/CollectionNamespace.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/ProfileNamespace.h"
#include "player/saving/OfflineBufferService.h"
#include "player/saving/PlayerRequests.h"
#include "player/worlds/WorldsSignals.h"

#include <charconv>

namespace KGInfrastructure {
namespace {

// While a save is held up, the offline copy is at most this far behind what features have asked to be saved.
constexpr double OfflineCopySeconds = 1;

} // namespace

KGPlayerService::KGPlayerService(KGHttpService& httpService, KGConfigurationService& configurationService)
    : _httpService(httpService), _configurationService(configurationService)
{
}

void KGPlayerService::Initialize()
{
    SignalBus::Get<GoToBackgroundSignal>().Subscribe(this, &KGPlayerService::OnGoToBackground);
    SignalBus::Get<ReplicateStateToBackendSignal>().Subscribe(this, &KGPlayerService::Save);
    SignalBus::Get<InvokePlayerDataBroadcastSignal>().Subscribe(this, &KGPlayerService::InvokeAllPlayerData);
    SignalBus::Get<PlayerLoggedInSignal>().Subscribe(this, &KGPlayerService::InvokeAllPlayerData);
    SignalBus::Get<GameClosedSignal>().Subscribe(this, &KGPlayerService::OnGameClosed);
}

void KGPlayerService::Deinitialize()
{
    SignalBus::Get<GoToBackgroundSignal>().Unsubscribe(this);
    SignalBus::Get<ReplicateStateToBackendSignal>().Unsubscribe(this);
    SignalBus::Get<InvokePlayerDataBroadcastSignal>().Unsubscribe(this);
    SignalBus::Get<PlayerLoggedInSignal>().Unsubscribe(this);
    SignalBus::Get<GameClosedSignal>().Unsubscribe(this);
}

void KGPlayerService::Save(const std::string& source)
{
    _isDataDirty = true;
    _isOfflineCopyStale = true;
    if (!_isSaving)
        AsyncSave(source).Forget();
}

Task<> KGPlayerService::AsyncSave(std::string source)
{
    // Lives in the coroutine until it ends, so it covers the wait and the posting too.
    const Runtime::QuitHold quitHold;
    if (_isSaving) {
        // The running job may never end, and the game may be gone by the next frame.
        KeepOfflineCopy();
        co_await WaitUntil([this] { return !_isSaving; });
    }
    // A snapshot taken in this very frame is new enough. If several callers wake in frame 120 and
    // one has already taken a snapshot, 120 > 120 is false for the rest, and they start no second
    // job.
    if (Runtime::Current().FrameCount() > _lastSavedJobFrame)
        co_await RunSaveJob(std::move(source));
}

void KGPlayerService::InvokeAllPlayerData()
{
    // A copy, since a handler may drop the current player.
    const std::shared_ptr<KGPlayer> player = Player;
    if (!player)
        return;
    // If a handler replaces Player, the loop still finishes with the old record.
    for (const KGPlayer::Entry& entry : player->Entries()) {
        try {
            entry.partition->Broadcast();
        } catch (const std::exception& error) {
            SignalBus::Get<ErrorSignal>().Invoke({"KGPlayerService", "InvokeAllPlayerData",
                fmt::format("Error during broadcast {} data.", entry.key), {{"error", error.what()}}});
        }
    }
}

void KGPlayerService::OnGoToBackground()
{
    if (!Player)
        return;
    // AsyncSave rather than Save, because during a running job it writes the offline copy at once
    // instead of leaving it to the next check in PostSnapshot.
    AsyncSave("background").Forget();
    if (auto* analytics = ServiceLocator::Find<AnalyticsService>())
        analytics->PushAnalytics();
}

// The account is gone, and nothing may post its player again.
void KGPlayerService::OnGameClosed()
{
    // The player goes first: without it KeepOfflineCopy writes nothing and RunSaveJob takes no
    // further snapshot, so the buffer stays empty once discarded.
    Player.reset();
    _posting.Renew();
    if (auto* buffer = ServiceLocator::Find<OfflineBufferService>())
        buffer->Discard();
}

Task<> KGPlayerService::RunSaveJob(std::string source)
{
    _isSaving = true;
    // Clears the flag on an exception as well. If it stayed set, Save would never start a job
    // again and AsyncSave would wait forever.
    const ScopeGuard done([this] { _isSaving = false; });
    while (HasPlayerOnWorld()) {
        CheckConfigurationVersion(co_await PostSnapshot(source));
        SignalBus::Get<DataSavedSuccessfullySignal>().Invoke();
        // Set here only if Save was called after the snapshot, including by a handler of the
        // signal just raised. Three such calls during one post lead to one more post, not three.
        if (!_isDataDirty)
            break;
    }
}

Task<std::string> KGPlayerService::PostSnapshot(std::string source)
{
    // Both flags are cleared before the signal below, so a Save made by one of its handlers sets
    // them again and is not lost.
    _isDataDirty = false;
    _isOfflineCopyStale = false;
    _lastSavedJobFrame = Runtime::Current().FrameCount();
    // The text is fixed here, so every retry posts this same snapshot; later changes wait for the
    // next round.
    const SavePlayerDataRequest request({TakeSnapshot()});
    SignalBus::Get<DataSaveRequestSentSignal>().Invoke(std::move(source));

    const Task<std::string> post = _httpService.PostUntilSuccess(request, _posting.Token());
    // Zero means that the post has ended, anything else that the delay ran out. A Save 0.3 seconds
    // into the post is thus copied at about the 1 second mark.
    while (co_await WhenAny(post, Delay(OfflineCopySeconds)) != 0)
        if (_isOfflineCopyStale)
            KeepOfflineCopy();
    co_return post.Result();
}

bool KGPlayerService::HasPlayerOnWorld() const
{
    return Player && Player->GetNamespace<ProfileNamespace>().Server() != 0;
}

// Needs a player, which both callers check with HasPlayerOnWorld. It also changes the record:
// ActiveEggs is refilled from the slots, so that the text agrees with them.
std::string KGPlayerService::TakeSnapshot()
{
    auto& collection = Player->GetNamespace<Eggs::CollectionNamespace>();
    collection.ActiveEggs = collection.GetSlottedEggs();
    return Player->ToString();
}

// For the next start to post, should this run end before the running job gets round to a newer snapshot.
void KGPlayerService::KeepOfflineCopy()
{
    _isOfflineCopyStale = false;
    auto* buffer = ServiceLocator::Find<OfflineBufferService>();
    // Stores the whole request body, not just the record, because the next start posts the text as
    // it stands.
    if (buffer && HasPlayerOnWorld())
        buffer->SaveToBuffer(KGHttpService::BuildBody(SavePlayerDataRequest({TakeSnapshot()})));
}

void KGPlayerService::CheckConfigurationVersion(std::string_view answer) const
{
    std::int64_t version = 0;
    const auto [end, error] = std::from_chars(answer.begin(), answer.end(), version);
    // The whole answer must be a number. With configuration 41, "42" raises the signal, while
    // "41", "42 " and a refusal text do not.
    if (error == std::errc() && end == answer.end() && version > _configurationService.ConfigVersion())
        SignalBus::Get<MidSessionUpdateSignal>().Invoke();
}

} // namespace KGInfrastructure
