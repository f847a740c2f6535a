#pragma once

#include "engine/tweens/Tween.h"
#include "items/ItemType.h"
#include "ui/View.h"
#include "ui/counters/TextID.h"

namespace KGInfrastructure {

// Makes the Text that carries it follow one of the player's values. The first value is written at once, and later
// changes are counted up or down.
//
//     kit::Number().WithComponent<RichTextWrapper>(TextID::PlayerGold)
class RichTextWrapper : public Component {
public:
    // `digits` limits the decimals of an abbreviated amount.
    explicit RichTextWrapper(TextID id, int digits = -1) : _id(id), _digits(digits) {}

    // A reward's animation adds a key of its own before the reward is granted, and the change that follows is then
    // held back. Removing the key lets the text count up over `duration` seconds while `target` pulses. Every key that
    // is added must be removed.
    static void AddSilentSource(Items::ItemType item, int key);
    static void RemoveSilentSource(Items::ItemType item, int key, float duration, Node* target);

    // The rewards that such a text waits for, or Unknown.
    static Items::ItemType ItemTypeOf(TextID id);

private:
    void Awake() override;

    template <class TSignal, class Partition, class Value>
    void Follow(Value (Partition::*current)() const);

    void UpdateText(const std::string& value);
    void UpdateText(double value);
    Task<> UpdateTextAsync(double value);
    Tween CountUp(double value, float seconds);
    void Write(double number);

    TextID _id;
    int _digits;
    bool _firstInitialize = true;
    double _lastDoubleValue = 0;
    Tween _tweenRef;

    // Updates are numbered as they come, so that one that has had to wait can tell when it is out of date.
    std::int64_t _newestUpdate = 0;
    std::int64_t _shownUpdate = 0;
};

} // namespace KGInfrastructure
