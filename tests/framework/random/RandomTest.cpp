/*
 * Checks random picks, weighted choices and shuffles, mostly by counting. Tally repeats a draw and
 * gives the share of each outcome, which a test compares with the expected chance through About.
 * Seeded picks and wrong arguments are checked directly.
 */
#include "framework/random/KGRandomService.h"

#include "framework/Prelude.h"
#include "framework/random/KGProbabilityUtils.h"
#include "framework/utils/ListExtensions.h"
#include "support/RuntimeTest.h"

#include <map>

namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAreArray;

class RandomTest : public RuntimeTest {
protected:
    static constexpr int Draws = 6000;

    // An outcome that never came has no entry, so matching the whole map also shows that nothing
    // else was drawn. The shares add up to 1.
    template <class Draw>
    static auto Tally(Draw draw)
    {
        std::map<decltype(draw()), double> shares;
        for (int i = 0; i < Draws; ++i)
            shares[draw()] += 1.0 / Draws;
        return shares;
    }

    // For a chance of one half, 6000 draws have a standard deviation of about 0.0065, so 0.02 is
    // roughly three of them. Fewer draws would need a wider margin.
    static auto About(double share) { return testing::DoubleNear(share, 0.02); }

    KGRandomService service;
    const std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

TEST_F(RandomTest, ARangeIncludesBothEnds)
{
    EXPECT_THAT(Tally([&] { return service.RandomRange(3, 4); }),
        ElementsAre(Pair(3, About(0.5)), Pair(4, About(0.5))));
}

TEST_F(RandomTest, ASeededPickRepeatsAndAnUnseededOneDoesNot)
{
    // Ten picks from ten digits without repeats always hold the same digits, so the seed can show
    // only in their order.
    const auto picks = service.GetRandomFromList(digits, 10, false, 42);
    EXPECT_THAT(picks, UnorderedElementsAreArray(digits));
    EXPECT_EQ(service.GetRandomFromList(digits, 10, false, 42), picks);
    EXPECT_NE(service.GetRandomFromList(digits, 10, false, 43), picks);
    EXPECT_NE(service.GetRandomFromList(digits, 10, false), service.GetRandomFromList(digits, 10, false));
}

TEST_F(RandomTest, OnlyAPickWithRepeatsMayOutnumberItsList)
{
    EXPECT_EQ(service.GetRandomFromList(digits, 11, true).size(), 11u);
    EXPECT_THROW(service.GetRandomFromList(digits, 11, false), std::invalid_argument);
    // Repeats don't help when there is nothing to pick from.
    EXPECT_THROW(service.GetRandomFromList(std::vector<int>(), 1, true), std::invalid_argument);
}

TEST_F(RandomTest, WeightsGiveTheChances)
{
    using Weighted = std::vector<std::pair<int, char>>;
    // The weights add up to 4, which gives 'b' 1/4 and 'd' 3/4. The entries of weight 0 must not
    // appear, neither at the start nor in between.
    const Weighted items{{0, 'a'}, {1, 'b'}, {0, 'c'}, {3, 'd'}};
    EXPECT_THAT(Tally([&] { return KGProbabilityUtils::GetRandom(items); }),
        ElementsAre(Pair('b', About(0.25)), Pair('d', About(0.75))));
    EXPECT_THROW(KGProbabilityUtils::GetRandom(Weighted{{0, 'a'}}), std::runtime_error);
}

TEST_F(RandomTest, EveryShuffleIsEquallyLikely)
{
    const auto orders = Tally([] {
        // Built anew for each draw, so every shuffle starts from the same order.
        std::vector list{1, 2, 3};
        ListExtensions::Shuffle(list);
        return list;
    });
    // This also proves that all six orders came up: five shares of at most 0.187 couldn't add up
    // to 1.
    EXPECT_THAT(orders, testing::Each(Pair(testing::_, About(1.0 / 6))));
}

TEST_F(RandomTest, AskingAListForTooManyGivesAllOfIt)
{
    // Asking for 20 of 10 is cut down to 10 here, where GetRandomFromList throws.
    EXPECT_THAT(ListExtensions::Random(digits, 20), UnorderedElementsAreArray(digits));
    EXPECT_THROW(ListExtensions::Random(digits, 0), std::out_of_range);
    EXPECT_THROW(ListExtensions::Random(std::vector<int>()), std::logic_error);
}

} // namespace
