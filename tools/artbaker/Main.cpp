/*
 * Parses the command line, composes the pictures from the source folder and passes them to either
 * the contact sheet or the baker. Composing comes first for both subcommands, so a recipe that
 * fails there stops the run before any picture is written.
 */
#include "artbaker/ContactSheet.h"
#include "artbaker/Oven.h"
#include "platform/options/CommandLine.h"

#include <fmt/core.h>

int main(int argc, char** argv)
{
    std::string sources;
    std::string output;
    ArtBaker::ContactSheet sheet;

    Platform::CommandLine line("Turns the game's SVG parts and recipes into pictures. See docs/art.md.");
    line.Add("sources", sources, "The folder with parts, palettes and recipes").Required();
    line.RequireSubcommand();
    Platform::CommandLine& bake = line.Subcommand("bake", "Bring a folder of PNG files up to date");
    bake.Add("folder", output).Required();
    Platform::CommandLine& contact = line.Subcommand("sheet", "Write a labelled contact sheet");
    // Shares its variable with bake, where the text names a folder and not a file.
    contact.Add("png", output).Required();
    contact.Add("--prefix", sheet.prefixes, "Only names, or folder/names, that start with one of these");
    contact.Add("--table", sheet.table, "Only the pictures of this recipe file");
    contact.Add("--cell", sheet.cellPixels, "Pixels for each picture").Within(16, 2048);
    contact.Add("--columns", sheet.columns).Within(1, 100);
    contact.Add("--background", sheet.background, "A colour such as #FFF6E0");
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;

    try {
        const auto pictures = ArtBaker::Studio(sources).ComposeAll();
        // Bake returns how many pictures it drew; zero makes the condition false, so a run with
        // nothing to do prints nothing.
        if (contact.Given())
            sheet.Write(pictures, output);
        else if (const size_t baked = ArtBaker::Bake(pictures, output))
            fmt::print("Baked {} of {} pictures.\n", baked, pictures.size());
        return 0;
    } catch (const std::exception& error) {
        // ArtError and the standard library's file errors both derive from std::exception and end
        // here.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
