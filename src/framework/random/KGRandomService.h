#pragma once

#include "base/Decimal.h"
#include "framework/random/Draws.h"
#include "framework/services/IService.h"

#include <optional>
#include <string>
#include <vector>

namespace KGInfrastructure {

// The random choices of the feature services. All but a seeded pick draw from the runtime's generator.
class KGRandomService : public IKGService {
public:
    static constexpr std::string_view Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    // A text of `length` of the Characters.
    std::string Random(int length);

    // `chance` is out of 101, not 100.
    bool RandomChance(Base::Decimal chance);

    bool RandomBoolean();

    // Both ends are included.
    int RandomRange(int min, int max);

    // `count` elements in random order; without `repeat`, each at most once. The same seed always gives the same picks.
    // Throws std::invalid_argument when the list is too short.
    template <class T>
    std::vector<T> GetRandomFromList(const std::vector<T>& list, int count, bool repeat, std::optional<int> seed = {})
    {
        return Draws::ElementsAt(list, DrawIndexes(list.size(), count, repeat, seed));
    }

private:
    static std::vector<std::size_t> DrawIndexes(std::size_t size, int count, bool repeat, std::optional<int> seed);
};

} // namespace KGInfrastructure
