#pragma once

#include "base/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Base {

struct ReadOptions {
    // For files of our own, where every surprise is a slip. It refuses what is otherwise let through: unknown members,
    // member names in another letter case, numbers and truth values in quotes, and null for a value that has no null.
    bool strict = false;

    // If set, a map from int to string that is given as a plain value reads as empty, and this is called.
    void (*onUnreadableTextMap)() = nullptr;
};

inline constexpr ReadOptions Strict{.strict = true};

class RecordTable;

// What can be done with a value of one type, through untyped pointers.
struct ValueType {
    std::string_view name;
    void (*read)(const Json& json, void* value, const ReadOptions& options);
    void (*write)(std::string& text, const void* value);
    bool (*equal)(const void* left, const void* right);

    // Null unless the type is a record.
    const RecordTable& (*table)();
};

// One entry of a record's field list.
struct Field {
    std::string_view name;
    std::string_view memberName;
    const ValueType* type = nullptr;
    void* (*locate)(void* record) = nullptr;

    // Remote fields only: reads a fresh value, and stores it in the member only if all of it could be read.
    void (*replace)(const Json& json, void* value, const ReadOptions& options) = nullptr;

    // Set in the entry that stands for the fields of a base class.
    const RecordTable& (*inherited)() = nullptr;

    bool IsRemote() const { return replace != nullptr; }
    const void* In(const void* record) const { return locate(const_cast<void*>(record)); }
};

// The fields of one record type. All work on records happens here, so a record type adds almost no code of its own.
class RecordTable {
public:
    // `fields` ends with an empty one. The table lasts as long as the program and may be used on any thread.
    static const RecordTable& Make(std::string_view typeName, const Field* fields);

    std::string_view TypeName() const { return _typeName; }

    // In the order listed, with those of base classes in their place.
    const std::vector<Field>& Fields() const { return _fields; }

    void Read(const Json& json, void* record, const ReadOptions& options) const;
    void Write(std::string& text, const void* record) const;
    bool Equal(const void* left, const void* right) const;
    std::string ToText(const void* record) const;

private:
    const Field* Find(std::string_view name, std::size_t likelyIndex, const ReadOptions& options) const;

    std::string_view _typeName;
    std::vector<Field> _fields;
    std::vector<std::string> _writtenKeys;
};

} // namespace Base
