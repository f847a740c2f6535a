/*
 * Checks the scene tree in two ways: which events a node hears and in what order, and where the
 * layouts put its children. Witness nodes write their events into one shared log, which Heard
 * hands over and empties, so that each check sees what happened since the last. Frames builds a
 * layout in a parent of fixed size and returns the rectangles to compare.
 */
#include "engine/scene/Element.h"
#include "support/RuntimeTest.h"

using namespace Engine;
using Base::Rect;
using testing::ElementsAre;

namespace {

struct Witness : Node {
    Witness(std::string* log, std::string tag) : log(log), tag(std::move(tag)) {}

    void Note(const char* event) { *log += tag + "." + event + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Update() override
    {
        // Noted before the callback runs, so the log shows the update ahead of whatever the
        // callback causes.
        Note("update");
        if (onUpdate)
            onUpdate();
    }

    std::string* log;
    std::string tag;
    std::function<void()> onUpdate;
};

struct SceneTest : RuntimeTest {
    void TearDown() override
    {
        // The nodes write to the log even while they are destroyed. The log is a member of this
        // class and dies before the base class, so the nodes have to go first.
        root.DestroyChildren();
        RuntimeTest::TearDown();
    }

    std::string Heard() { return std::exchange(log, ""); }

    // The children's rectangles in a 400 x 200 parent at the canvas's origin.
    std::vector<Rect> Frames(Element<Node> parent)
    {
        std::vector<Rect> frames;
        for (const Node* child : root.Add(parent.Size(400, 200).At(Anchor::TopLeft)).Children())
            frames.push_back(child->ScreenRect());
        return frames;
    }

    std::string log;
};

TEST_F(SceneTest, ANodeWakesWhenFirstActiveAndIsToldOfEveryChange)
{
    Node& parent = root.Add(Make<Witness>(&log, "p").Hidden().With(Make<Witness>(&log, "c")));
    Step();
    EXPECT_EQ(Heard(), "");
    parent.SetActive(true);
    Step();
    // Children wake and are enabled before their parent. Hiding and destroying go the other way,
    // parent first, and are heard without a step between.
    EXPECT_EQ(Heard(), "c.awake c.enable p.awake p.enable c.start c.update p.start p.update ");
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Heard(), "p.disable c.disable c.enable p.enable ");
    parent.Destroy();
    EXPECT_EQ(Heard(), "p.disable c.disable p.destroy c.destroy ");
}

TEST_F(SceneTest, ADestroyedNodeIsGoneAtOnceAndItsHandlesThrow)
{
    Ref<Node> child;
    const Ref<Node> parent = root.Add(Make().With(Make().Named("child").Into(child)));
    parent->Destroy();
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(root.Find("child"), nullptr);
    Step();
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->SetActive(false), std::logic_error);
}

TEST_F(SceneTest, AnUpdateMayDestroyItselfAndTheNextInLine)
{
    auto& first = root.Add(Make<Witness>(&log, "a"));
    root.Add(Make<Witness>(&log, "b"));
    // The callback destroys the node it runs in, which must stay usable until its update returns.
    // The second node has not started yet, so it hears neither start nor update.
    first.onUpdate = [&] {
        root.DestroyChildren();
        first.Note("still-here");
    };
    Heard();
    Step(2);
    EXPECT_EQ(Heard(), "a.start a.update a.disable a.destroy b.disable b.destroy a.still-here ");
}

TEST_F(SceneTest, ReparentingFollowsTheNewParentsActivityAndRefusesACycle)
{
    Node& parked = root.Add(Make().Hidden());
    Node& node = root.Add(Make<Witness>(&log, "n"));
    Heard();
    node.SetParent(parked);
    EXPECT_EQ(Heard(), "n.disable ");
    EXPECT_THROW(parked.SetParent(node), std::logic_error);
}

TEST_F(SceneTest, ARowSharesWhatIsLeftByWeight)
{
    // Padding leaves 360 x 160. The fixed 40 and two gaps of 10 leave 300, shared 1 to 2 as 100
    // and 200. The fixed child is centred at 20 + (160 - 40) / 2 = 80.
    EXPECT_THAT(Frames(Make().AsRow(10).Padding(20).With(Make().Size(40), Make().Fill(),
                    Make().FillWidth(2).Height(20).AlignSelf(Anchor::Top))),
        ElementsAre(Rect{20, 80, 40, 40}, Rect{70, 20, 100, 160}, Rect{180, 20, 200, 20}));
}

TEST_F(SceneTest, AColumnSkipsFloatingChildren)
{
    // The floating child takes no room in the column, so the filler gets 200 - 50 - 10 = 140. Its
    // own corner place is 380, 180, moved by 5 each way.
    EXPECT_THAT(Frames(Make()
                        .AsColumn(10)
                        .Align(Anchor::TopLeft)
                        .With(Make().Size(50), Make().Size(20).At(Anchor::BottomRight, {5, 5}), Make().Fill())),
        ElementsAre(Rect{0, 0, 50, 50}, Rect{385, 185, 20, 20}, Rect{0, 60, 400, 140}));
}

TEST_F(SceneTest, AGridWrapsAndCanCentreItsLastRow)
{
    // Two columns of 60 with a gap of 20 make 140, which starts at 130 in a width of 400. The lone
    // third child is centred at 170.
    EXPECT_THAT(Frames(Make().AsGrid(2, 20).AlignLastRow().With(Make().Size(60), Make().Size(60), Make().Size(60))),
        ElementsAre(Rect{130, 30, 60, 60}, Rect{210, 30, 60, 60}, Rect{170, 110, 60, 60}));
}

TEST_F(SceneTest, AParentFollowsItsContentAlsoAfterChangesMadeWhileHidden)
{
    Ref<Node> group;
    Ref<Node> leaf;
    const Node& parent =
        root.Add(Make().AsColumn(0).With(Make().Size(10), Make().Into(group).With(Make().Size(30).Into(leaf))));
    EXPECT_EQ(parent.Size().y, 40);
    group->SetActive(false);
    EXPECT_EQ(parent.Size().y, 10);
    // Changed while its group is hidden, so the new height may count only when the group returns:
    // 10 + 50 = 60.
    leaf->SetHeight(50);
    group->SetActive(true);
    EXPECT_EQ(parent.Size().y, 60);
}

TEST_F(SceneTest, ScreenPositionSeesThroughAScaledAndTurnedParent)
{
    Ref<Node> child;
    root.Add(Make().Size(200).Scale(2).Rotation(90).With(Make().Size(10).Into(child)));
    // The target lies 100 below the parent's centre, which is 50 at scale 2. The quarter turn
    // makes that the child's x.
    child->SetScreenPosition({540, 1060});
    EXPECT_NEAR(child->Position().x, 50, 1e-3);
    EXPECT_NEAR(child->ScreenPosition().y, 1060, 1e-3);
}

} // namespace
