/*
 * Answers what is on the screen and which nodes a script's target means. VisibleNodes walks the
 * current runtime's scene, and the searches and descriptions all start from its list. FindVisible
 * parses the target into names, a text and an ordinal, then filters that list. IsReachable and
 * IsTappable instead ask the engine's input code what a touch would meet. Results hold plain
 * pointers into the scene and own nothing, so callers should search again after the game has
 * stepped.
 */
#include "playtest/Sight.h"

#include "engine/Runtime.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneWalk.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

#include <charconv>
#include <fmt/core.h>
#include <optional>

namespace Playtest {

using namespace Engine;

namespace {

// The views point into the source string, which must outlive them. Names run from the outermost
// inwards, and an ordinal of 0 means that none was given.
struct Target {
    std::vector<std::string_view> names;
    std::optional<std::string_view> text;
    std::size_t ordinal = 0;
};

Target ParseTarget(std::string_view source)
{
    Target target;
    const std::size_t hash = source.rfind('#');
    // A target that ends in a quote has its `#` inside the text: `"Level #3"` is all text, while
    // `"Level #3"#2` asks for the second match.
    if (hash != std::string_view::npos && !source.ends_with('"')) {
        std::from_chars(source.data() + hash + 1, source.data() + source.size(), target.ordinal);
        source = source.substr(0, hash);
    }
    if (const std::size_t quote = source.find('"'); quote != std::string_view::npos && source.size() > quote + 1) {
        // Drops both quotes: in `goldCounter/"150"` the quote is at 12 of 17 characters, so 3
        // remain. The slash before it leaves no empty name, as the loop below stops at the end of
        // the source.
        target.text = source.substr(quote + 1, source.size() - quote - 2);
        source = source.substr(0, quote);
    }
    while (!source.empty()) {
        const std::size_t slash = std::min(source.find('/'), source.size());
        target.names.push_back(source.substr(0, slash));
        source.remove_prefix(std::min(slash + 1, source.size()));
    }
    return target;
}

// Whether the names occur, in order, on the way down to the node.
bool LiesOnPath(const Node* node, const std::vector<std::string_view>& names)
{
    // Goes from the node up and matches the names from last to first, one per node at most. Nodes
    // in between may have other names, so `A/B` fits A, X, B. With no names it holds at once.
    auto name = names.rbegin();
    for (; node && name != names.rend(); node = node->Parent())
        name += node->Name() == *name ? 1 : 0;
    return name == names.rend();
}

std::optional<std::string> TextOf(const Node& node)
{
    const auto* text = dynamic_cast<const Text*>(&node);
    return text ? std::optional(text->PlainText()) : std::nullopt;
}

bool IsAnonymous(const Node& node)
{
    return node.Name() == "Node" || node.Name() == "Box" || node.Name() == "Image";
}

std::string ShortPath(const Node& node)
{
    std::string path = node.Name();
    // Stops below the root, whose name is left out. The result can serve as a target, because
    // LiesOnPath allows for the ancestors skipped here.
    for (const Node* above = node.Parent(); above && above->Parent(); above = above->Parent())
        if (!IsAnonymous(*above))
            path.insert(0, above->Name() + '/');
    return path;
}

} // namespace

std::vector<SeenNode> VisibleNodes()
{
    std::vector<SeenNode> seen;
    SceneWalk().Run(Runtime::Current().Root(), [&](Node& node, const SceneState& state) {
        if (state.alpha <= 0.01f)
            return;
        const Base::Vec2 size = node.Size();
        // Clipping cuts the rectangle to the part that shows. A node that is clipped away entirely
        // ends up empty and is not listed.
        const Base::Rect rect = state.transform.Bounds({0, 0, size.x, size.y}).Intersection(state.clip);
        if (!rect.IsEmpty())
            seen.push_back({&node, rect});
    });
    return seen;
}

std::vector<SeenNode> FindVisible(std::string_view source)
{
    const Target target = ParseTarget(source);
    std::vector<SeenNode> whole;
    std::vector<SeenNode> partial;
    for (const SeenNode& seen : VisibleNodes()) {
        if (!target.text) {
            // Without a text, the node itself must bear the last name; otherwise everything below
            // it would match too.
            if (!target.names.empty() && seen.node->Name() == target.names.back() &&
                LiesOnPath(seen.node, target.names))
                whole.push_back(seen);
        } else if (const auto text = TextOf(*seen.node); text && LiesOnPath(seen.node, target.names)) {
            // Exact matches are kept apart because they win: if "Battle" is visible, "Battle now"
            // is not returned for it.
            if (text->find(*target.text) != std::string::npos)
                (*text == *target.text ? whole : partial).push_back(seen);
        }
    }
    // "5" must not be satisfied by "150": only words may match in part.
    const bool hasLetters =
        target.text && std::ranges::count_if(*target.text, [](unsigned char c) { return std::isalpha(c); }) > 1;
    auto& found = whole.empty() && hasLetters ? partial : whole;
    if (target.ordinal == 0)
        return found;
    // Ordinals count from 1, and one beyond the last match finds nothing.
    return target.ordinal <= found.size() ? std::vector{found[target.ordinal - 1]} : std::vector<SeenNode>();
}

bool IsReachable(const SeenNode& seen)
{
    Node* hit = Input::HitTest(seen.rect.Center());
    // Either may contain the other: a touch on a button may hit the label inside it, and a touch
    // on a label may hit the button around it.
    return hit && (hit->IsWithin(*seen.node) || seen.node->IsWithin(*hit));
}

bool IsTappable(const SeenNode& seen)
{
    const auto* button = dynamic_cast<const Button*>(seen.node);
    // The node must take the gesture itself. A label whose button takes it is not tappable, but
    // the button is.
    const bool listens = Input::Receiver(seen.node, Gesture::Press) == seen.node ||
        Input::Receiver(seen.node, Gesture::Drag) == seen.node;
    return listens && (!button || button->IsInteractable()) && IsReachable(seen);
}

std::string DescribeTree()
{
    std::string lines;
    for (const SeenNode& seen : VisibleNodes()) {
        const bool tappable = IsTappable(seen);
        // Unnamed nodes are left out unless they can be tapped, which keeps the tree short without
        // hiding anything to touch.
        if (!seen.node->Parent() || (IsAnonymous(*seen.node) && !tappable))
            continue;
        lines += fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", ShortPath(*seen.node), seen.rect.x, seen.rect.y,
            seen.rect.width, seen.rect.height);
        if (auto* text = dynamic_cast<Text*>(seen.node))
            lines += fmt::format(" \"{}\"{}", text->PlainText(), text->IsCutShort() ? " (cut short)" : "");
        lines += tappable ? " (tappable)\n" : "\n";
    }
    return lines;
}

std::string DescribeTexts()
{
    std::string texts;
    for (const SeenNode& seen : VisibleNodes())
        if (const auto text = TextOf(*seen.node); text && !text->empty())
            texts += fmt::format("{}\"{}\"", texts.empty() ? "" : " ", *text);
    return texts;
}

} // namespace Playtest
