/*
 * Drives a scrolling list that keeps a limited pool of rows and hands them from entry to entry.
 * MakeList builds a list and lets it settle; the tests then move it by raw offset, by index or by
 * glide. Afterwards they compare the entries that have rows with the expected range, and
 * ExpectRowsInPlace checks that lookup, name and screen position agree. In these tests the pool is
 * ten rows, both with five slots in view and with one.
 */
#include "ui/kit/ReelScrollView.h"
#include "engine/widgets/ScrollView.h"
#include "support/RuntimeTest.h"

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Counts how often it was given an entry.
class CountingRow : public kit::ReelBaseItem {
public:
    // The count rises by one for each assignment, so a row that is needlessly filled again can be
    // told from one left alone.
    void Reload(kit::ReelScrollView& view, int index) override
    {
        ReelBaseItem::Reload(view, index);
        ++reloads;
    }

    int reloads = 0;
};

struct ReelScrollViewTest : RuntimeTest {
    // The view is exactly slotsInView entries high, 5 * 100 = 500 by default. Template, item size
    // and entry count are set before Reset and Setup, and two frames pass before a test reads the
    // rows.
    kit::ReelScrollView& MakeList(int entries, float itemSize = 100, int slotsInView = 5)
    {
        auto& list =
            root.Add(Make<kit::ReelScrollView>().Size(1000, float(slotsInView) * itemSize).At(Anchor::TopLeft));
        list.rowTemplate = []() -> Element<kit::ReelBaseItem> { return Make<CountingRow>(); };
        list.itemSize = itemSize;
        list.totalNumberItem = entries;
        list.Reset();
        list.Setup(0, "Arena", nullptr, nullptr, nullptr, 0, GameSprite::None);
        Step(2);
        return list;
    }

    // Rows() need not follow entry order once rows have been moved, hence the sort. Duplicates are
    // kept, so two rows on the same entry make the comparison with a range fail.
    static std::vector<int> Entries(const kit::ReelScrollView& list)
    {
        std::vector<int> entries;
        for (const Ref<kit::ReelBaseItem>& row : list.Rows())
            entries.push_back(row->Index());
        std::ranges::sort(entries);
        return entries;
    }

    static std::vector<int> Range(int first, int count)
    {
        std::vector<int> entries(static_cast<std::size_t>(count));
        std::ranges::generate(entries, [first]() mutable { return first++; });
        return entries;
    }

    static ScrollView& Scroll(const kit::ReelScrollView& list)
    {
        // The cast is to a reference, so a node of another type throws std::bad_cast instead of
        // giving null.
        return dynamic_cast<ScrollView&>(*list.Find("scrollRect"));
    }

    // Every entry that has a row is shown by that row, at its own slot.
    void ExpectRowsInPlace(const kit::ReelScrollView& list)
    {
        Step();
        // Positions are measured from the top of the content, which cancels the scroll offset.
        // With slots of 120, entry 12 belongs 1440 below it.
        const float top = list.Find("content")->ScreenRect().y;
        for (const Ref<kit::ReelBaseItem>& row : list.Rows()) {
            // If two rows claimed the same index, the lookup could return just one of them and
            // this would fail for the other.
            EXPECT_EQ(list.RowOf(row->Index()), row.Get());
            EXPECT_EQ(row->Name(), "item_" + std::to_string(row->Index()));
            EXPECT_FLOAT_EQ(row->ScreenRect().y - top, list.itemSize * float(row->Index()));
        }
    }
};

TEST_F(ReelScrollViewTest, AFewEntriesHaveARowEachThatNeverMoves)
{
    auto& list = MakeList(3);
    ASSERT_EQ(list.Rows().size(), 3u);
    EXPECT_EQ(list.Rows()[2]->Name(), "item_2");
    // All three entries already have rows, so neither this scroll nor the jump may fill a row
    // again: the count stays at the 1 from the first fill.
    Scroll(list).SetOffset(250);
    list.SetCurrentIndex(2);
    EXPECT_THAT(Entries(list), ElementsAre(0, 1, 2));
    for (const auto& row : list.Rows())
        EXPECT_EQ(dynamic_cast<CountingRow&>(*row).reloads, 1);
}

