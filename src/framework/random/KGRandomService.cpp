/*
 * Draws characters, chances, numbers and list positions from the shared generator, except that
 * DrawIndexes works with a generator of its own.
 */
#include "framework/random/KGRandomService.h"

#include <algorithm>
#include <stdexcept>

namespace KGInfrastructure {

std::string KGRandomService::Random(int length)
{
    std::string text;
    for (int i = 0; i < length; ++i)
        text += Characters[SharedRandom().Index(Characters.size())];
    return text;
}

bool KGRandomService::RandomChance(Base::Decimal chance)
{
    // A chance of 50 succeeds in about 49.5% of draws; 0 never does, since the draw must be above
    // 0.
    const float draw = SharedRandom().Range(0.0f, 101.0f);
    return draw > 0 && draw <= chance.ToFloat();
}

bool KGRandomService::RandomBoolean()
{
    return SharedRandom().Index(2) == 0;
}

int KGRandomService::RandomRange(int min, int max)
{
    return SharedRandom().RangeInclusive(min, max);
}

std::vector<std::size_t> KGRandomService::DrawIndexes(std::size_t size, int count, bool repeat, std::optional<int> seed)
{
    const std::size_t wanted = std::max(count, 0);
    if (size < wanted && (!repeat || size == 0))
        throw std::invalid_argument("The list must contain at least the number of elements to select.");

    // Without a seed, the shared generator gives just one value here, however long the list is.
    Base::Random random(seed ? std::uint64_t(*seed) : SharedRandom().NextBits());
    if (!repeat)
        return Draws::DistinctIndexes(random, size, wanted);
    std::vector<std::size_t> indexes(wanted);
    std::ranges::generate(indexes, [&] { return random.Index(size); });
    return indexes;
}

} // namespace KGInfrastructure
