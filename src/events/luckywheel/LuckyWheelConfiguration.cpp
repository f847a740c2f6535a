/*
 * Refuses wheel settings that the spin could not work with, and computes the angle of a spin.
 */
#include "events/luckywheel/LuckyWheelConfiguration.h"

#include <stdexcept>

namespace LuckyWheel {

void LuckyWheelConfiguration::Parse()
{
    // The test for 0 comes first, as the remainder would otherwise divide by it.
    if (AmountOfPrizes <= 0 || 360 % AmountOfPrizes != 0)
        throw std::invalid_argument(fmt::format("AmountOfPrizes: {} does not divide 360", AmountOfPrizes));
    if (Prizes.size() != std::size_t(AmountOfPrizes))
        throw std::invalid_argument(
            fmt::format("Prizes: {} for a wheel of {} segments", Prizes.size(), AmountOfPrizes));
    if (CrystalCost <= 0 || SpinDuration <= 0)
        throw std::invalid_argument("CrystalCost and SpinDuration must be above 0");
}

int SpinAngle(int amountOfPrizes, int prize, int spinDuration)
{
    // With 8 prizes, prize 3 and 4 seconds: 45 * 5 = 225 degrees, plus 16 full turns.
    return 360 / amountOfPrizes * (amountOfPrizes - prize) + 360 * spinDuration * spinDuration;
}

} // namespace LuckyWheel
