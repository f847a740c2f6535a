/*
 * Checks small interface helpers on a bare runtime, without starting the game: setters that skip
 * missing input, tabs, a toggle button and children sorted by priority. Each test builds its own
 * nodes under the root. Several destroy a node halfway, since the helpers have to go on working
 * with what remains.
 */
#include "framework/signals/FrameworkSignals.h"
#include "support/RuntimeTest.h"
#include "ui/helpers/KGScenario.h"
#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/kit/Kit.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/toggles/KGToggleManagerView.h"
#include "ui/toggles/ToggleButton.h"
#include "ui/widgets/PriorityTransform.h"

namespace {

using testing::ElementsAre;
using SmallWidgetsTest = RuntimeTest;

TEST_F(SmallWidgetsTest, SettersCutByCharactersAndSkipWhatIsMissing)
{
    const Ref<Text> text = root.Add(kit::Label());
    // The limit counts characters, not bytes. "Grüßg" is five characters but seven bytes in UTF-8,
    // and a cut after five bytes would split the ß.
    EXPECT_TRUE(TrySetText(text, "Grüßgott", 5));
    EXPECT_EQ(text->GetText(), "Grüßg");
    // A limit of -1 means no cut, so all eight digits stay.
    EXPECT_TRUE(TrySetText(text, 12345678, -1));
    // An empty optional reports false and leaves the old text in place.
    EXPECT_FALSE(TrySetText(text, std::optional<std::string>()));
    EXPECT_EQ(text->GetText(), "12345678");

    const Ref<Image> image = root.Add(kit::Icon("ui/gold", 64));
    EXPECT_FALSE(TrySetSprite(image, Sprite()));
    EXPECT_EQ(image->GetSprite().Name(), "ui/gold");

    // The scenario is built while both targets exist. The text is destroyed before Execute, which
    // has to pass over it and still switch off the image behind it.
    const KGScenario scenario{{{text, true}, {image, false}}};
    text->Destroy();
    EXPECT_FALSE(TrySetText(text, "gone"));
    scenario.Execute();
    EXPECT_FALSE(image->IsActive());
}

TEST_F(SmallWidgetsTest, OneTabIsActiveAndKeepsItsOwnClickAction)
{
    auto& tabs = root.Add(Make<KGToggleManagerView>().AsRow(16).FillWidth());
    std::vector<Button*> buttons;
    std::vector<Node*> pages;
    std::vector<int> clicks;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, since it changes with each round, while the list of
        // clicks is shared.
        buttons.push_back(&tabs.Add(kit::Tab("Tab").OnClick([&clicks, i] { clicks.push_back(i); })));
        pages.push_back(&root.Add(Make().Hidden()));
        // The first two tabs are both marked as default. The later one wins, so page 1 is the one
        // shown after Activate.
        tabs.AddTab(*buttons.back(), pages.back()).defaultToggle = i < 2;
    }
    const auto shown = [&] { return std::vector{pages[0]->IsActive(), pages[1]->IsActive(), pages[2]->IsActive()}; };

    tabs.Activate();
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    // The manager still has a tab for this button, and later switches have to cope with its
    // absence.
    buttons[0]->Destroy();
    Tap(*buttons[2]);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    buttons[1]->SetInteractable(false);
    Tap(*buttons[1]);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    // Selects the tab even though its button cannot be tapped.
    tabs.ForceClick(*buttons[1]->GetComponent<KGToggleView>());
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    // 0 and 1 come from the two defaults in Activate, 2 from the tap. The forced click shows its
    // page without running the button's own action.
    EXPECT_THAT(clicks, ElementsAre(0, 1, 2));
}

TEST_F(SmallWidgetsTest, AToggleButtonReportsTapsButNotBeingResetByAScreenChange)
{
    auto& toggle =
        root.Add(SwitchButton("auto").Apply([](ToggleButton& made) { made.disableOnContextChanged = true; }));
    std::vector<bool> reports;
    SignalBus::Get<ToggleButtonActiveStatusChangedSignal>().Subscribe("auto", &root,
        [&](bool on) { reports.push_back(on); });

    Tap(toggle);
    EXPECT_TRUE(toggle.activeLook.objects[0]->IsActive());
    // Turns the toggle and its look off, but sends no report: the list still holds just the tap.
    SignalBus::Get<ScreenChangedSignal>().Invoke(ScreenID::StoreScreen);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.activeLook.objects[0]->IsActive());
    EXPECT_THAT(reports, ElementsAre(true));
}

TEST_F(SmallWidgetsTest, ChildrenAreKeptInOrderOfPriority)
{
    auto& layers = root.Add(Make<PriorityTransform>());
    const auto add = [&](int priority) {
        // The node is first made under the root and then handed over to the container, which picks
        // its place by priority.
        layers.AddChildren(root.Add(Make().Named(std::to_string(priority))), priority);
    };
    for (const int priority : {5, 1, 3})
        add(priority);
    // Leaves 1 and 5, so 2 has to be placed among the remaining children, between them.
    layers.Find("3")->Destroy();
    add(2);

    std::string order;
    for (const Node* child : layers.Children())
        order += child->Name();
    EXPECT_EQ(order, "125");
}

} // namespace
