#include "artbaker/ContactSheet.h"
#include "artbaker/Oven.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
{
    std::string sources;
    std::string output;
    ArtBaker::ContactSheet sheet;

    CLI::App app("Turns the game's SVG parts and recipes into pictures. See docs/art.md.");
    app.add_option("sources", sources, "The folder with parts, palettes and recipes")->required();
    app.require_subcommand(1);
    CLI::App* bake = app.add_subcommand("bake", "Bring a folder of PNG files up to date");
    bake->add_option("folder", output)->required();
    CLI::App* contact = app.add_subcommand("sheet", "Write a labelled contact sheet");
    contact->add_option("png", output)->required();
    contact->add_option("--prefix", sheet.prefixes, "Only names, or folder/names, that start with one of these");
    contact->add_option("--table", sheet.table, "Only the pictures of this recipe file");
    contact->add_option("--cell", sheet.cellPixels, "Pixels for each picture")->check(CLI::Range(16, 2048));
    contact->add_option("--columns", sheet.columns)->check(CLI::Range(1, 100));
    contact->add_option("--background", sheet.background, "A colour such as #FFF6E0");
    CLI11_PARSE(app, argc, argv);

    try {
        const auto pictures = ArtBaker::Studio(sources).ComposeAll();
        if (*contact)
            sheet.Write(pictures, output);
        else if (const size_t baked = ArtBaker::Bake(pictures, output))
            fmt::print("Baked {} of {} pictures.\n", baked, pictures.size());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
