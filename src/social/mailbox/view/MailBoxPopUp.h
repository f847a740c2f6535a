#pragma once

#include "social/mailbox/MailBoxData.h"
#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace MailBox {

struct MailBoxPopUpArgs {
    Mails mails;
};

// One mail: its picture, its words, and the claim button or the mark that it was claimed. Titles and texts are shown
// as they were written, never as markup.
class MailBoxTile : public Node {
public:
    void Initialize(const MailBoxInfo& mail);

    // Grants the rewards once; with `displayAtLobby` they fly into the home screen's counters as well.
    void Claim(bool displayAtLobby);

    const MailBoxInfo& Mail() const { return _mailInfo; }
    bool IsClaimed() const;

protected:
    void Build() override;

private:
    MailBoxInfo _mailInfo;

    BOUND(Box, backgroundImage);
    BOUND(Box, packageBackgroundImage);
    BOUND(Image, packageImage);
    BOUND(Text, packageAmountText);
    BOUND(Text, titleText);
    BOUND(Text, descriptionText);
    BOUND(Node, alreadyReadLabel);
    BOUND(Button, freeClaimButton);
    BOUND(Button, watchVideoButton);
};

// The inbox, as it was when the pop-up opened.
class MailBoxPopUp : public IPopUp {
public:
    void Initialize(const MailBoxPopUpArgs& args);

protected:
    void Build() override;

private:
    std::vector<MailBoxTile*> Tiles() const;
    void ClaimAll();
    void DeleteRead();
    void ShowEmptyWhenDone();

    BOUND(ScrollView, mailsList);
    BOUND(Node, mailsContainer);
    BOUND(Node, emptyMailBoxContainer);
    BOUND(Button, claimAllButton);
    BOUND(Button, deleteReadButton);
};

} // namespace MailBox
