/*
 * Writes the claimed mails' ids into a JSON object of properties.
 */
#include "social/mailbox/MailBoxNamespace.h"

namespace MailBox {

void MailBoxNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("collected_mails_ids", ToJson(CollectedMailsIds));
}

} // namespace MailBox
