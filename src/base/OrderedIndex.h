#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Base {

// The half of OrderedMap that is the same for all keys and values, and so is compiled only once: it owns the nodes,
// keeps their order and chains them by hash.
class OrderedIndex {
public:
    struct Node {
        virtual ~Node() = default;

        std::size_t hash = 0;
        Node* next = nullptr;
    };

    // A position in the order. One that the map has shrunk away from counts as the end.
    template <class TypedNode, class Entry>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::remove_const_t<Entry>;
        using pointer = Entry*;
        using reference = Entry&;

        Entry& operator*() const { return static_cast<TypedNode*>(index->At(position))->entry; }
        Entry* operator->() const { return &**this; }
        Iterator operator++(int) { return {index, position++}; }
        Iterator& operator++()
        {
            ++position;
            return *this;
        }
        bool operator==(const Iterator& other) const
        {
            return position == other.position || (position >= index->Size() && other.position >= index->Size());
        }

        const OrderedIndex* index = nullptr;
        std::size_t position = 0;
    };

    OrderedIndex();
    OrderedIndex(OrderedIndex&& other) noexcept;
    OrderedIndex& operator=(OrderedIndex&& other) noexcept;
    ~OrderedIndex();

    std::size_t Size() const;
    Node* At(std::size_t position) const;

    // The first of the nodes that may have this hash; `next` leads to the others.
    Node* Chain(std::size_t hash) const;

    void Adopt(Node* node, std::size_t hash);

    // Frees the node. False for null.
    bool Erase(Node* node);

    [[noreturn]] static void FailMissing(std::string_view key);

private:
    void Link(Node* node);

    std::vector<Node*> _order;
    std::vector<Node*> _chains;
};

} // namespace Base
