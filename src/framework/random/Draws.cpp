/*
 * Gives access to the runtime's generator and picks distinct indexes by sorting.
 */
#include "framework/random/Draws.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace KGInfrastructure {

Base::Random& SharedRandom()
{
    return Engine::Runtime::Current().Random();
}

// Sorts the indexes by random keys: keys 7, 2, 5 with a count of 2 give 1, 2. Equal keys keep
// index order.
std::vector<std::size_t> Draws::DistinctIndexes(Base::Random& random, std::size_t size, std::size_t count)
{
    std::vector<int> keys(size);
    std::ranges::generate(keys, [&] { return random.Range(0, INT_MAX); });
    std::vector<std::size_t> indexes(size);
    std::iota(indexes.begin(), indexes.end(), 0);
    std::ranges::stable_sort(indexes, {}, [&](std::size_t index) { return keys[index]; });
    indexes.resize(std::min(size, count));
    return indexes;
}

} // namespace KGInfrastructure
