/*
 * Turns style sheets into lists of rules, one list for each palette, and gives them out again
 * under a class of the caller's choice. Add blanks the comments, cuts the text at its braces and
 * passes each selector to AddRule, which files the rule under its palette. Rules only puts the
 * scope in front, so one palette can colour many parts of a document without touching the others.
 */
#include "artbaker/Palettes.h"

#include "artbaker/Sources.h"

#include <fmt/core.h>

#include <algorithm>

namespace ArtBaker {
namespace {

/// Line breaks stay, so that errors still name the right line.
void BlankComments(std::string& css)
{
    // An unclosed comment blanks the rest of the sheet. The search can resume at the same place,
    // since the opener there is now spaces.
    for (size_t start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
        const size_t close = css.find("*/", start + 2);
        const auto end = close == css.npos ? css.end() : css.begin() + close + 2;
        std::replace_if(css.begin() + start, end, [](char c) { return c != '\n'; }, ' ');
    }
}

} // namespace

void Palettes::Add(std::string css, const std::string& fileName)
{
    BlankComments(css);
    constexpr const char* Blanks = " \t\r\n";
    for (size_t start = css.find_first_not_of(Blanks); start != css.npos;) {
        const size_t open = css.find('{', start);
        const size_t close = css.find('}', start);
        try {
            // Also catches a missing opening brace, as npos is larger than any position of the
            // closing one.
            if (close == css.npos || close < open)
                throw ArtError("a rule reads .palette .class { fill: #FFC933; }");
            for (const std::string& selector : Split(css.substr(start, open - start), ","))
                AddRule(selector, css.substr(open + 1, close - open - 1), fileName);
        } catch (const ArtError& error) {
            // The line is the one where the rule starts, even if the fault lies further down in
            // its body.
            const auto line = 1 + std::count(css.begin(), css.begin() + start, '\n');
            throw ArtError(fmt::format("{}:{}", fileName, line), error.what());
        }
        start = css.find_first_not_of(Blanks, close + 1);
    }
}

void Palettes::AddRule(const std::string& selector, const std::string& body, const std::string& fileName)
{
    const auto classes = Split(selector);
    if (classes.size() != 2 || !classes[0].starts_with('.'))
        throw ArtError("a selector reads .palette .class");
    // The first rule of a palette creates it and ties it to this file; a rule from another file
    // then fails below.
    Palette& palette = _palettes.try_emplace(classes[0].substr(1), Palette{fileName}).first->second;
    if (palette.fileName != fileName)
        throw ArtError(fmt::format("{} is already a palette of {}", classes[0], palette.fileName));

    palette.rules.push_back(fmt::format("{}{{{}}}", classes[1], body));
    // The rule ".base{fill:#FFC933}" adds ".base-line{stroke:#FFC933}". A fill whose value has
    // several words adds nothing.
    for (const std::string& declaration : Split(body, ";")) {
        const auto words = Split(declaration, ": \t\r\n");
        if (words.size() == 2 && words[0] == "fill")
            palette.rules.push_back(fmt::format("{}-line{{stroke:{}}}", classes[1], words[1]));
    }
}

std::string Palettes::Rules(const std::string& palette, const std::string& scope) const
{
    const auto found = _palettes.find(palette);
    if (found == _palettes.end())
        throw ArtError(fmt::format("no palette '{}'", palette));
    // The rules keep their order from the sheet, since a later CSS rule wins over an earlier one
    // of equal weight. The rule ".base{...}" with scope "part1-" becomes ".part1- .base{...}".
    std::string css;
    for (const std::string& rule : found->second.rules)
        css += fmt::format(".{} {}\n", scope, rule);
    return css;
}

} // namespace ArtBaker
