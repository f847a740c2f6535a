#pragma once

#include "ui/View.h"

namespace KGInfrastructure {
class KGAvatarProfile;
struct PlayerMetadata;
} // namespace KGInfrastructure

namespace Chat {

// One player's message: avatar and name, and the words as they were typed. The own player's sit on the right.
class ChatPlayerMessageView : public Node {
public:
    explicit ChatPlayerMessageView(bool own) : _own(own) {}

    void Initialize(const PlayerMetadata& playerMetadata, std::string_view message);

protected:
    void Build() override;

private:
    bool _own;
    BOUND(KGAvatarProfile, playerAvatar);
    BOUND(Text, playerName);
    BOUND(Text, playerMessage);
};

// A line from the game itself.
class ChatSystemMessageView : public Node {
public:
    void Initialize(std::string_view message);

protected:
    void Build() override;

private:
    BOUND(Text, messageText);
};

} // namespace Chat
