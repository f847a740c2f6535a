#pragma once

#include "engine/widgets/Sprite.h"
#include "ui/View.h"

namespace KGInfrastructure {

class KGToggleManagerView;

// Makes its button one of a group of tabs, beside whatever click action the button has. A kit::Tab lights up by
// itself; the fields give any other button its two looks.
class KGToggleView : public Component {
public:
    // Joins the group, and presses the button if this is the default tab.
    void Initialize(KGToggleManagerView& manager);

    void Activate() { Show(true); }
    void Deactivate() { Show(false); }
    void OnSelected();

    bool defaultToggle = false;
    Ref<Image> toggleImage;
    Sprite activeSprite;
    Sprite inactiveSprite;
    std::vector<Ref<Node>> activeObjects;
    std::vector<Ref<Node>> inactiveObjects;

protected:
    void Awake() override { Listen({Gesture::Press}); }
    void OnPointerClick(const PointerEvent&) override;

private:
    Button& Toggle() const;
    void Show(bool active);

    Ref<KGToggleManagerView> _manager;
};

// A group of tabs, of which one at a time is active. They need not be its children, but it can lay them out:
//
//     Add(Make<KGToggleManagerView>().AsRow(16).Bind(tabs).With(kit::Tab("Team").Bind(team),
//     kit::Tab("Cards").Bind(cards))); tabs->AddTab(*team, teamPage).defaultToggle = true; tabs->AddTab(*cards,
//     cardsPage); tabs->Activate();
class KGToggleManagerView : public Node {
public:
    // Makes a tab of a button, with a page that is shown while the tab is active.
    KGToggleView& AddTab(Button& button, const Ref<Node>& page = {});

    // A tab that is destroyed leaves by itself.
    void AddToggle(KGToggleView& toggle);
    void RemoveToggle(const KGToggleView& toggle);

    // From here on a tap on a tab selects it. Of several default tabs the last wins.
    void Activate();

    // Selects a tab without running its button's action.
    void ForceClick(const KGToggleView& toggle) { OnToggleClicked(toggle); }
    void OnToggleClicked(const KGToggleView& clickedToggle);

private:
    // Showing a page may change the group, so walks go over a copy.
    std::vector<Ref<KGToggleView>> Tabs() const { return _toggleViews; }

    std::vector<Ref<KGToggleView>> _toggleViews;
};

} // namespace KGInfrastructure
