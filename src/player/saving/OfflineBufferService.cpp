/*
 * Keeps one unsent save in the preferences and posts it again at the next start. SaveToBuffer
 * overwrites the single slot with scrambled Base64 text. When the game has loaded, OnGameLoaded
 * checks what is stored and starts a repost, and WaitForRepost lets the log-in wait for it and try
 * once more. A save that the backend refuses is written to a file of its own, and the player is
 * told where.
 */
#include "player/saving/OfflineBufferService.h"

#include "base/Base64.h"
#include "base/DateTime.h"
#include "engine/Runtime.h"
#include "framework/http/KGHttpService.h"
#include "framework/signals/FrameworkSignals.h"
#include "platform/Device.h"
#include "platform/common/FileSystem.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/NoticePopUp.h"

namespace KGInfrastructure {
namespace {

// How the backend answers a request that its rules forbid.
constexpr std::string_view RefusalPrefix = "Failed: ";

// XORs the bytes with the key, repeated as often as needed, so the same call with the same key
// also undoes it: 0x41 with 0x0F gives 0x4E, and 0x4E with 0x0F gives 0x41 again. With a key of 3
// bytes, the first five bytes use key positions 0, 1, 2, 0 and 1.
std::string Scramble(std::string bytes, std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("The scrambling key is empty.");
    std::size_t next = 0;
    for (char& byte : bytes) {
        byte ^= key[next];
        next = next + 1 == key.size() ? 0 : next + 1;
    }
    return bytes;
}

} // namespace

OfflineBufferService::OfflineBufferService(std::string lostDatabase) : _lostDatabase(std::move(lostDatabase))
{
    // Bad settings stop the start, rather than every save.
    Configuration.Parse();
}

void OfflineBufferService::Initialize()
{
    Subscribe<GameLoadedSignal>(&OfflineBufferService::OnGameLoaded);
}

void OfflineBufferService::SaveToBuffer(std::string_view json)
{
    // From here on the slot holds a save of this run, which WaitForRepost must not post as the
    // leftover of the last one.
    _isSecondRepostDue = false;
    Ports().preferences.SetString(Configuration.BufferKey, Encrypt(json, Configuration.Key));
    Ports().preferences.Save();
}

void OfflineBufferService::DeleteFromBuffer(std::string_view acceptedJson)
{
    // Equal JSON and key give equal text, so the scrambled forms can be compared. A newer copy
    // written since the post differs and stays, and an empty slot matches nothing.
    if (Ports().preferences.GetString(Configuration.BufferKey) == Encrypt(acceptedJson, Configuration.Key))
        Ports().preferences.Delete(Configuration.BufferKey);
}

void OfflineBufferService::Discard()
{
    Ports().preferences.Delete(Configuration.BufferKey);
    Ports().preferences.Save();
}

std::optional<std::string> OfflineBufferService::GetDecryptedJson() const
{
    // Empty both when nothing is stored and when the text is not valid Base64.
    const auto stored = Ports().preferences.GetString(Configuration.BufferKey);
    return stored ? Decrypt(*stored, Configuration.Key) : std::nullopt;
}

Task<> OfflineBufferService::WaitForRepost()
{
    // Waits first, since a save during the wait clears the flag. The exchange then allows the
    // second attempt only once per load, and an emptied slot allows none.
    co_await _repost;

    // The first attempts may all have fallen into an outage. The log-in has got through since, so they get one more go.
    if (const auto json = std::exchange(_isSecondRepostDue, false) ? GetDecryptedJson() : std::nullopt)
        _repost = Repost(*json);
    co_await _repost;
}

std::string OfflineBufferService::Encrypt(std::string_view input, std::string_view key)
{
    return Base64::Encode(Scramble(std::string(input), key));
}

std::optional<std::string> OfflineBufferService::Decrypt(std::string_view inputBase64, std::string_view key)
{
    auto bytes = Base64::Decode(inputBase64);
    // A wrong key is not noticed here: it gives other bytes, not nullopt. OnGameLoaded catches
    // that by parsing the result.
    return bytes ? std::optional(Scramble(*std::move(bytes), key)) : std::nullopt;
}

void OfflineBufferService::OnGameLoaded()
{
    // Read once, for both the wording of the settings notice and the decision to repost. The two
    // notices appear whether or not there is a copy.
    const bool hasCopy = Ports().preferences.Has(Configuration.BufferKey);
    if (!_lostDatabase.empty())
        _popUpService->Open<NoticePopUp>(NoticePopUpArgs{"Saves not found",
            fmt::format("The file that keeps your players, {}, was missing or empty, so the game starts anew. If you "
                        "have a copy of it, quit the game and put the copy in its place.",
                _lostDatabase)});
    if (const auto damaged = Ports().preferences.DamagedCopy())
        _popUpService->Open<NoticePopUp>(NoticePopUpArgs{"Settings set aside",
            fmt::format("The settings file was damaged. What could be read of it is kept{}, and the whole file is kept "
                        "as {}.",
                hasCopy ? ", with your last save" : "", *damaged)});
    if (!hasCopy)
        return;
    const auto json = GetDecryptedJson();
    // A copy that cannot be decoded or parsed is deleted, or it would come up again at every
    // start.
    if (!json || !Json::TryParse(*json))
        return Discard();
    _isSecondRepostDue = true;
    _repost = Repost(*json);
}

Task<> OfflineBufferService::Repost(std::string json)
{
    const PostResult result = co_await _httpService->PostOfflineBuffer(json);
    // Only an answer that arrived and carries the refusal prefix counts. After a failed post the
    // copy is left alone here for a later attempt.
    if (result.success && result.Result.starts_with(RefusalPrefix))
        KeepRefused(json, result.Result);
}

// A backend that has lost the account refuses the save for good, and it is the only copy there is.
void OfflineBufferService::KeepRefused(const std::string& json, const std::string& answer)
{
    // Both attempts of one start may be refused, but only the first writes a file and opens the
    // notice.
    if (std::exchange(_isRefusedKept, true))
        return;
    const Json body = Json::Parse(json);
    const Json* record = body.IsObject() ? body.Find("value") : nullptr;
    // Looks for the record at value, then PlayerData, inside the request body. If either step is
    // missing or of another type, the whole body is written instead, so nothing is lost.
    record = record && record->IsObject() ? record->Find("PlayerData") : nullptr;
    const DateTime now = DateTime::FromUnixMilliseconds(Ports().clock.UnixMilliseconds());
    const std::string path =
        fmt::format("{}/refused-save-{}.json", Ports().device.DataFolder(), now.Format("yyyyMMdd-HHmmss"));
    Platform::ReplaceFile(path, record && record->IsString() ? record->AsString() : json);
    // Opened after the file is written, so the path it names exists. The prefix is cut off:
    // "Failed: banned" shows as "banned".
    _popUpService->Open<NoticePopUp>(NoticePopUpArgs{"Save kept",
        fmt::format("The server refused the last save that had not reached it ({}), so it is kept as {}.",
            answer.substr(RefusalPrefix.size()), path)});
}

} // namespace KGInfrastructure
