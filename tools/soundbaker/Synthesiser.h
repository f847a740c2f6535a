#pragma once

#include <array>
#include <vector>

namespace SoundBaker {

struct Score;

inline constexpr int SampleRate = 44100;

using Channel = std::vector<double>;
using Stereo = std::array<Channel, 2>;

// Plays a score. What still rings at the end of a loop is heard at its start, so the join can't be heard; an effect
// runs on until it has died away. The same score always gives the same samples.
Stereo Synthesise(const Score& score);

} // namespace SoundBaker
