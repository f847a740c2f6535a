/*
 * Pops a text by moving its scale and colour to a peak and back, frame by frame. A shared list
 * keeps each running pop with the text's own look. Blink calls Undo before it reads that look, so
 * that it never saves a half-popped one, and again when the pop is over.
 */
#include "ui/animation/KGBlinkingAnimation.h"

#include "engine/Runtime.h"
#include "engine/core/Shared.h"
#include "engine/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace KGInfrastructure::KGBlinkingAnimation {
namespace {

struct KGBlinkingData {
    // 0 is the text's own look, and 1 the height of the pop.
    void Show(float amount, Color popColor, float popScale) const
    {
        text->SetScale(Lerp(OriginalScale, OriginalScale * popScale, amount));
        text->SetColor(Lerp(OriginalColor, popColor, amount));
    }

    Ref<Text> text;
    Color OriginalColor;
    Vec2 OriginalScale;
    CancellationSource TokenSource;
};

using Pop = std::shared_ptr<KGBlinkingData>;

struct BlinkingTokens {
    std::vector<Pop> pops;
};

void Undo(const Ref<Text>& text)
{
    auto& pops = Shared<BlinkingTokens>().pops;
    // A cancelled pop never reaches its closing Undo, so entries whose text is gone are dropped
    // here.
    std::erase_if(pops, [](const Pop& pop) { return !pop->text; });
    const auto found = std::ranges::find(pops, text, &KGBlinkingData::text);
    if (found == pops.end())
        return;
    // This copy keeps the saved look alive once the list entry is erased.
    const Pop pop = *found;
    pops.erase(found);
    text->SetScale(pop->OriginalScale);
    text->SetColor(pop->OriginalColor);
    pop->TokenSource.Cancel();
}

} // namespace

Task<> Blink(Ref<Text> text, Color popColor, float duration, float popScale)
{
    if (!text)
        co_return;
    Undo(text);
    const auto pop = std::make_shared<KGBlinkingData>(KGBlinkingData{text, text->GetColor(), text->Scale(), {}});
    Shared<BlinkingTokens>().pops.push_back(pop);

    const auto token = CancellationToken::Either(pop->TokenSource.Token(), text->Lifetime());
    for (float time = DeltaTime(); time < duration; time += DeltaTime()) {
        // Rises and falls in a straight line: with a duration of 0.4, time 0.1 gives 0.5, 0.2
        // gives 1 and 0.3 gives 0.5.
        pop->Show(1 - std::abs(2 * time / duration - 1), popColor, popScale);
        co_await NextFrame(token);
    }
    Undo(text);
}

void ResetAll()
{
    // Loops over a copy, so the list may change during a cancel.
    for (const Pop& pop : std::vector(Shared<BlinkingTokens>().pops))
        pop->TokenSource.Cancel();
}

} // namespace KGInfrastructure::KGBlinkingAnimation
