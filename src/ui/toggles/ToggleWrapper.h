#pragma once

#include "framework/signals/FrameworkSignals.h"
#include "ui/View.h"

namespace KGInfrastructure {

// The picture of one of the settings' switches, which follows its state. One that was never announced shows as on,
// which is how every setting starts.
class ToggleWrapper : public Node {
public:
    explicit ToggleWrapper(ToggleId id) : _id(id) {}

protected:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool isActive);

    ToggleId _id;
    BOUND(Node, activeObject);
    BOUND(Node, inactiveObject);
};

} // namespace KGInfrastructure
