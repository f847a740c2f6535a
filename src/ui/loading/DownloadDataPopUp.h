#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

// Asks, over the loading screen, whether more content may be downloaded. It is no part of the pop-up queue.
class DownloadDataPopUp : public Node {
public:
    void Initialize(double totalMb);

protected:
    void Build() override;

private:
    void OnAcceptClicked();

    BOUND(Text, totalMBText);
    BOUND(Button, acceptButton);
};

} // namespace KGInfrastructure
