/*
 * Holds the fixed table of timbres and finds them by name. A voice in a score keeps a pointer to
 * its entry, from which the synthesiser later takes partials, noise and envelope.
 */
#include "soundbaker/Instrument.h"

#include <fmt/core.h>

#include <stdexcept>

namespace SoundBaker {
namespace {

// As a fade this is nearly steady: after one second exp(-1/30) still leaves 97% of the level.
constexpr double Held = 30;

// Each partial is a ratio, a level and a fade. Fields left out take Instrument's defaults, so the
// shaker has no sine waves, only noise. Designated fields must follow the order of their
// declaration. An attack has to stay above zero: the envelope divides by it, and 0 / 0 at the
// first sample would give NaN.
const Instrument Instruments[] = {
    {.name = "music-box", .release = 0.9, .partials = {{1, 1, 0.8}, {2, 0.2, 0.4}, {3, 0.06, 0.2}, {5.4, 0.05, 0.05}}},
    {.name = "bell", .release = 0.5, .partials = {{1, 1, 0.3}, {2, 0.25, 0.18}, {2.76, 0.14, 0.08}, {5.4, 0.04, 0.03}}},
    {.name = "marimba", .release = 0.4, .partials = {{1, 1, 0.3}, {2, 0.08, 0.12}, {4, 0.22, 0.05}}},
    {.name = "harp", .release = 0.35, .partials = {{1, 1, 0.6}, {2, 0.4, 0.3}, {3, 0.18, 0.16}, {4, 0.08, 0.1}}},
    {.name = "pluck",
        .release = 0.09,
        .partials = {{1, 1, 0.25}, {2, 0.5, 0.15}, {3, 0.3, 0.09}, {4, 0.15, 0.06}, {5, 0.08, 0.04}}},
    {.name = "flute",
        .attack = 0.05,
        .release = 0.15,
        .partials = {{1, 1, 4}, {2, 0.2, 3}, {3, 0.07, 2}},
        .noise = 0.25,
        .noiseFade = 0.08,
        .vibrato = 0.004},
    {.name = "horn",
        .attack = 0.025,
        .release = 0.1,
        .partials = {{1, 1, 2}, {2, 0.55, 1.2}, {3, 0.34, 0.8}, {4, 0.17, 0.5}, {5, 0.09, 0.3}, {6, 0.04, 0.2}},
        .vibrato = 0.003,
        .bend = -0.03},
    // Pairs of partials, slightly apart, beat against each other as a section of players does.
    {.name = "strings",
        .attack = 0.3,
        .release = 0.5,
        .partials = {{0.999, 0.7, Held}, {1.002, 0.3, Held}, {1.996, 0.12, Held}, {2.003, 0.22, Held}, {3, 0.1, Held},
            {4.005, 0.04, Held}}},
    // A phone's speaker has no low notes, so the bass lives in its overtones.
    {.name = "bass",
        .attack = 0.008,
        .release = 0.09,
        .partials = {{1, 1, 0.9}, {2, 0.55, 0.5}, {3, 0.25, 0.3}, {4, 0.1, 0.15}}},
    {.name = "drum", .attack = 0.002, .partials = {{1, 1, 0.08}}, .bend = 1.3, .bendTime = 0.02},
    {.name = "block", .attack = 0.001, .release = 0.08, .partials = {{1, 1, 0.022}, {2.6, 0.3, 0.01}}},
    {.name = "brush", .attack = 0.002, .partials = {{0.125, 0.35, 0.035}}, .noise = 2, .noiseFade = 0.05},
    {.name = "shaker", .attack = 0.008, .release = 0.1, .noise = 1.5},
    {.name = "bubble", .attack = 0.003, .release = 0.08, .partials = {{1, 1, 0.04}}, .bend = -0.8, .bendTime = 0.012},
    {.name = "droop", .release = 0.12, .partials = {{1, 1, 0.11}, {2, 0.2, 0.06}}, .bend = 1.1, .bendTime = 0.07},
    {.name = "crack", .attack = 0.001, .release = 0.05, .noise = 3, .noiseFade = 0.009},
};

} // namespace

const Instrument& FindInstrument(std::string_view name)
{
    // The entries last as long as the program, so the reference may be kept. An empty name matches
    // nothing and ends in the exception.
    for (const Instrument& instrument : Instruments) {
        if (instrument.name == name)
            return instrument;
    }
    throw std::runtime_error(fmt::format("there is no instrument \"{}\"", name));
}

} // namespace SoundBaker
