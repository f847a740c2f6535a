/*
 * Reads playtest scripts and carries out their lines against a PlayedGame. RunFile loads the text,
 * Run splits it, and RunLine fills in the variables, finds the first word in the `_commands` table
 * and hands the other words to that handler. Handlers take their words from Arguments in order and
 * report trouble by throwing, mostly through Require. Run adds the place and the visible texts to
 * the exception once. After each command the failures that the game itself caught are collected
 * too, and Finish does so a last time after quitting.
 */
#include "playtest/Script.h"

#include "framework/services/ServiceLocator.h"
#include "items/ItemState.h"
#include "player/saving/KGPlayerService.h"
#include "playtest/Openers.h"
#include "playtest/Sight.h"
#include "ui/popups/PopUpService.h"
#include "ui/screens/ScreenService.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <iostream>
#include <sstream>

namespace Playtest {

namespace fs = std::filesystem;
using Kind = Platform::InputEvent::Kind;

namespace {

constexpr double DefaultPatience = 20;
constexpr std::string_view Blanks = " \t\r";

// Already carries its place in the script, which an including script must not wrap again.
struct LineFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message is the target followed by the problem, so problems are worded to continue a
// sentence: "closeButton" and "is not on the screen".
void Require(bool holds, std::string_view target, std::string_view problem)
{
    if (!holds)
        throw std::runtime_error(fmt::format("{} {}", target, problem));
}

template <class T>
T& RunningService()
{
    T* service = ServiceLocator::Find<T>();
    Require(service != nullptr, TypeName<T>(), "is not running");
    return *service;
}

// A missing service and a service without a player give the same message, since to a script both
// mean that no world has been entered.
KGPlayerService& PlayerService()
{
    auto* service = ServiceLocator::Find<KGPlayerService>();
    Require(service && service->Player, "no player", "has entered a world");
    return *service;
}

} // namespace

// The words of a line. Blanks inside double quotes do not split.
class Script::Arguments {
public:
    // `_rest` never starts with a blank: the constructor and Word both skip them. IsEmpty relies
    // on this, or trailing blanks would count as another argument. The words are views, so the
    // line must outlive them.
    explicit Arguments(std::string_view line) : _rest(line) { SkipBlanks(); }

    bool IsEmpty() const { return _rest.empty(); }

    std::string_view Word()
    {
        Require(!IsEmpty(), "the command", "lacks an argument");
        std::size_t end = 0;
        // Quotes switch splitting off and on but stay in the word, because FindVisible tells a
        // text from a name by them. From `goldCounter/"1 50" 3` the first word is `goldCounter/"1
        // 50"`. A quote that is not closed runs to the end of the line.
        for (bool quoted = false; end < _rest.size() && (quoted || Blanks.find(_rest[end]) == std::string_view::npos);
            ++end)
            quoted ^= _rest[end] == '"';
        const std::string_view word = _rest.substr(0, end);
        _rest.remove_prefix(end);
        SkipBlanks();
        return word;
    }

    std::string Text()
    {
        const std::string_view word = Word();
        // Needs two characters, so that a lone quote is not taken for both the opening and the
        // closing one.
        const bool quoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
        return std::string(quoted ? word.substr(1, word.size() - 2) : word);
    }

    double Number()
    {
        const std::string_view word = Word();
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be a number, so "5s" is refused. The bound also refuses infinity and
        // NaN, which from_chars accepts, and keeps the conversions to int in `erase` and `monkey`
        // within range.
        Require(error == std::errc() && end == word.data() + word.size() && std::abs(value) < 1e9, word,
            "is not a usable number");
        return value;
    }

    // Leaves nothing behind, so RunLine finds no surplus arguments. Quotes and inner blanks are
    // kept, as JSON needs them.
    std::string_view Rest() { return std::exchange(_rest, {}); }

private:
    // With nothing but blanks left the search gives npos, which the minimum turns into the full
    // length.
    void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size())); }

    std::string_view _rest;
};

Script::Script(PlayedGame& game) : _game(game), _hand(game)
{
    AddHandCommands();
    AddCheckCommands();
    AddMachineCommands();
    AddReportCommands();
    AddRecordCommands();
    // Paths are relative to the folder of the script that holds the line; an absolute path
    // replaces that folder.
    _commands["include"] = [this](Arguments& line) { RunFile(fs::path(_folder) / line.Text()); };
    // Nothing sets this back, so it holds for the rest of the run, including the script that
    // included this one.
    _commands["allow-errors"] = [this](Arguments&) { _allowErrors = true; };
}

