#pragma once

#include "base/Enum.h"
#include "base/OrderedIndex.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Base {

// The map for game data: it walks its entries in the order in which they were added, and saves them in that order.
//
//     for (auto& [id, state] : eggs) ...
//     if (EggState* egg = eggs.Find(id)) ...
//
// An entry never moves, so a reference to it holds until that entry is erased. Changing the map during a walk cannot
// crash the walk, though erasing makes it skip an entry: use EraseIf. Keys are strings, integers, enumerations or
// anything with a std::hash.
template <class Key, class Value>
class OrderedMap {
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;
    struct Node;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = OrderedIndex::Iterator<Node, value_type>;
    using const_iterator = OrderedIndex::Iterator<Node, const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { SetAll(entries); }
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // Null for an absent key.
    Value* Find(KeyView key) { return ValueOf(FindNode(key)); }
    const Value* Find(KeyView key) const { return ValueOf(FindNode(key)); }
    bool Contains(KeyView key) const { return FindNode(key) != nullptr; }

    // Throws std::out_of_range, naming the key.
    Value& At(KeyView key) { return Checked(key); }
    const Value& At(KeyView key) const { return Checked(key); }

    Value GetOr(KeyView key, Value fallback = Value()) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Adds a default value for an absent key.
    Value& operator[](KeyView key)
    {
        Value* value = Find(key);
        return value ? *value : Append(key, Value());
    }

    // Adds or replaces. A key that is present keeps its place.
    Value& Set(KeyView key, Value value)
    {
        Value* present = Find(key);
        return present ? *present = std::move(value) : Append(key, std::move(value));
    }

    // Leaves a present entry as it is, and tells whether it added one.
    bool TryAdd(KeyView key, Value value)
    {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    bool Erase(KeyView key) { return _index.Erase(FindNode(key)); }

    // Erases the entries for which `condition(key, value)` holds.
    template <class Condition>
    void EraseIf(Condition condition)
    {
        for (const Key& key : Keys())
            if (condition(key, At(key)))
                Erase(key);
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const value_type& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const value_type& entry : *this)
            values.push_back(entry.second);
        return values;
    }

    void clear() { _index = OrderedIndex(); }
    std::size_t size() const { return _index.Size(); }
    bool empty() const { return size() == 0; }
    iterator begin() { return {&_index, 0}; }
    iterator end() { return {&_index, size()}; }
    const_iterator begin() const { return {&_index, 0}; }
    const_iterator end() const { return {&_index, size()}; }

    // The order of the entries does not count.
    bool operator==(const OrderedMap& other) const
    {
        for (const value_type& entry : *this)
            if (const Value* theirs = other.Find(entry.first); !theirs || !(entry.second == *theirs))
                return false;
        return size() == other.size();
    }

private:
    struct Node : OrderedIndex::Node {
        Node(KeyView key, Value&& value) : entry(Key(key), std::move(value)) {}
        value_type entry;
    };

    static std::size_t HashOf(KeyView key) { return std::hash<std::remove_cvref_t<KeyView>>()(key); }
    static Value* ValueOf(Node* node) { return node ? &node->entry.second : nullptr; }

    Node* FindNode(KeyView key) const
    {
        OrderedIndex::Node* node = _index.Chain(HashOf(key));
        while (node && !(static_cast<Node*>(node)->entry.first == key))
            node = node->next;
        return static_cast<Node*>(node);
    }

    Value& Checked(KeyView key) const
    {
        if (Node* node = FindNode(key))
            return node->entry.second;
        if constexpr (NamedEnum<Key>)
            OrderedIndex::FailMissing(NameOf(key));
        else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>)
            OrderedIndex::FailMissing(std::to_string(static_cast<long long>(key)));
        else if constexpr (std::is_convertible_v<Key, std::string_view>)
            OrderedIndex::FailMissing(key);
        else
            OrderedIndex::FailMissing("this key");
    }

    Value& Append(KeyView key, Value&& value)
    {
        auto* node = new Node(key, std::move(value));
        _index.Adopt(node, HashOf(node->entry.first));
        return node->entry.second;
    }

    template <class Entries>
    void SetAll(const Entries& entries)
    {
        for (const value_type& entry : entries)
            Set(entry.first, entry.second);
    }

    OrderedIndex _index;
};

} // namespace Base
