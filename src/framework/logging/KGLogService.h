#pragma once

#include "framework/services/IService.h"
#include "framework/signals/FrameworkSignals.h"

namespace KGInfrastructure {

#define KG_LOG_TYPE_VALUES(X) X(Network) X(Error) X(Warning) X(Info)
NAMED_ENUM(KGLogType, KG_LOG_TYPE_VALUES);

// The game's log: the console, dated files in the data folder, and for errors the remote error log too. Warnings and
// information are accepted and dropped. Code that has no log service at hand raises ErrorSignal.
class KGLogService : public IKGService, public Owner {
public:
    // Every save holds the whole player and would add megabytes a minute to the files, so there and on the console a
    // longer text loses its middle.
    static constexpr std::size_t LongestText = 4096;

    KGLogService();
    ~KGLogService() override;

    // The extra values go to the remote error log only.
    void SendLog(KGLogType type, std::string_view className, std::string_view methodName, std::string_view log,
        JsonObject extraPayload = {});

    // From now on the text is left out of every line, wherever it stands: it is enough to act as the player. The
    // device's identifier is from the start. A short one is left out only where it stands alone in quotes, since it
    // would otherwise take bits of every word with it.
    void Conceal(std::string_view secret);

    // Closes the files. Nothing is logged afterwards.
    void Release();

private:
    struct Files;

    void OnErrorReceived(const ErrorSignalPayload& errorPayload);

    std::string Concealed(std::string_view text) const;

    std::unique_ptr<Files> _files;
    std::vector<std::string> _secrets;
};

} // namespace KGInfrastructure
