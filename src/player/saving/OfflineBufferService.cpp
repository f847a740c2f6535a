#include "player/saving/OfflineBufferService.h"

#include "base/Base64.h"
#include "engine/Runtime.h"
#include "framework/http/KGHttpService.h"
#include "framework/signals/FrameworkSignals.h"
#include "platform/Device.h"

namespace KGInfrastructure {
namespace {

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

OfflineBufferService::OfflineBufferService()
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
    _isSecondRepostDue = false;
    Ports().preferences.SetString(Configuration.BufferKey, Encrypt(json, Configuration.Key));
    Ports().preferences.Save();
}

void OfflineBufferService::DeleteFromBuffer(std::string_view acceptedJson)
{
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
    const auto stored = Ports().preferences.GetString(Configuration.BufferKey);
    return stored ? Decrypt(*stored, Configuration.Key) : std::nullopt;
}

Task<> OfflineBufferService::WaitForRepost()
{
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
    return bytes ? std::optional(Scramble(*std::move(bytes), key)) : std::nullopt;
}

void OfflineBufferService::OnGameLoaded()
{
    if (!Ports().preferences.Has(Configuration.BufferKey))
        return;
    const auto json = GetDecryptedJson();
    if (!json || !Json::TryParse(*json))
        return Discard();
    _isSecondRepostDue = true;
    _repost = Repost(*json);
}

Task<> OfflineBufferService::Repost(std::string json)
{
    co_await _httpService->PostOfflineBuffer(std::move(json));
}

} // namespace KGInfrastructure
