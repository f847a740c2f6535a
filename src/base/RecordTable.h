#pragma once

#include "base/Json.h"

#include <cstdint>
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
struct Filling;

// What can be done with a value of one type, through untyped pointers.
struct ValueType {
    std::string_view name;
    void (*read)(const Json& json, void* value, const ReadOptions& options);
    void (*write)(std::string& text, const void* value);
    bool (*equal)(const void* left, const void* right);

    // Null unless the type is a record.
    const RecordTable& (*table)();

    // How JSON text is read into it without a value tree: see ReadJsonText.
    const Filling* filling;
};

// A plain value as the parser hands it over. The text of a number or a string lasts only as long as the call.
struct Scalar {
    enum class Kind : unsigned char { Null, Bool, Number, String };

    Kind kind = Kind::Null;
    bool truth = false;
    // Set for a number that the parser read as a 64-bit integer, which it does exactly.
    bool isInteger = false;
    std::int64_t integer = 0;
    std::string_view text;
};

// How the text reader fills a value of one type while the parser goes. A record, a map or a list that arrives in its
// own form is filled in place; anything else is gathered into a value tree first and read from that, so that both
// ways of reading agree on every liberty and every error.
struct Filling {
    enum class Shape : unsigned char { Plain, Record, Map, List, Holder };

    Shape shape = Shape::Plain;

    // Reads a plain value the quick way and tells whether it could. If not, it is read from a tree.
    bool (*scalar)(const Scalar& value, void* target, const ReadOptions& options) = nullptr;

    // Maps and lists: empties one before it is filled.
    void (*clear)(void* container) = nullptr;
    // Lists: a new default element at the end.
    void* (*element)(void* list) = nullptr;
    // Maps: the entry for a key, given as the text of the key, as new. Throws JsonError for a key of the wrong form.
    void* (*entry)(void* map, std::string_view key) = nullptr;
    // Optionals and pointers: the value inside, made if there is none, as ReadNullable does for a value that is there.
    void* (*hold)(void* holder) = nullptr;

    // The type of a list's elements, a map's values or what a holder holds.
    const ValueType* inner = nullptr;
};

// Reads JSON text into a value of the given type as the parser goes, without building a value tree. It reads what
// Codec::Read would read from the parsed tree, and throws the same errors; a syntax error anywhere wins over an error
// in a value. As there, `value` may by then have been changed in part. A member given twice is read twice, so that
// the last one counts.
void ReadJsonText(std::string_view text, void* value, const ValueType& type, const ReadOptions& options);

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

    // The field for a member name, looked for at `likelyIndex` first; null for an unknown one.
    const Field* Find(std::string_view name, std::size_t likelyIndex, const ReadOptions& options) const;

private:
    std::string_view _typeName;
    std::vector<Field> _fields;
    std::vector<std::string> _writtenKeys;
};

} // namespace Base
