/*
 * Checks the small collection helpers and the date type: what they take, keep and throw at their
 * edges, and the exact JSON text where order matters.
 */
#include "framework/json/SerializableDictionary.h"
#include "framework/time/KGDate.h"
#include "framework/utils/KGDictionaryExtensions.h"
#include "framework/utils/ListExtensions.h"

#include <gmock/gmock.h>

namespace KGInfrastructure {
namespace {

using testing::ElementsAre;

TEST(ListExtensions, TakesFromAndAddsToBothEnds)
{
    std::vector list{1, 2, 3, 4};
    EXPECT_THAT(ListExtensions::GetLastAndRemove(list, 2), ElementsAre(3, 4));
    ListExtensions::InsertToBeginning(list, {8, 9});
    // The list is added to itself, so the source grows while it is read. The result must be 8, 9,
    // 1, 2 twice over.
    ListExtensions::InsertToEnd(list, list);
    EXPECT_THAT(ListExtensions::GetFirstAndRemove(list, 3), ElementsAre(8, 9, 1));
    // Asking for more than there is takes what is left, while a negative count throws.
    EXPECT_THAT(ListExtensions::GetFirstAndRemove(list, 99), ElementsAre(2, 8, 9, 1, 2));
    EXPECT_THROW(ListExtensions::GetFirstAndRemove(list, -1), std::out_of_range);
}

TEST(KGDictionaryExtensions, MergeReplacesInPlaceAndAppendsTheRest)
{
    Base::JsonObject details{{"a", 1}, {"b", 2}};
    KGDictionaryExtensions::Merge(details, Base::JsonObject{{"c", 3}, {"a", 4}});
    // The replaced "a" keeps its first place although the merged object names it last.
    EXPECT_EQ(details.ToString(), R"({"a":4,"b":2,"c":3})");
}

TEST(SerializableDictionary, AnErasedEntryDoesNotComeBack)
{
    SerializableDictionary<int, int> map;
    map[1] = map[2] = 7;
    map.OnBeforeSerialize();
    map.Erase(1);
    // The second call must replace the stored entries. If it only added to them, key 1 would
    // return after clear().
    map.OnBeforeSerialize();
    map.clear();
    map.OnAfterDeserialize();
    EXPECT_THAT(map.Keys(), ElementsAre(2));
}

TEST(KGDate, StartsAtMidnightUtc)
{
    const KGDate date(Base::DateTime(2024, 5, 1, 23, 59, 59));
    EXPECT_EQ(Base::WriteJson(date), R"({"year":2024,"month":5,"day":1})");
    EXPECT_EQ(date.ToUnixTimestamp(), 1'714'521'600'000);
    // A default date names no real day, so it has no timestamp.
    EXPECT_THROW(KGDate().ToUnixTimestamp(), std::out_of_range);
}

} // namespace
} // namespace KGInfrastructure
