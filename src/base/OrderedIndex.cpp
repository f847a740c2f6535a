/*
 * Holds each node twice: in a vector that owns it and keeps the order, and in a hash chain for
 * quick lookup. Adopting and erasing must change both. Different hashes can share a chain, so the
 * caller compares keys.
 */
#include "base/OrderedIndex.h"

#include <stdexcept>
#include <string>

namespace Base {

OrderedIndex::OrderedIndex() = default;
OrderedIndex::OrderedIndex(OrderedIndex&& other) noexcept = default;

OrderedIndex& OrderedIndex::operator=(OrderedIndex&& other) noexcept
{
    // The old nodes end up in `taken`, whose destructor frees them. Self-assignment keeps the
    // nodes.
    OrderedIndex taken(std::move(other));
    _order.swap(taken._order);
    _chains.swap(taken._chains);
    return *this;
}

OrderedIndex::~OrderedIndex()
{
    for (const Node* node : _order)
        delete node;
}

std::size_t OrderedIndex::Size() const
{
    return _order.size();
}

OrderedIndex::Node* OrderedIndex::At(std::size_t position) const
{
    return _order.at(position);
}

OrderedIndex::Node* OrderedIndex::Chain(std::size_t hash) const
{
    return _chains.empty() ? nullptr : _chains[hash % _chains.size()];
}

void OrderedIndex::Adopt(Node* node, std::size_t hash)
{
    // Chain counts run 0, 7, 21, 49. The new node joins the order only after relinking, or it
    // would be linked twice.
    if (_order.size() == _chains.size()) {
        // An odd count, because integers are their own hashes and ids often step by a round number.
        _chains.assign(_chains.size() * 2 + 7, nullptr);
        for (Node* present : _order)
            Link(present);
    }
    node->hash = hash;
    _order.push_back(node);
    Link(node);
}

bool OrderedIndex::Erase(Node* node)
{
    if (!node)
        return false;
    // The node must belong to this index, or the walk would run off its chain.
    Node** link = &_chains[node->hash % _chains.size()];
    while (*link != node)
        link = &(*link)->next;
    *link = node->next;
    std::erase(_order, node);
    delete node;
    return true;
}

void OrderedIndex::FailMissing(std::string_view key)
{
    throw std::out_of_range("The map has no entry for " + std::string(key) + ".");
}

void OrderedIndex::Link(Node* node)
{
    Node*& first = _chains[node->hash % _chains.size()];
    node->next = first;
    first = node;
}

} // namespace Base
