#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

// A note worded for each store platform, of which only the Android one is shown so far.
class ProviderView : public Node {
protected:
    void Build() override;
    void Awake() override;

private:
    BOUND(Node, ios);
    BOUND(Node, android);
};

} // namespace KGInfrastructure
