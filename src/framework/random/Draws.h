#pragma once

#include "base/Random.h"

#include <vector>

namespace KGInfrastructure {

// The runtime's generator. All chance in the game comes from it, so one seed replays a whole run.
Base::Random& SharedRandom();

// What the picks from lists have in common. They draw indexes, which keeps the templates above them small.
namespace Draws {

// `count` different indexes below `size` in random order, or all of them when there are no more.
std::vector<std::size_t> DistinctIndexes(Base::Random& random, std::size_t size, std::size_t count);

template <class T>
std::vector<T> ElementsAt(const std::vector<T>& list, const std::vector<std::size_t>& indexes)
{
    std::vector<T> elements;
    for (const std::size_t index : indexes)
        elements.push_back(list[index]);
    return elements;
}

} // namespace Draws
} // namespace KGInfrastructure
