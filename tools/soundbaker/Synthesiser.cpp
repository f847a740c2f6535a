/*
 * Renders each note on its own and mixes it into two channels with room for a tail. Reverb
 * follows, then the tail is wrapped onto a loop's start or trimmed, and last the whole is scaled
 * to the score's peak. Wrapping has to follow the reverb, which rings on too, and scaling has to
 * follow wrapping, which can raise the peak.
 */
#include "soundbaker/Synthesiser.h"

#include "soundbaker/Score.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace SoundBaker {
namespace {

using std::numbers::pi;

// The longest release is 0.9 seconds and notes end by the last bar, so what Mix adds fits the
// buffer.
constexpr double TailSeconds = 4; // Longer than any release and the reverb after it.
constexpr double HighestPartial = 12'000;
constexpr double VibratoRate = 5.2;
constexpr double VibratoOnset = 0.35;
constexpr double Inaudible = 0.002; // Of the peak.

std::size_t Samples(double seconds)
{
    return std::size_t(std::lround(seconds * SampleRate));
}

double Seconds(std::size_t samples)
{
    return double(samples) / SampleRate;
}

// From 0 to 1 without a corner at either end, since a corner is heard as a click.
double Ramp(double progress)
{
    const double x = std::clamp(progress, 0.0, 1.0);
    // The slope is 6x(1 - x), which is zero at both ends.
    return x * x * (3 - 2 * x);
}

void AddPartials(Channel& sound, const Instrument& instrument, double frequency)
{
    Channel phases(sound.size());
    for (std::size_t i = 1; i < phases.size(); ++i) {
        const double time = Seconds(i);
        const double bend = std::exp2(instrument.bend * std::exp(-time / instrument.bendTime));
        const double vibrato = instrument.vibrato * Ramp(time / VibratoOnset) * std::sin(2 * pi * VibratoRate * time);
        // The phase is summed sample by sample because the frequency moves; the partials all
        // multiply this one phase. A bend of 1.3 starts near 2^1.3, about 2.5 times the frequency,
        // and is down to 0.48 octaves after one bendTime.
        phases[i] = phases[i - 1] + 2 * pi * frequency * bend * (1 + vibrato) / SampleRate;
    }
    for (const Partial& partial : instrument.partials) {
        // The limit lies under 22,050, half the sample rate, beyond which a sine folds back to a
        // false pitch.
        if (frequency * partial.ratio > HighestPartial)
            continue;
        // The factor for one sample; over the whole fade it comes to 1/e, about 0.37.
        const double fade = std::exp(-1 / (partial.fade * SampleRate));
        double level = partial.level;
        for (std::size_t i = 0; i < sound.size(); ++i, level *= fade)
            sound[i] += level * std::sin(partial.ratio * phases[i]);
    }
}

// White noise through a two-pole band-pass filter.
void AddNoise(Channel& sound, const Instrument& instrument, double frequency, std::minstd_rand& random)
{
    const double angle = 2 * pi * std::min(frequency, HighestPartial) / SampleRate;
    const double width = std::sin(angle) / 3;
    double last = 0;
    double beforeLast = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double white = 2 * double(random()) / std::minstd_rand::max() - 1;
        const double state = (white + 2 * std::cos(angle) * last - (1 - width) * beforeLast) / (1 + width);
        sound[i] += width * (state - beforeLast) * instrument.noise * std::exp(-Seconds(i) / instrument.noiseFade);
        beforeLast = last;
        last = state;
    }
}

Channel PlayNote(const Instrument& instrument, double frequency, double seconds, std::minstd_rand& random)
{
    Channel sound(Samples(seconds + instrument.release));
    AddPartials(sound, instrument, frequency);
    if (instrument.noise > 0)
        AddNoise(sound, instrument, frequency, random);
    // The release ramp counts back from the end, so it begins where the note's own length is over.
    // A note shorter than the attack never reaches full level.
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] *= Ramp(Seconds(i) / instrument.attack) * Ramp(Seconds(sound.size() - i) / instrument.release);
    return sound;
}

void Mix(Channel& into, std::size_t start, const Channel& sound, double gain)
{
    for (std::size_t i = 0; i < sound.size(); ++i)
        into[start + i] += gain * sound[i];
}

