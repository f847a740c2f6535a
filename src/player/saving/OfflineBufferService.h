#pragma once

#include "framework/services/KGService.h"
#include "player/saving/OfflineBufferConfiguration.h"

namespace KGInfrastructure {
class PopUpService;
}

namespace KGInfrastructure {

// Keeps a scrambled copy of the newest save request on the device until the backend has accepted it. A copy that an
// earlier run left behind is posted when the game has loaded; one that the backend refuses is kept in a file of its own
// and the player is told. There is one copy for all worlds. The player also hears of damaged preferences.
class OfflineBufferService : public KGService<OfflineBufferConfiguration> {
public:
    // With the path of a database that was found lost at the start, which the player is told of.
    explicit OfflineBufferService(std::string lostDatabase = {});

    void Initialize() override;

    // Replaces the copy, and has it on disk before it returns.
    void SaveToBuffer(std::string_view json);

    // Removes the copy if it is the body that was accepted. A newer one stays.
    void DeleteFromBuffer(std::string_view acceptedJson);

    // Removes the copy, whatever it is, and from the disk too.
    void Discard();

    // None when there is no copy, or none that can be decoded.
    std::optional<std::string> GetDecryptedJson() const;

    // Ends when the attempts to post an earlier run's copy are over. A record loaded sooner may be older than the copy.
    Task<> WaitForRepost();

    // Base64 of the text XOR the repeated key, and back. Decrypt gives none for what is not Base64.
    static std::string Encrypt(std::string_view input, std::string_view key);
    static std::optional<std::string> Decrypt(std::string_view inputBase64, std::string_view key);

private:
    void OnGameLoaded();
    Task<> Repost(std::string json);
    void KeepRefused(const std::string& json, const std::string& answer);

    Injected<PopUpService> _popUpService{this};
    Task<> _repost;
    bool _isSecondRepostDue = false;
    bool _isRefusedKept = false;
    std::string _lostDatabase;
};

} // namespace KGInfrastructure
