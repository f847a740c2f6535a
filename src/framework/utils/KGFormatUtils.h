#pragma once

#include <string>

// How amounts and levels are shown to the player.
namespace KGInfrastructure::KGFormatUtils {

// "999", "1.5A", "1.23B": a letter for each factor of 1000. Up to 0, 1 or 2 decimals are shown as asked, and up to
// three for any other count. An amount below 1000 is shown whole and without a sign, since prices are negative.
std::string FormatCurrency(double currency, int maxDigitsAfterDecimal = -1);

// 0 is "A", 25 "Z" and 26 "AA". Empty below 0.
std::string ConvertToAlphabetSuffix(int index);

// "1,234"
std::string FormatLevel(int level);

} // namespace KGInfrastructure::KGFormatUtils
