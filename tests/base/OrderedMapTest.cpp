/*
 * Checks that an insertion-ordered map acts like a plain list of pairs under random changes, and
 * pins what survives a change: a pointer to a value, a copy and a running loop.
 */
#include "base/OrderedMap.h"

#include "base/Random.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Base {
namespace {

TEST(OrderedMap, BehavesLikeAListOfPairs)
{
    OrderedMap<int, int> map;
    std::vector<std::pair<int, int>> model;
    Random random(1);
    for (int step = 0; step < 3000; ++step) {
        // Only 200 keys over 3000 steps make repeats frequent, so overwriting and erasing meet
        // both present and absent keys.
        const int key = random.Range(-100, 100);
        const auto present = std::ranges::find(model, key, &std::pair<int, int>::first);
        ASSERT_EQ(map.Contains(key), present != model.end());
        if (random.Index(3) == 0) {
            map.Erase(key);
            std::erase_if(model, [&](const auto& entry) { return entry.first == key; });
        } else {
            // An overwritten key keeps its place; only a new one goes to the back.
            map[key] = step;
            (present != model.end() ? *present : model.emplace_back(key, 0)).second = step;
        }
    }
    const OrderedMap copy = map;
    map.clear();
    EXPECT_EQ(decltype(model)(copy.begin(), copy.end()), model);
}

TEST(OrderedMap, ReferencesAndWalksSurviveChanges)
{
    OrderedMap<std::string, int> map{{"first", 1}, {"kept", 2}};
    const int* kept = map.Find("kept");
    for (int i = 0; i < 100; ++i)
        map.TryAdd(std::to_string(i), i);
    map.EraseIf([](const std::string&, int value) { return value % 2 == 1; });
    EXPECT_EQ(map.Find("kept"), kept);
    // Of 102 entries, "first" and the 50 odd numbers go, which leaves "kept" and 50 even ones.
    EXPECT_EQ(map.size(), 51u);

    int visits = 0;
    for ([[maybe_unused]] auto& entry : map) {
        ++visits;
        // The loop must end after this entry instead of stepping on through removed ones.
        map.clear();
    }
    EXPECT_EQ(visits, 1);
}

TEST(OrderedMap, AtNamesTheMissingKey)
{
    const OrderedMap<std::string, int> map;
    EXPECT_THAT([&] { map.At("gems"); }, testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("gems")));
}

} // namespace
} // namespace Base
