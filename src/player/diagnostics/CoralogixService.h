#pragma once

#include "framework/services/KGService.h"

namespace KGInfrastructure {

struct CoralogixConfiguration : Configuration {
    bool ServiceToggle = false;
    std::string PrivateKey; // A secret of the deployment: only the backend supplies it.
    std::string ApplicationName;
    std::string SubsystemName;
    std::string CoralogixApiUrl;

    RECORD(CoralogixConfiguration, REMOTE_FIELD(ServiceToggle), REMOTE_FIELD(PrivateKey), REMOTE_FIELD(ApplicationName),
        REMOTE_FIELD(SubsystemName), REMOTE_FIELD(CoralogixApiUrl));
};

#define CORALOGIX_SEVERITY_TYPE_VALUES(X) X(Debug, 1) X(Verbose) X(Info) X(Warning) X(Error) X(Critical)
NAMED_ENUM(CoralogixSeverityType, CORALOGIX_SEVERITY_TYPE_VALUES);

// The remote error log: ships each error, with whose it is, to the address that the backend names. An entry is posted
// once, and its failure goes to the console only, or one error would breed the next.
class CoralogixService : public KGService<CoralogixConfiguration> {
public:
    void SendLog(JsonObject message, CoralogixSeverityType type);

private:
    Task<> StartSendingLog(JsonObject message, CoralogixSeverityType type);
};

} // namespace KGInfrastructure