void Script::AddHandCommands()
{
    _commands["tap"] = [this](Arguments& line) { _hand.Tap(line.Word()); };
    _commands["hold"] = [this](Arguments& line) {
        // The target is read in a statement of its own, because C++ does not fix the order in
        // which the arguments of a call are evaluated. `drag` and `scroll` do the same.
        const auto target = line.Word();
        _hand.Hold(target, line.Number());
    };
    _commands["drag"] = [this](Arguments& line) {
        const auto from = line.Word();
        _hand.Drag(from, line.Word());
    };
    _commands["scroll"] = [this](Arguments& line) {
        const auto target = line.Word();
        _hand.Scroll(target, float(line.Number()));
    };
    _commands["type"] = [this](Arguments& line) { _hand.Type(line.Text()); };
    _commands["erase"] = [this](Arguments& line) {
        // End comes first so that the backspaces remove from the end of the text, wherever the
        // cursor was.
        _hand.Press(Platform::Key::End);
        for (int count = int(line.Number()); count > 0; --count)
            _hand.Press(Platform::Key::Backspace);
    };
    _commands["back"] = [this](Arguments&) { _hand.Press(Platform::Key::Back); };
    _commands["monkey"] = [this](Arguments& line) { _hand.Monkey(int(line.Number())); };
}

void Script::AddCheckCommands()
{
    const auto await = [this](Arguments& line, bool visible) {
        const auto target = line.Word();
        const double seconds = line.IsEmpty() ? DefaultPatience : line.Number();
        // One comparison serves both commands: `until` stops once the list is not empty, `gone`
        // once it is empty.
        Require(_game.StepUntil([&] { return FindVisible(target).empty() != visible; }, seconds), target,
            visible ? "did not appear" : "did not go away");
    };
    _commands["wait"] = [this](Arguments& line) { _game.Pass(line.Number()); };
    // `await` is captured by value, as the local lambda ends with this method while the commands
    // live on.
    _commands["until"] = [await](Arguments& line) { await(line, true); };
    _commands["gone"] = [await](Arguments& line) { await(line, false); };
    // Unlike `until`, this judges the scene as it stands, without a step.
    _commands["expect"] = [](Arguments& line) {
        const auto target = line.Word();
        Require(!FindVisible(target).empty(), target, "is not on the screen");
    };
    _commands["absent"] = [](Arguments& line) {
        const auto target = line.Word();
        Require(FindVisible(target).empty(), target, "is on the screen");
    };
}

void Script::AddMachineCommands()
{
    _commands["background"] = [this](Arguments&) { SendEvent(Kind::Pause); };
    _commands["resume"] = [this](Arguments&) { SendEvent(Kind::Resume); };
    _commands["restart"] = [this](Arguments&) {
        _game.Quit();
        _game.Start();
    };
    _commands["skip"] = [this](Arguments& line) {
        RequireVirtualMachine();
        // Time cannot run backwards on the device, so a jump back is seen only at the next synchronisation.
        const double seconds = line.Number();
        // The two clock calls take different units: `skip 1.5` advances by 1500000, while `skip
        // -2` jumps by -2000. The step afterwards lets the game run once at the new time.
        if (seconds >= 0)
            _game.platform.clock.Advance(std::int64_t(seconds * 1e6));
        else
            _game.platform.clock.JumpWallClock(std::int64_t(seconds * 1e3));
        _game.Step();
    };
    for (const bool online : {true, false}) {
        _commands[online ? "online" : "offline"] = [this, online](Arguments&) {
            RequireVirtualMachine();
            _game.platform.http.SetReachable(online);
        };
    }
}

void Script::AddReportCommands()
{
    _commands["tree"] = [](Arguments&) { std::cout << DescribeTree() << std::flush; };
    _commands["shot"] = [this](Arguments& line) {
        const fs::path path = fs::absolute(fs::path(shotsFolder) / line.Text());
        fs::create_directories(path.parent_path());
        _game.platform.display.SaveScreenshot(_game.GetRuntime().Draw(), path);
    };
    _commands["snap"] = [this](Arguments& line) { Snap(line.IsEmpty() ? "" : line.Text()); };
    _commands["open"] = [](Arguments& line) {
        const auto className = line.Word();
        OpenPopUp(className, line.Rest());
    };
    _commands["covered"] = [this](Arguments&) { RequireCovered(); };
}

void Script::AddRecordCommands()
{
    _commands["player"] = [](Arguments&) { std::cout << PlayerService().Player->ToString() << '\n' << std::flush; };
    _commands["set"] = [](Arguments& line) {
        const auto pointer = line.Word();
        Require(!line.IsEmpty(), "set", "lacks a value");
        const auto value = line.Rest();
        KGPlayerService& service = PlayerService();
        Json record = service.Player->ToJson();
        // A value that does not parse as JSON is stored as a string: `5` becomes a number, while
        // `Bob` and `"5"` become strings.
        record.SetPointer(pointer, Json::TryParse(value).value_or(value));

        // Strictly, so that a misspelt name fails the script.
        service.Player->Read(record, Strict);
        service.InvokeAllPlayerData();
    };
    _commands["use"] = [](Arguments& line) {
        const auto type = ReadJson<Items::ItemType>(Json(line.Word()));
        auto item = Items::ItemState::CreateItem(type, line.Number());
        if (!line.IsEmpty())
            item.AddMetadata({{"id", line.Text()}});
        // Checked after the id is attached, so that the answer is about the finished item.
        Require(item.ItCanBeUse(), NameOf(type), "cannot be used");
        item.Use();
    };
}

