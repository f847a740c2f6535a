#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

// The base of every modal window. A pop-up declares its tree in Build, binding closeButton if it has one, and takes
// whatever PopUpService::Open was given in an Initialize of its own. It is made afresh for each opening.
class IPopUp : public Node {
public:
    // A pop-up that grants something when it opens sets this, so that no request for it is ever thrown away unshown.
    static constexpr bool MustBeShown = false;

    // For a pop-up that takes nothing and needs nothing more than its Build.
    void Initialize() {}

    // With and without the closing animation. An override calls these; the pop-up reports closed only once.
    virtual void Close();
    virtual void CloseSync();

    bool IsClosing() const { return _closing; }

protected:
    // An override calls this one.
    void Awake() override;

    BOUND(Button, closeButton);

    // Makes the close button skip the animation.
    bool syncClose = false;

private:
    friend class PopUpService;

    void BeginClosing();
    void FinishClosing();

    std::string_view _className;
    bool _closing = false;
    bool _reportedClosed = false;
};

} // namespace KGInfrastructure
