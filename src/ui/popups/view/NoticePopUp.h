#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {

struct NoticePopUpArgs {
    std::string Title;
    std::string Text;

    RECORD(NoticePopUpArgs, FIELD(Title), FIELD(Text));
};

// Tells the player of something that the game did with the player's data on its own: a damaged file set aside, a save
// kept in a file of its own. It has only an OK.
//
//     _popUpService->Open<NoticePopUp>(NoticePopUpArgs{"Settings set aside", "The file ... is kept as ..."});
class NoticePopUp : public IPopUp {
public:
    // Shown over whatever the game is showing, even while it starts.
    static constexpr bool MustBeShown = true;

    void Initialize(const NoticePopUpArgs& args);

protected:
    void Build() override;

private:
    BOUND(Text, titleText);
    BOUND(Text, noticeText);
    BOUND(Button, okButton);
};

} // namespace KGInfrastructure
