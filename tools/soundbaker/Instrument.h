#pragma once

#include <string_view>
#include <vector>

namespace SoundBaker {

// One sine wave of a timbre.
struct Partial {
    double ratio; // Of the note's frequency.
    double level;
    double fade; // Seconds in which it falls to about a third.
};

// A timbre: a few sine waves and a breath of noise, under one envelope. Times are in seconds.
struct Instrument {
    std::string_view name;
    double attack = 0.004;
    double release = 0.2; // How long it rings on after the note's end.
    std::vector<Partial> partials;
    double noise = 0; // The level of a band of noise around the note's frequency.
    double noiseFade = 0.03;
    double vibrato = 0; // As a share of the frequency.
    double bend = 0; // The note starts this many octaves off and slides home.
    double bendTime = 0.03;
};

// Throws when there is none of that name.
const Instrument& FindInstrument(std::string_view name);

} // namespace SoundBaker
