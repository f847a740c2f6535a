#include "framework/configuration/KGConfigurationService.h"

#include "framework/http/KGHttpService.h"
#include "framework/signals/FrameworkSignals.h"

#include <stdexcept>

namespace KGInfrastructure {
namespace {

using GetGameConfigurationRequest = KGHttpRequest<RequestID::GetGameConfiguration>;

} // namespace

KGConfigurationService::KGConfigurationService(KGHttpService& httpService) : _httpService(httpService)
{
    DownloadConfiguration().Forget();
}

std::int64_t KGConfigurationService::ConfigVersion() const
{
    if (!_document)
        throw std::logic_error("The game configuration has not been downloaded yet");
    // A version that can't be read counts as older than any, so that the next save's answer asks for a fresh document.
    const Json* version = _document->Find("Version");
    try {
        return version ? ReadJson<std::int64_t>(*version) : 0;
    } catch (const JsonError&) {
        return 0;
    }
}

Task<> KGConfigurationService::RefreshConfiguration()
{
    TryStore(co_await _httpService.PostUntilSuccess(GetGameConfigurationRequest()));
}

Task<> KGConfigurationService::DownloadConfiguration()
{
    co_await _httpService.PostUntilAccepted(GetGameConfigurationRequest(),
        [this](const std::string& answer) { return TryStore(answer); });
    SignalBus::Get<ConfigurationDownloadedSignal>().Invoke();
}

bool KGConfigurationService::TryStore(const std::string& answer)
{
    auto document = Json::TryParse(answer);
    if (!document || !document->IsObject()) {
        // The answer itself stays out of the log, since it may hold the error log's key.
        SignalBus::Get<ErrorSignal>().Invoke(
            {"KGConfigurationService", "DownloadConfiguration", "The game configuration is not a JSON object"});
        return false;
    }
    _document = std::move(document);
    return true;
}

} // namespace KGInfrastructure