// An echo that repeats, a little quieter and duller each time.
Channel Echo(const Channel& dry, std::size_t delay)
{
    constexpr double DecaySeconds = 1.5; // To a thousandth.
    constexpr double Dullness = 0.4;
    // Longer delays lose more at each pass, so the echoes die away together: about 0.90 for 1051
    // samples, 0.82 for 1907.
    const double feedback = std::pow(0.001, Seconds(delay) / DecaySeconds);
    Channel wet(dry.size());
    double filtered = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        filtered = std::lerp(wet[i - delay], filtered, Dullness);
        wet[i] = dry[i - delay] + feedback * filtered;
    }
    return wet;
}

// An all-pass filter: smears each echo in time without colouring it.
void Diffuse(Channel& sound, std::size_t delay)
{
    constexpr double Gain = 0.6;
    // Each input sample is needed again after its place in sound has been overwritten.
    const Channel input = sound;
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] = -Gain * input[i] + (i < delay ? 0 : input[i - delay] + Gain * sound[i - delay]);
}

// The delays share no factor, or the room would ring. Each side has its own `spread`, which makes the room wide.
void AddReverb(Channel& channel, double amount, std::size_t spread)
{
    constexpr std::size_t Echoes[] = {1051, 1229, 1381, 1543, 1721, 1907};
    Channel wet(channel.size());
    for (const std::size_t delay : Echoes)
        Mix(wet, 0, Echo(channel, delay + spread), 1 / double(std::size(Echoes)));
    for (const std::size_t delay : {139, 373, 521})
        Diffuse(wet, delay + spread);
    Mix(channel, 0, wet, amount);
}

void WrapTail(Channel& channel, std::size_t length)
{
    // The modulo lets a tail longer than the loop go round several times. The length is never
    // zero: the shortest bar, 60 / 1000 seconds, has 2646 samples.
    for (std::size_t i = length; i < channel.size(); ++i)
        channel[i % length] += channel[i];
    channel.resize(length);
}

double Peak(const Stereo& sound)
{
    double peak = 0;
    for (const Channel& channel : sound) {
        for (const double sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    // Silence would make the gain infinite and give TrimTail's loop nothing to stop at.
    if (peak == 0)
        throw std::runtime_error("the score is silent");
    return peak;
}

void TrimTail(Stereo& sound)
{
    const double floor = Inaudible * Peak(sound);
    std::size_t length = sound[0].size();
    // Ends at the loudest sample at the latest, since the floor is below the peak. Both sides must
    // be quiet, so they keep one length.
    while (std::abs(sound[0][length - 1]) < floor && std::abs(sound[1][length - 1]) < floor)
        --length;
    for (Channel& channel : sound) {
        channel.resize(length);
        for (std::size_t i = 0; i < length; ++i)
            channel[i] *= Ramp(Seconds(length - i) / 0.01);
    }
}

} // namespace

Stereo Synthesise(const Score& score)
{
    Stereo sound;
    sound.fill(Channel(Samples(score.Seconds() + TailSeconds)));
    // The default seed is fixed, so each run draws the same noise. Notes share one sequence, so a
    // noisy note added early changes the noise of later ones.
    std::minstd_rand random;
    for (const Voice& voice : score.voices) {
        // Pan -1 gives angle 0, left only; pan 0 gives pi / 4, or 0.707 a side. The squares add up
        // to 1, which keeps the power even.
        const double angle = (voice.pan + 1) * pi / 4;
        for (const Note& note : voice.notes) {
            const Channel played =
                PlayNote(*voice.instrument, note.frequency, note.length * score.BarSeconds(), random);
            const std::size_t start = Samples(note.start * score.BarSeconds());
            Mix(sound[0], start, played, voice.volume * note.strength * std::cos(angle));
            Mix(sound[1], start, played, voice.volume * note.strength * std::sin(angle));
        }
    }
    AddReverb(sound[0], score.reverb, 0);
    AddReverb(sound[1], score.reverb, 30);

    if (score.loops) {
        for (Channel& channel : sound)
            WrapTail(channel, Samples(score.Seconds()));
    } else {
        TrimTail(sound);
    }

    // One gain for both sides keeps their balance; -6 dB is a factor of about 0.5.
    const double gain = std::pow(10, score.peak / 20) / Peak(sound);
    for (Channel& channel : sound) {
        for (double& sample : channel)
            sample *= gain;
    }
    return sound;
}

} // namespace SoundBaker
