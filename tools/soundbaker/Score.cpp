/*
 * Reads the notation into voices whose notes are timed in bars. ReadScore feeds Reader a line at a
 * time; settings come before the first voice, and after it words collect as steps until a bar line
 * turns them into notes. Finish then repeats shorter voices to the length of the longest.
 */
#include "soundbaker/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace SoundBaker {
namespace {

constexpr double SoftStrength = 0.5;

// A letter from A to G, a sharp (#) or a flat (b) or neither, and the octave's digit: "C4", "F#3", "Bb2".
double Frequency(const std::string& pitch)
{
    const bool inflected = pitch.size() == 3;
    const char sign = inflected ? pitch[1] : ' ';
    // The length is tested first, so an empty pitch is never indexed.
    if ((pitch.size() != 2 && !inflected) || pitch[0] < 'A' || pitch[0] > 'G' ||
        (inflected && sign != '#' && sign != 'b') || pitch.back() < '0' || pitch.back() > '9')
        throw std::runtime_error(fmt::format("\"{}\" is not a note", pitch));
    // The position in the string is the number of semitones above C: C is 0, F is 5, A is 9.
    const int letter = int(std::string_view("C D EF G A B").find(pitch[0]));
    // F#3 is 36 + 5 + 1 = 42, fifteen semitones below A4's 57, which gives about 185 Hz.
    const int semitone = 12 * (pitch.back() - '0') + letter + (sign == '#') - (sign == 'b');
    constexpr int ConcertA = 12 * 4 + 9;
    return 440 * std::exp2((semitone - ConcertA) / 12.0);
}

double ReadNumber(std::istream& words, double least, double most)
{
    double number = 0;
    if (!(words >> number) || number < least || number > most)
        throw std::runtime_error(fmt::format("expected a number from {} to {}", least, most));
    return number;
}

class Reader {
public:
    void ReadLine(const std::string& line)
    {
        std::istringstream words(line);
        // A word that starts with # ends the line; the # inside "F#4" doesn't.
        for (std::string word; words >> word && !word.starts_with('#');) {
            if (word == "voice")
                StartVoice(words);
            else if (_score.voices.empty())
                ReadSetting(word, words);
            else if (word == "|")
                EndBar();
            else
                _steps.push_back(word);
        }
        if (!_steps.empty())
            throw std::runtime_error("the last bar has no bar line");
    }

    Score Finish()
    {
        if (_score.voices.empty())
            throw std::runtime_error("there is no voice");
        const int bars = std::ranges::max(_score.voices, {}, &Voice::bars).bars;
        for (Voice& voice : _score.voices)
            Repeat(voice, bars);
        return _score;
    }

private:
    void ReadSetting(const std::string& name, std::istream& words)
    {
        if (name == "tempo")
            _score.tempo = ReadNumber(words, 20, 1000);
        else if (name == "beats")
            _score.beats = ReadNumber(words, 1, 16);
        else if (name == "reverb")
            _score.reverb = ReadNumber(words, 0, 1);
        else if (name == "peak")
            _score.peak = ReadNumber(words, -60, -1);
        else if (name == "loop")
            _score.loops = true;
        else
            throw std::runtime_error(fmt::format("there is no setting \"{}\"", name));
    }

    void StartVoice(std::istream& words)
    {
        std::string instrument;
        words >> instrument;
        // Braces evaluate from left to right, so the volume is read before the pan.
        _score.voices.push_back({&FindInstrument(instrument), ReadNumber(words, 0, 1), ReadNumber(words, -1, 1)});
        // A "-" or "%" that opens the new voice must not reach into the one before.
        _sounding = 0;
        _lastBar.clear();
    }

    void EndBar()
    {
        // A lone "%" keeps the steps of the bar before. They are played afresh, so a leading "-"
        // holds whatever sounds now. With no bar before it, _lastBar is empty and the check below
        // throws.
        if (_steps != std::vector<std::string>{"%"})
            _lastBar = _steps;
        _steps.clear();
        if (_lastBar.empty())
            throw std::runtime_error("a bar is empty");

        Voice& voice = _score.voices.back();
        // Steps share the bar evenly: the third of four, with 2 bars already behind it, starts at
        // 2.5 and lasts 0.25.
        const double length = 1 / double(_lastBar.size());
        for (std::size_t step = 0; step < _lastBar.size(); ++step)
            Play(voice.notes, _lastBar[step], voice.bars + double(step) * length, length);
        ++voice.bars;
    }

    void Play(std::vector<Note>& notes, const std::string& step, double start, double length)
    {
        if (step == "-") {
            for (std::size_t held = _sounding; held < notes.size(); ++held)
                notes[held].length += length;
            return;
        }
        // Moved on before a rest returns, so that a "-" after a "." holds nothing: in "C4 - . -"
        // the C4 lasts two steps.
        _sounding = notes.size();
        if (step == ".")
            return;
        const bool soft = step.starts_with('(') && step.ends_with(')');
        std::istringstream chord(soft ? step.substr(1, step.size() - 2) : step);
        for (std::string pitch; std::getline(chord, pitch, '+');)
            notes.push_back({start, length, Frequency(pitch), soft ? SoftStrength : 1});
    }

    static void Repeat(Voice& voice, int bars)
    {
        // Zero is tested first, since it can't be a divisor.
        if (voice.bars == 0 || bars % voice.bars != 0) {
            throw std::runtime_error(
                fmt::format("the {} has {} bars, which don't go into {}", voice.instrument->name, voice.bars, bars));
        }
        // A copy, because the loop adds to voice.notes. Two bars in a piece of eight are added
        // again at 2, 4 and 6.
        const std::vector<Note> once = voice.notes;
        for (int offset = voice.bars; offset < bars; offset += voice.bars) {
            for (Note note : once) {
                note.start += offset;
                voice.notes.push_back(note);
            }
        }
        voice.bars = bars;
    }

    Score _score;
    std::vector<std::string> _steps; // Of the bar being read.
    std::vector<std::string> _lastBar;
    std::size_t _sounding = 0; // The notes from this one on are those that "-" holds.
};

} // namespace

Score ReadScore(std::istream& text)
{
    Reader reader;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            reader.ReadLine(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    // Errors from here concern whole voices, so they carry no line number.
    return reader.Finish();
}

} // namespace SoundBaker
