/*
 * Cuts a drawing out of SVG text by plain string search and makes it fit to stand beside others in
 * one document. The constructor strips comments, finds the root element, takes size and inherited
 * attributes from it, and then collects the content with all that it refers to. The helpers mostly
 * return views into the text they are given, so that text must stay unchanged while a view is in
 * use. Markup works on a copy, so one part can be drawn many times under different id prefixes.
 */
#include "artbaker/Part.h"

#include "artbaker/Sources.h"

#include <fmt/core.h>

#include <array>

namespace ArtBaker {
namespace {

constexpr auto NotFound = std::string_view::npos;
// The first opener also matches inside xlink:href. Markup uses the same list, so the references
// that are resolved are also the ones that get a prefix.
constexpr std::array<std::string_view, 2> ReferenceOpeners{"href=\"#", "url(#"};
// The root tag itself is dropped, so these are copied to the group that replaces it.
constexpr std::array InheritedAttributes{"fill", "fill-rule", "stroke", "stroke-width", "stroke-linejoin",
    "stroke-linecap"};

void RemoveComments(std::string& svg)
{
    for (size_t start = svg.find("<!--"); start != NotFound; start = svg.find("<!--", start)) {
        const size_t end = svg.find("-->", start);
        svg.erase(start, end == NotFound ? end : end + 3 - start);
    }
}

/// Finds `start` where an attribute's name can begin, so that "width" is not found in "stroke-width".
size_t FindAttribute(std::string_view text, std::string_view start)
{
    // The search starts at 1 because the loop looks at the character before each match.
    size_t at = text.find(start, 1);
    while (at != NotFound && !std::isspace(static_cast<unsigned char>(text[at - 1])))
        at = text.find(start, at + 1);
    return at;
}

/// The value of an attribute of the element's opening tag, as a view into it. Empty when there is none.
std::string_view Attribute(std::string_view element, std::string_view name)
{
    const std::string_view tag = element.substr(0, element.find('>'));
    const size_t at = FindAttribute(tag, fmt::format("{}=\"", name));
    if (at == NotFound)
        return {};
    const std::string_view rest = tag.substr(at + name.size() + 2);
    return rest.substr(0, rest.find('"'));
}

// Counts the tags from `start` on until the depth is back at zero. For <g><path/></g> it runs 1,
// 1, 0 and returns the whole text; a self-closing element returns after its first tag. A `start`
// of npos finds no tag and throws. Comments must be gone by now, as tags inside them would be
// counted.
std::string_view ElementAt(std::string_view svg, size_t start)
{
    int depth = 0;
    for (size_t open = start, close; (close = svg.find('>', open)) != NotFound; open = svg.find('<', close)) {
        if (svg[open + 1] == '/')
            --depth;
        else if (svg[close - 1] != '/')
            ++depth;
        if (depth == 0)
            return svg.substr(start, close + 1 - start);
    }
    throw ArtError("an element is missing or never closed");
}

size_t FindId(std::string_view svg, std::string_view id)
{
    return FindAttribute(svg, fmt::format("id=\"{}\"", id));
}

std::string_view ElementWithId(std::string_view svg, std::string_view id)
{
    const size_t at = FindId(svg, id);
    if (at == NotFound)
        throw ArtError(fmt::format("nothing has the id '{}'", id));
    // The match lies inside the opening tag, so the element begins at the last < before it.
    return ElementAt(svg, svg.rfind('<', at));
}

// Returns the first id that the content refers to but does not define, or nothing when the content
// is complete.
std::optional<std::string> FirstLooseReference(std::string_view content)
{
    for (const std::string_view opener : ReferenceOpeners) {
        for (size_t at = content.find(opener); at != NotFound; at = content.find(opener, at)) {
            at += opener.size();
            const std::string_view id = content.substr(at, content.find_first_of("\")", at) - at);
            if (FindId(content, id) == NotFound)
                return std::string(id);
        }
    }
    return std::nullopt;
}

std::string CutGroup(std::string_view sheet, std::string_view id)
{
    std::string group(ElementWithId(sheet, id));
    // The view points into `group` itself, so the difference of the two pointers is the position
    // to replace. It is no longer valid after the replacement.
    if (const std::string_view placement = Attribute(group, "transform"); !placement.empty())
        group.replace(placement.data() - group.data(), placement.size(), "translate(0)");
    return group;
}

Pair SizeOf(std::string_view root, bool isSheet)
{
    // ParseNumber accepts no units: a width of "128" passes, "128px" throws.
    if (const auto cell = Split(Attribute(root, "data-cell")); isSheet && cell.size() == 2)
        return {ParseNumber(cell[0]), ParseNumber(cell[1])};
    if (Attribute(root, "width").empty() || Attribute(root, "height").empty())
        throw ArtError("the svg element needs a width and a height");
    return {ParseNumber(Attribute(root, "width")), ParseNumber(Attribute(root, "height"))};
}

void InsertAfterEach(std::string& text, std::string_view mark, std::string_view insertion)
{
    // Resumes behind the mark, so the same one is not found again.
    for (size_t at = text.find(mark); at != NotFound; at = text.find(mark, at + mark.size()))
        text.insert(at + mark.size(), insertion);
}

} // namespace

Part::Part(std::string svg, std::string_view groupId)
{
    RemoveComments(svg);
    const std::string_view root = ElementAt(svg, svg.find("<svg"));
    _size = SizeOf(root, !groupId.empty());
    for (const char* name : InheritedAttributes) {
        if (const std::string_view value = Attribute(root, name); !value.empty())
            _rootAttributes += fmt::format(" {}=\"{}\"", name, value);
    }

    const size_t inside = root.find('>') + 1;
    _content = groupId.empty() ? std::string(root.substr(inside, root.rfind('<') - inside)) : CutGroup(root, groupId);
    // An element that is added can have references of its own, for example a gradient that builds
    // on another, so the check repeats until nothing is loose. An id that the root lacks as well
    // throws.
    while (const auto id = FirstLooseReference(_content))
        _content += fmt::format("<defs>{}</defs>", ElementWithId(root, *id));
}

std::string Part::Markup(std::string_view idPrefix, std::optional<double> outline) const
{
    std::string content = _content;
    // With the prefix "part1-", id="heart" becomes id="part1-heart". The references below must get
    // the same prefix, or they would point nowhere.
    InsertAfterEach(content, " id=\"", idPrefix);
    for (const std::string_view opener : ReferenceOpeners)
        InsertAfterEach(content, opener, idPrefix);
    // This group lies inside the one with the root's attributes, so its width is nearer to the
    // shapes and wins over the inherited one. A shape with a width of its own keeps it.
    if (outline)
        content = fmt::format("<g stroke-width=\"{}\">{}</g>", *outline, content);
    return fmt::format("<g{}>{}</g>", _rootAttributes, content);
}

} // namespace ArtBaker
