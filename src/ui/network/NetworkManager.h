#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

// Covers the game when the device loses its connection, until the player retries with the connection back.
class NetworkManager : public Node {
public:
    // Throws before the scene has woken.
    static NetworkManager& Instance();

    bool IsConnectionAvailable() const;
    void Retry();

protected:
    void Build() override;
    void Awake() override;
    void Update() override;

private:
    BOUND(Node, popUpContainer);
    BOUND(Button, retryButton);
};

} // namespace KGInfrastructure
