/*
 * Turns a score into a 16-bit stereo WAV file: the text is parsed, synthesised, packed into chunks
 * in memory and written in one go.
 */
#include "soundbaker/Score.h"
#include "soundbaker/Synthesiser.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

namespace {

using namespace SoundBaker;

std::string LittleEndian(std::size_t value, int size)
{
    std::string bytes;
    // Lowest byte first: 44100 (0xAC44) in four bytes is 44 AC 00 00. A negative sample cast to
    // size_t keeps its two's complement in the low two bytes.
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& content)
{
    return name + LittleEndian(content.size(), 4) + content;
}

std::string EncodeWav(const Stereo& sound)
{
    constexpr std::size_t Pcm = 1;
    constexpr std::size_t Bits = 16;
    const std::size_t frameSize = sound.size() * Bits / 8;
    const std::string format = LittleEndian(Pcm, 2) + LittleEndian(sound.size(), 2) + LittleEndian(SampleRate, 4) +
        LittleEndian(SampleRate * frameSize, 4) + LittleEndian(frameSize, 2) + LittleEndian(Bits, 2);

    std::string samples;
    for (std::size_t i = 0; i < sound[0].size(); ++i) {
        // Left and right alternate. The score's peak is at most -1 dB, so values stay within about
        // 29204.
        for (const Channel& channel : sound)
            samples += LittleEndian(std::size_t(std::lround(channel[i] * 32767)), 2);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

void Bake(const char* scorePath, const char* clipPath)
{
    std::ifstream score(scorePath);
    if (!score)
        throw std::runtime_error("can't be read");
    const std::string wav = EncodeWav(Synthesise(ReadScore(score)));
    // Opened only once the sound is made, so a mistake in the score leaves an existing clip as it
    // was.
    std::ofstream clip(clipPath, std::ios::binary);
    // The flush brings out write errors before the test.
    if (!(clip << wav << std::flush))
        throw std::runtime_error(fmt::format("can't write {}", clipPath));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "Usage: soundbaker SCORE WAV\n");
        return 2;
    }
    try {
        Bake(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
