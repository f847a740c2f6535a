/*
 * Works out every entry's share of the table's total weight, in the table's order, as text.
 */
#include "items/chests/ChestData.h"

#include "base/TextFormat.h"

namespace Chests {

std::vector<std::string> DescribeOdds(const std::vector<WeightItem>& table)
{
    double total = 0;
    for (const WeightItem& entry : table)
        total += entry.Weight;

    std::vector<std::string> odds;
    for (const WeightItem& entry : table) {
        const Decimal percent = Decimal(entry.Weight / total) * 100;
        // Weight 1 of 2000 is 0.05 percent, which one decimal could not show.
        odds.push_back(FormatNumber(percent, percent < 0.01_d ? "0.###" : percent < 0.1_d ? "0.##" : "0.#") + "%");
    }
    return odds;
}

} // namespace Chests
