#pragma once

#include "framework/random/Draws.h"

#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

// Taking from, adding to and drawing from lists.
namespace KGInfrastructure::ListExtensions {
namespace Detail {

inline std::size_t AtMost(int amount, std::size_t size)
{
    if (amount < 0)
        throw std::out_of_range("Amount cannot be negative.");
    return std::size_t(amount) < size ? amount : size;
}

inline void RequireElements(std::size_t size)
{
    if (size == 0)
        throw std::logic_error("Cannot select from an empty list.");
}

template <class T>
std::vector<T> Cut(std::vector<T>& list, std::size_t from, std::size_t to)
{
    std::vector<T> taken(std::move_iterator(list.begin() + from), std::move_iterator(list.begin() + to));
    list.erase(list.begin() + from, list.begin() + to);
    return taken;
}

} // namespace Detail

// Both take up to `amount` elements out of the list, and return them in the list's order.
template <class T>
std::vector<T> GetFirstAndRemove(std::vector<T>& list, int amount)
{
    return Detail::Cut(list, 0, Detail::AtMost(amount, list.size()));
}

template <class T>
std::vector<T> GetLastAndRemove(std::vector<T>& list, int amount)
{
    return Detail::Cut(list, list.size() - Detail::AtMost(amount, list.size()), list.size());
}

// `addList` is taken by value, so it may be the list itself.
template <class T>
void InsertToBeginning(std::vector<T>& list, std::vector<T> addList)
{
    list.insert(list.begin(), std::move_iterator(addList.begin()), std::move_iterator(addList.end()));
}

template <class T>
void InsertToEnd(std::vector<T>& list, std::vector<T> addList)
{
    list.insert(list.end(), std::move_iterator(addList.begin()), std::move_iterator(addList.end()));
}

// A list of each element's own Clone, as of item states.
template <class T>
std::vector<T> Clone(const std::vector<T>& list)
{
    std::vector<T> clones;
    for (const T& element : list)
        clones.push_back(element.Clone());
    return clones;
}

template <class T>
T Random(const std::vector<T>& list)
{
    Detail::RequireElements(list.size());
    return list[SharedRandom().Index(list.size())];
}

// `amount` different elements in random order, or all of them when the list has no more.
template <class T>
std::vector<T> Random(const std::vector<T>& list, int amount)
{
    if (amount <= 0)
        throw std::out_of_range("Amount need to be positive.");
    Detail::RequireElements(list.size());
    return Draws::ElementsAt(list, Draws::DistinctIndexes(SharedRandom(), list.size(), amount));
}

template <class T>
void Shuffle(std::vector<T>& list)
{
    for (std::size_t count = list.size(); count > 1; --count)
        std::swap(list[count - 1], list[SharedRandom().Index(count)]);
}

} // namespace KGInfrastructure::ListExtensions
