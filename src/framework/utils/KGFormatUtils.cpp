/*
 * Shortens large amounts by dividing them by 1000 and counting the divisions as a letter suffix.
 */
#include "framework/utils/KGFormatUtils.h"

#include "base/TextFormat.h"

#include <cmath>

namespace KGInfrastructure::KGFormatUtils {
namespace {

std::string_view PatternFor(int maxDigitsAfterDecimal)
{
    switch (maxDigitsAfterDecimal) {
    case 0: return "0";
    case 1: return "0.#";
    case 2: return "0.##";
    default: return "0.###";
    }
}

} // namespace

std::string FormatCurrency(double currency, int maxDigitsAfterDecimal)
{
    // Infinity stays infinite when divided, so the loop below would never end.
    if (!std::isfinite(currency))
        return std::isnan(currency) ? "0" : "∞";
    if (currency < 1000)
        return fmt::format("{:.0f}", std::abs(std::trunc(currency)));

    double value = std::floor(currency);
    int suffix = -1;
    // 1,234,567 is divided twice to 1.234567, which takes the suffix from -1 to 1, or "B".
    for (; value >= 1000; ++suffix)
        value /= 1000;
    return Base::FormatNumber(value, PatternFor(maxDigitsAfterDecimal)) + ConvertToAlphabetSuffix(suffix);
}

std::string ConvertToAlphabetSuffix(int index)
{
    constexpr int Letters = 26;
    std::string suffix;
    // The - 1 is there because "A" also counts as a leading letter: 27 gives "B", then 27 / 26 - 1
    // = 0 puts "A" before it.
    for (; index >= 0; index = index / Letters - 1)
        suffix.insert(0, 1, char('A' + index % Letters));
    return suffix;
}

std::string FormatLevel(int level)
{
    return Base::FormatNumber(level, "N0");
}

} // namespace KGInfrastructure::KGFormatUtils
