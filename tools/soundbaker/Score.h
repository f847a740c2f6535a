#pragma once

#include "soundbaker/Instrument.h"

#include <iosfwd>
#include <vector>

namespace SoundBaker {

struct Note {
    double start; // In bars, like the length.
    double length;
    double frequency;
    double strength;
};

struct Voice {
    const Instrument* instrument = nullptr;
    double volume = 1;
    double pan = 0; // From -1 on the left to 1 on the right.
    int bars = 0;
    std::vector<Note> notes;
};

// A piece of music or an effect. docs/sound.md describes the notation.
struct Score {
    double tempo = 120; // Beats a minute.
    double beats = 4; // To the bar.
    double reverb = 0;
    double peak = -6; // The loudest sample, in decibels below full scale.
    bool loops = false;
    std::vector<Voice> voices; // All of one length: a shorter one has been repeated.

    double BarSeconds() const { return beats * 60 / tempo; }
    double Seconds() const { return voices.front().bars * BarSeconds(); }
};

// Throws on a mistake, and says where it is.
Score ReadScore(std::istream& text);

} // namespace SoundBaker
