/*
 * Reads the game's sound files as raw samples and checks their loudness, length and ends. ReadClip
 * splits a file into two channels, and the tests judge each channel by itself. Music must join its
 * own end smoothly, while effects must start and stop at zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr std::size_t HeaderSize = 44;

using Channel = std::vector<double>;

// Expects 16-bit stereo samples right after a header of 44 bytes. A file that cannot be opened
// gives two empty channels, which the size checks in the tests catch.
std::vector<Channel> ReadClip(const std::string& name)
{
    std::ifstream file(EGG_ASSETS_DIR "/sound/" + name + ".wav", std::ios::binary);
    file.seekg(HeaderSize);
    std::vector<Channel> channels(2);
    for (std::int16_t frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        // Scales a sample to the range from -1 up to just below 1.
        channels[0].push_back(frame[0] / 32768.0);
        channels[1].push_back(frame[1] / 32768.0);
    }
    return channels;
}

// The channel must not be empty, as minmax needs at least one value; the callers check that first.
void ExpectAudibleWithHeadroom(const Channel& channel)
{
    const auto [lowest, highest] = std::ranges::minmax(channel);
    EXPECT_GT(std::max(-lowest, highest), 0.1);
    EXPECT_LT(std::max(-lowest, highest), 0.9);
}

TEST(Clips, MusicLoopsWithoutAClick)
{
    for (const char* name : {"lobby", "core", "battle"}) {
        SCOPED_TRACE(name);
        for (const Channel& channel : ReadClip(name)) {
            ASSERT_GE(channel.size(), 30u * SampleRate);
            ExpectAudibleWithHeadroom(channel);

            // A click is a kink in the wave: a step far off the line of the two samples before it.
            const auto kink = [&](std::size_t i) {
                // The index wraps round, so kink(channel.size()) sets the first sample against the
                // last two, just as a loop plays them.
                const auto at = [&](std::size_t index) { return channel[index % channel.size()]; };
                // Zero on a straight line: 0.1, 0.2, 0.3 gives 0.3 - 0.4 + 0.1 = 0.
                return std::abs(at(i) - 2 * at(i - 1) + at(i - 2));
            };
            // The sharpest bend in the last 200 samples is the measure, so lively music may bend
            // more at the seam than calm music.
            double usual = 0;
            for (std::size_t i = channel.size() - 200; i < channel.size(); ++i)
                usual = std::max(usual, kink(i));
            EXPECT_LE(kink(channel.size()), 2 * usual);
        }
    }
}

TEST(Clips, EffectsAreShortAndBeginAndEndInSilence)
{
    for (const char* name : {"badge-click", "purchased", "level-up", "egg-died", "attack"}) {
        SCOPED_TRACE(name);
        for (const Channel& channel : ReadClip(name)) {
            ASSERT_FALSE(channel.empty());
            ExpectAudibleWithHeadroom(channel);
            EXPECT_LT(channel.size(), 3u * SampleRate);
            EXPECT_EQ(channel.front(), 0);
            EXPECT_EQ(channel.back(), 0);
        }
    }
}

} // namespace
