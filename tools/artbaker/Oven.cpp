/*
 * Draws composed pictures to PNG files and skips those whose file exists and whose source hash
 * still matches the ledger of the last run. Bake drives the steps: remove stale files, sort out
 * the due pictures, draw them on several threads, then compare and list all. The ledger also keeps
 * a hash of the pixels, so that pictures skipped in this run can still be compared with new ones.
 * The index comes last, and only when no step has thrown.
 */
#include "artbaker/Oven.h"

#include "artbaker/Canvas.h"
#include "artbaker/Sources.h"

#include <fmt/core.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <set>
#include <thread>

namespace ArtBaker {
namespace {

namespace fs = std::filesystem;

/// Remembers between runs what each picture was baked from.
constexpr const char* LedgerName = "baked.tsv";

// The source hash decides whether a picture is due, the pixel hash finds twins. Both stay zero in
// the ledger until the picture has been drawn.
struct Hashes {
    size_t source = 0;
    size_t pixels = 0;
};
using Ledger = std::map<std::string, Hashes>;

// A missing file gives an empty ledger, which makes every picture due. Reading stops at the first
// row that does not parse, and the rows before it count. Keys hold no blanks, so >> reads each one
// whole.
Ledger ReadLedger(const fs::path& output)
{
    Ledger ledger;
    std::ifstream stream(output / LedgerName);
    std::string key;
    for (Hashes hashes; stream >> key >> hashes.source >> hashes.pixels;)
        ledger[key] = hashes;
    return ledger;
}

void WriteLedger(const Ledger& ledger, const fs::path& output)
{
    std::string text;
    for (const auto& [key, hashes] : ledger)
        text += fmt::format("{}\t{}\t{}\n", key, hashes.source, hashes.pixels);
    WriteFile(output / LedgerName, text);
}

fs::path FileOf(const Recipe& recipe, const fs::path& output)
{
    return output / (recipe.Key() + ".png");
}

// The canvas size needs no place of its own here, because the viewBox inside the SVG text carries
// it.
size_t SourceHash(const Picture& picture)
{
    return std::hash<std::string>()(fmt::format("{}{}", picture.recipe.pixelScale, picture.svg));
}

Hashes BakeOne(const Picture& picture, const fs::path& output)
{
    const Recipe& recipe = picture.recipe;
    try {
        // A size of 128 at scale 2 gives 256 pixels; 15 at 1.5 is 22.5 and rounds to 23.
        const int width = std::lround(recipe.size.x * recipe.pixelScale);
        const int height = std::lround(recipe.size.y * recipe.pixelScale);
        Canvas canvas(width, height);
        canvas.Draw(picture.svg, 0, 0, width, height);
        // Blank means that every byte of the pixels is zero. The test comes before saving, so a
        // blank picture leaves no new file.
        if (canvas.Pixels().find_first_not_of('\0') == std::string_view::npos)
            throw ArtError("comes out blank");
        canvas.Save(FileOf(recipe, output));
        return {SourceHash(picture), std::hash<std::string_view>()(canvas.Pixels())};
    } catch (const ArtError& error) {
        throw ArtError(recipe.place, fmt::format("{}: {}", recipe.name, error.what()));
    }
}

// The result has the order of the input. Each worker takes the next free index from the shared
// counter and writes only that slot, so the vector needs no lock.
std::vector<Hashes> BakeInParallel(const std::vector<const Picture*>& pictures, const fs::path& output)
{
    std::vector<Hashes> hashes(pictures.size());
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when it cannot tell, hence the minimum of one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < pictures.size(); index = next++)
                hashes[index] = BakeOne(*pictures[index], output);
        });
    }
    // get passes on a worker's exception. The futures of std::async wait in their destructors, and
    // they are destroyed before the counter and the hashes, so the other workers never outlive
    // what they refer to.
    for (auto& worker : workers)
        worker.get();
    return hashes;
}

/// Only files that the ledger names are removed, so a mistyped output folder loses nothing.
void RemoveStale(const Ledger& before, const std::vector<Picture>& pictures, const fs::path& output)
{
    std::set<std::string> wanted;
    for (const Picture& picture : pictures)
        wanted.insert(picture.recipe.Key());
    for (const auto& [key, hashes] : before) {
        if (!wanted.contains(key))
            fs::remove(output / (key + ".png"));
    }
}

// Needs the pixel hash of every picture, so it can run only after the baking. The folder is part
// of the lookup key: the same image may appear in two folders, but not twice in one.
void RejectTwins(const std::vector<Picture>& pictures, const Ledger& ledger)
{
    std::map<std::pair<std::string, size_t>, const Recipe*> seen;
    for (const Picture& picture : pictures) {
        const Recipe& recipe = picture.recipe;
        const auto [twin, isNew] = seen.emplace(std::pair(recipe.folder, ledger.at(recipe.Key()).pixels), &recipe);
        if (!isNew) {
            throw ArtError(recipe.place,
                fmt::format("{} looks the same as {} ({})", recipe.name, twin->second->name, twin->second->place));
        }
    }
}

void WriteIndex(const std::vector<Picture>& pictures, const fs::path& output)
{
    std::string text;
    for (const Picture& picture : pictures)
        text += fmt::format("{}\t{}\t{}\n", picture.recipe.Key(), picture.recipe.size.x, picture.recipe.size.y);
    // An unchanged index is left alone and keeps its modification time.
    const fs::path file = output / "index.tsv";
    if (!exists(file) || ReadFile(file) != text)
        WriteFile(file, text);
}

} // namespace

size_t Bake(const std::vector<Picture>& pictures, const fs::path& output)
{
    const Ledger before = ReadLedger(output);
    RemoveStale(before, pictures, output);

    Ledger ledger;
    std::vector<const Picture*> due;
    for (const Picture& picture : pictures) {
        const fs::path file = FileOf(picture.recipe, output);
        const auto known = before.find(picture.recipe.Key());
        // A picture whose file was deleted is due again, even if its source is unchanged.
        if (known != before.end() && known->second.source == SourceHash(picture) && exists(file)) {
            ledger.insert(*known);
        } else {
            create_directories(file.parent_path());
            // This empty entry is what the first WriteLedger below saves for a due picture.
            ledger[picture.recipe.Key()] = {};
            due.push_back(&picture);
        }
    }

    // Written first with the due pictures unknown, so that a run that breaks off leaves none of them looking fresh.
    WriteLedger(ledger, output);
    const std::vector<Hashes> hashes = BakeInParallel(due, output);
    for (size_t index = 0; index < due.size(); ++index)
        ledger[due[index]->recipe.Key()] = hashes[index];
    WriteLedger(ledger, output);

    RejectTwins(pictures, ledger);
    WriteIndex(pictures, output);
    return due.size();
}

} // namespace ArtBaker