TEST_F(ReelScrollViewTest, ScrollingOneSlotMovesTheRowThatLeftToTheOtherEnd)
{
    auto& list = MakeList(100);
    EXPECT_THAT(Entries(list), ElementsAreArray(Range(0, 10)));
    EXPECT_FLOAT_EQ(list.GetContentSize(), 10'000);
    kit::ReelBaseItem* first = list.RowOf(0);

    // 130 / 100 puts entry 1 at the top. The ten rows then cover 1 to 10, so the row of entry 0 is
    // the one free to take entry 10.
    Scroll(list).SetOffset(130);
    EXPECT_EQ(list.GetCurrentIndex(), 1);
    // Comparing addresses shows that the row was reused and not replaced by a new one.
    EXPECT_EQ(list.RowOf(10), first);
    EXPECT_EQ(list.RowOf(0), nullptr);
    EXPECT_THAT(Entries(list), ElementsAreArray(Range(1, 10)));
    ExpectRowsInPlace(list);

    Scroll(list).SetOffset(40);
    EXPECT_EQ(list.RowOf(0), first);
    EXPECT_THAT(Entries(list), ElementsAreArray(Range(0, 10)));
}

TEST_F(ReelScrollViewTest, AJumpDealsThePoolOutAgainUpToTheVeryLastEntry)
{
    auto& list = MakeList(100);
    // The view is five slots high, so the furthest it goes is entry 95 at the top.
    for (const int target : {95, 99, 40, 0, 99}) {
        list.SetCurrentIndex(target);
        const int top = std::min(target, 95);
        EXPECT_EQ(list.GetCurrentIndex(), top) << target;
        // Ten rows can start no later than entry 90 without running past the end. A top of 95
        // gives 90 to 99, a top of 40 gives 40 to 49.
        EXPECT_THAT(Entries(list), ElementsAreArray(Range(std::min(top, 90), 10))) << target;
        ExpectRowsInPlace(list);
    }
    EXPECT_NE(list.RowOf(99), nullptr);

    // One entry more than the pool: the jump to the end moves a row onto that entry.
    auto& brief = MakeList(11);
    brief.SetCurrentIndex(10);
    // Five of eleven entries fit, so the top stops at 11 - 5 = 6. The rows start at 11 - 10 = 1.
    EXPECT_EQ(brief.GetCurrentIndex(), 6);
    EXPECT_THAT(Entries(brief), ElementsAreArray(Range(1, 10)));
    ExpectRowsInPlace(brief);

    // With room for one row, the last entry itself comes to the top.
    auto& narrow = MakeList(100, 100, 1);
    narrow.SetCurrentIndex(99);
    EXPECT_EQ(narrow.GetCurrentIndex(), 99);
    EXPECT_THAT(Entries(narrow), ElementsAreArray(Range(90, 10)));
    ExpectRowsInPlace(narrow);
}

TEST_F(ReelScrollViewTest, ScrollingByDragKeepsEveryVisibleEntryShown)
{
    auto& list = MakeList(1000);
    // A step of 37 is less than a slot, so a move crosses at most one slot border, as in a slow
    // drag.
    for (float offset = 0; offset < 5000; offset += 37) {
        Scroll(list).SetOffset(offset);
        const int top = list.GetCurrentIndex();
        // Six entries, because a view between two slots cuts into one more than fits: at offset 37
        // it spans 37 to 537, which touches entries 0 to 5.
        for (int entry = top; entry < top + 6; ++entry)
            ASSERT_NE(list.RowOf(entry), nullptr) << offset;
    }
    ExpectRowsInPlace(list);
}

TEST_F(ReelScrollViewTest, AGlideStopsWithTheTargetTwoSlotsBelowTheTop)
{
    auto& list = MakeList(100, 120);
    // A negative index leaves the list where it is.
    list.MoveToIndex(-1, 1);
    Pass(0.2);
    EXPECT_EQ(Scroll(list).Offset(), 0);

    // The glide ends at (12 - 2) * 120 = 1200. The first look, after 0.3 s, falls inside the 0.74
    // s, the second, after 0.9 s, behind it.
    list.MoveToIndex(12, 0.74f);
    Pass(0.3);
    EXPECT_GT(Scroll(list).Offset(), 0);
    EXPECT_LT(Scroll(list).Offset(), 1200);
    Pass(0.6);
    EXPECT_FLOAT_EQ(Scroll(list).Offset(), 1200);
    EXPECT_EQ(list.GetCurrentIndex(), 10);
    EXPECT_NE(list.RowOf(12), nullptr);
    ExpectRowsInPlace(list);
}

TEST_F(ReelScrollViewTest, WithoutARowTemplateNothingIsMade)
{
    auto& list = root.Add(Make<kit::ReelScrollView>().Size(1000, 500));
    list.Reset();
    list.Setup(0, "Arena", nullptr, nullptr, nullptr, 0, GameSprite::None);
    Step(2);
    EXPECT_TRUE(list.Rows().empty());
    EXPECT_FALSE(list.IsInitialized());
    // Nothing is checked afterwards: the call just has to return on a list that has no rows.
    list.SetCurrentIndex(5);
}

} // namespace
