/*
 * Builds the lookup table behind a NAMED_ENUM and answers queries from it. The maps are filled in
 * the constructor and then only read, so lookups of declared names need no lock. Only the cache of
 * digit names grows later, under its mutex.
 */
#include "base/Enum.h"

#include "base/Ascii.h"

#include <mutex>
#include <unordered_map>

namespace Base {
namespace {

class Table final : public EnumTable {
public:
    Table(std::string_view typeName, const EnumEntry* entries) : _typeName(typeName)
    {
        // A null name ends the list. try_emplace keeps the first entry, so of two names for one
        // value NameOf gives the earlier, while Parse knows both and Values lists the value twice.
        for (; entries->name; ++entries) {
            _values.push_back(entries->value);
            _names.try_emplace(entries->value, entries->name);
            _byName.try_emplace(entries->name, entries->value);
            _byLowerName.try_emplace(Ascii::ToLower(entries->name), entries->value);
        }
    }

    std::string_view TypeName() const override { return _typeName; }
    const std::vector<int>& Values() const override { return _values; }
    bool IsDefined(int value) const override { return _names.contains(value); }

    const std::string& NameOf(int value) const override
    {
        if (const auto found = _names.find(value); found != _names.end())
            return found->second;
        // References into an unordered_map survive later insertions, so the result stays valid
        // after the lock is released.
        const std::lock_guard lock(_digitsMutex);
        return _digits.try_emplace(value, std::to_string(value)).first->second;
    }

    std::optional<int> Parse(std::string_view name) const override
    {
        if (const auto found = _byName.find(name); found != _byName.end())
            return found->second;
        if (const auto found = _byLowerName.find(Ascii::ToLower(name)); found != _byLowerName.end())
            return found->second;
        return std::nullopt;
    }

private:
    std::string_view _typeName;
    std::vector<int> _values;
    std::unordered_map<int, std::string> _names;
    // The keys are views of the entries' names, which must outlive the table; NAMED_ENUM passes
    // string literals.
    std::unordered_map<std::string_view, int> _byName;
    std::unordered_map<std::string, int> _byLowerName;

    // Stand-in names of values that have none, kept so that every name can be handed out by reference.
    mutable std::unordered_map<int, std::string> _digits;
    mutable std::mutex _digitsMutex;
};

} // namespace

const EnumTable& MakeEnumTable(std::string_view typeName, const EnumEntry* entries)
{
    // Never deleted, so names handed out by reference stay valid even during static destruction.
    return *new Table(typeName, entries);
}

} // namespace Base
