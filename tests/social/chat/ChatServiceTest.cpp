/*
 * Pins how a clan name becomes a single database key: characters that would split or break a path
 * turn into percent escapes, while accented letters stay.
 */
#include "social/chat/ChatService.h"

#include <gtest/gtest.h>

namespace {

using Chat::EncodeChatKey;

TEST(ChatKeyTest, AClanNameIsOneKeyOfItsOwn)
{
    const std::pair<std::string, std::string> cases[] = {{"Owls", "Owls"}, {"Owls/", "Owls%2F"},
        {"../Owls", "%2E%2E%2FOwls"}, {"a.b#c$d[e]f", "a%2Eb%23c%24d%5Be%5Df"}, {"100%", "100%25"},
        {"tab\there", "tab%09here"}, {"Égg Clan", "Égg Clan"}};
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(EncodeChatKey(name), key) << name;
        EXPECT_NO_THROW(KGInfrastructure::CheckDatabaseKey(EncodeChatKey(name))) << name;
    }
    EXPECT_NE(EncodeChatKey("Owls/"), EncodeChatKey("Owls"));
    // The percent sign is escaped too, giving Owls%252F, so this name can't collide with Owls/.
    EXPECT_NE(EncodeChatKey("Owls%2F"), EncodeChatKey("Owls/"));
}

} // namespace