void Script::RunFile(const std::string& path)
{
    const bool piped = path == "-";
    std::ifstream file(piped ? "" : path);
    // A directory is refused by name, since on some systems a file stream opens one without an
    // error.
    Require(piped || (file && !fs::is_directory(path)), path, "cannot be read");
    std::ostringstream text;
    text << (piped ? std::cin.rdbuf() : file.rdbuf());
    // For piped input the parent path is empty, so `include` then looks in the working directory.
    Run(text.str(), path, fs::path(path).parent_path());
}

void Script::Run(std::string_view text, const std::string& name, const std::string& folder)
{
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its newline, hence the minimum: for "tap a\nback" 6 characters go
        // first, then 4 and not 5.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        try {
            // Set again for each line, because an `include` in the line before has left the
            // included script's folder here.
            _folder = folder;
            RunLine(line);
        } catch (const LineFailure&) {
            throw;
        } catch (const std::exception& failure) {
            throw LineFailure(fmt::format("{}:{}: {}\n  {}\n  On the screen: {}", name, number, line, failure.what(),
                DescribeTexts()));
        }
    }
}

void Script::RunLine(std::string_view text)
{
    // Must outlive the command, whose arguments are views into it. Expanding comes before
    // splitting, so a variable can supply several words or the command itself.
    const std::string line = Expand(text);
    Arguments arguments(line);
    const std::string_view word = arguments.IsEmpty() ? "#" : arguments.Word();
    if (word.starts_with('#'))
        return;
    const auto command = _commands.find(word);
    Require(command != _commands.end(), word, "is not a command");
    command->second(arguments);
    // Only the handler knows how many words it wants, so a surplus shows up after the command has
    // run.
    Require(arguments.IsEmpty(), word, "has too many arguments");
    CheckForFailures();
}

std::string Script::Expand(std::string_view line) const
{
    std::string expanded;
    // Values are appended without another search, so a `${` inside a value stays as it is. In
    // `x${n}y` with n set to 5, start is 1 and end is 4, the name is one character long, and the
    // result is `x5y`.
    for (std::size_t start; (start = line.find("${")) != std::string_view::npos;) {
        const std::size_t end = line.find('}', start);
        Require(end != std::string_view::npos, line.substr(start), "does not close its name");
        const std::string_view name = line.substr(start + 2, end - start - 2);
        const auto variable = variables.find(name);
        Require(variable != variables.end(), name, "is not defined");
        expanded.append(line.substr(0, start)).append(variable->second);
        line.remove_prefix(end + 1);
    }
    return expanded.append(line);
}

// A screenshot named after what is in front: the pop-up if one shows, the screen otherwise.
void Script::Snap(std::string_view state)
{
    // The name is built as front, state, look: with the state `long` and the look `dark`, a pop-up
    // named NoticePopUp gives `NoticePopUp-long-dark.png`.
    const auto& popUps = RunningService<PopUpService>();
    std::string name = popUps.IsActivePopUp() ? std::string(popUps.CurrentName())
                                              : NameOf(RunningService<ScreenService>().currentScreen);
    if (!state.empty())
        name.append("-").append(state);
    if (const auto look = variables.find("look"); look != variables.end() && !look->second.empty())
        name.append("-").append(look->second);
    RunLine(fmt::format("shot {}.png", name));
}

// Every screen and pop-up that the game registers has its plain snap in the shots folder.
void Script::RequireCovered() const
{
    std::vector<std::string> names;
    for (const ScreenID id : RunningService<ScreenService>().Screens())
        names.push_back(NameOf(id));
    for (std::string& name : RunningService<PopUpService>().RegisteredNames())
        names.push_back(std::move(name));
    // Without this, an empty list would have nothing missing and the check would pass.
    Require(names.size() > 1, "the game", "has registered nothing yet");

    // Must match the ending that Snap adds. States are not considered, so a shot taken with a
    // state does not count for its screen. Files from earlier runs do count.
    const auto look = variables.find("look");
    const std::string suffix = look != variables.end() && !look->second.empty() ? "-" + look->second : "";
    std::string missing;
    for (const std::string& name : names)
        if (!fs::exists(fs::path(shotsFolder) / (name + suffix + ".png")))
            missing.append(missing.empty() ? "" : ", ").append(name + suffix);
    Require(missing.empty(), "no shot shows", missing);
}

void Script::Finish()
{
    // Quitting comes first so that failures during the shutdown are reported as well; PlayedGame
    // keeps them after the runtime is gone.
    _game.Quit();
    CheckForFailures();
}

void Script::CheckForFailures()
{
    // The failures are taken even when they are allowed, so they do not pile up. Only the first
    // one is named.
    const auto failures = _game.TakeFailures();
    if (!failures.empty() && !_allowErrors)
        throw std::runtime_error("the game caught a failure: " + failures.front());
}

void Script::SendEvent(Kind kind)
{
    // The step lets the game run with the event before the next command.
    _game.platform.display.Push({.kind = kind});
    _game.Step();
}

void Script::RequireVirtualMachine() const
{
    // With a real server the game runs on another clock and HTTP client, so changes to the
    // platform's own would not reach it.
    Require(!_game.IsInRealTime(), "this command", "does not work with --server");
}

} // namespace Playtest
