/*
 * Gives its user one place to add notes and to find a chest panel, and keeps the nodes themselves
 * private. Notes go into a container of their own, so clearing them leaves the panels alone.
 */
#pragma once

#include "ui/View.h"

namespace Chests {
class ChestInfoPopUp;
}

namespace KGInfrastructure {

class KGDynamicTooltip;
struct NotificationConfiguration;

// The layer of the chest panels and, over them, of toasts and notes.
class NotificationsView : public Node {
public:
    // Returns the note centred and still blank; the caller must Initialize it, which fills and
    // animates it. It destroys itself later, so keep a Ref, not the reference.
    template <class Note>
    Note& AddNote(const NotificationConfiguration& configuration)
    {
        return notificationContainer->Add(Make<Note>(configuration).At(Anchor::Center));
    }

    void ClearNotes() { notificationContainer->DestroyChildren(); }

    Chests::ChestInfoPopUp& ChestPanelFor(std::size_t rewards) const;

protected:
    void Build() override;

private:
    BOUND(Chests::ChestInfoPopUp, chestInfoPop1To8);
    BOUND(Chests::ChestInfoPopUp, chestInfoPop9To12);
    BOUND(Chests::ChestInfoPopUp, chestInfoPop13To16);
    BOUND(Chests::ChestInfoPopUp, chestInfoPop17To20);
    BOUND(KGDynamicTooltip, dynamicTooltip);
    BOUND(Node, notificationContainer);
};

} // namespace KGInfrastructure
