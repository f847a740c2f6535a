#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace MailBox {

// The mails whose rewards the player has claimed.
class MailBoxNamespace : public INamespace {
public:
    void DecorateData(JsonObject& props) const override;

    std::vector<std::string> CollectedMailsIds;

    RECORD(MailBoxNamespace, FIELD(CollectedMailsIds));
};

} // namespace MailBox
