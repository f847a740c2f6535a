#pragma once

#include "platform/render/Bitmap.h"

#include <bit>

namespace Platform {

// A pixel's red, green, blue and alpha, from 0 to 255, as one vector that the processor works on at once.
using Channels [[gnu::vector_size(16)]] = float;
using WholeChannels [[gnu::vector_size(16)]] = std::int32_t;
using ByteChannels [[gnu::vector_size(4)]] = std::uint8_t;

inline Channels ToChannels(Pixel pixel)
{
    return __builtin_convertvector(std::bit_cast<ByteChannels>(pixel), Channels);
}

inline Pixel ToPixel(Channels channels)
{
    constexpr Channels lowest{0, 0, 0, 0};
    constexpr Channels highest{255, 255, 255, 255};
    channels = channels > lowest ? channels : lowest;
    channels = channels < highest ? channels : highest;
    const auto rounded = __builtin_convertvector(channels + 0.5f, WholeChannels);
    return std::bit_cast<Pixel>(__builtin_convertvector(rounded, ByteChannels));
}

} // namespace Platform
