/*
 * Reads, writes, compares and prints records through a flat list of fields, where a field finds
 * its member in an untyped record and passes it to the functions of its type. Make fills that list
 * once, and the other methods are const and leave the table as it is. For a member that is itself
 * a record, ToText goes through TextOf to the ToText of that record's table.
 */
#include "base/RecordTable.h"

#include "base/Ascii.h"
#include "base/Codec.h"
#include "base/JsonText.h"

#include <algorithm>

namespace Base {
namespace {

std::string TextOf(const ValueType& type, const void* value)
{
    if (type.table)
        return type.table().ToText(value);
    std::string text;
    type.write(text, value);
    // A value written as a JSON string is parsed again to shed its quotes and escapes; a number or
    // a list stays as written.
    return text.starts_with('"') ? Json::Parse(text).AsString() : text;
}

} // namespace

const RecordTable& RecordTable::Make(std::string_view typeName, const Field* fields)
{
    // Never deleted, so references to the table and pointers from Find stay valid.
    auto& table = *new RecordTable;
    table._typeName = typeName;
    for (; fields->type || fields->inherited; ++fields) {
        if (fields->inherited)
            std::ranges::copy(fields->inherited().Fields(), std::back_inserter(table._fields));
        else
            table._fields.push_back(*fields);
    }
    for (const Field& field : table._fields) {
        // Fields a and b give the keys "a": and ,"b": with the comma built in, so Write needs no
        // test for the first field.
        std::string key = table._writtenKeys.empty() ? "" : ",";
        JsonText::AppendString(key, field.name);
        table._writtenKeys.push_back(key + ':');
    }
    return table;
}

void RecordTable::Read(const Json& json, void* record, const ReadOptions& options) const
{
    if (Codec::IsLeftOut(json, options))
        return;
    std::size_t next = 0;
    for (const auto& [name, value] : json.AsObject()) {
        if (const Field* field = Find(name, next, options)) {
            Codec::ReadMember(value, name, field->locate(record), *field->type, options);
            // A match at index 2 makes 3 the next guess, so members that arrive in field order
            // take one comparison each.
            next = field - _fields.data() + 1;
        } else if (options.strict) {
            JsonError error(std::string(_typeName) + " has no such member");
            error.InMember(name);
            throw error;
        }
    }
}

const Field* RecordTable::Find(std::string_view name, std::size_t likelyIndex, const ReadOptions& options) const
{
    // What we wrote ourselves comes back in our own order.
    if (likelyIndex < _fields.size() && _fields[likelyIndex].name == name)
        return &_fields[likelyIndex];
    auto found = std::ranges::find(_fields, name, &Field::name);
    // Runs only after no exact name was found, so a field that differs just in case can't win over
    // an exact one.
    if (found == _fields.end() && !options.strict)
        found = std::ranges::find_if(_fields,
            [&](const Field& field) { return Ascii::EqualsIgnoringCase(field.name, name); });
    return found == _fields.end() ? nullptr : &*found;
}

void RecordTable::Write(std::string& text, const void* record) const
{
    text += '{';
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        text += _writtenKeys[i];
        _fields[i].type->write(text, _fields[i].In(record));
    }
    text += '}';
}

bool RecordTable::Equal(const void* left, const void* right) const
{
    return std::ranges::all_of(_fields,
        [&](const Field& field) { return field.type->equal(field.In(left), field.In(right)); });
}

std::string RecordTable::ToText(const void* record) const
{
    std::string text = std::string(_typeName) + " {";
    for (const Field& field : _fields)
        text += fmt::format("{} {} = {}", &field == _fields.data() ? "" : ",", field.memberName,
            TextOf(*field.type, field.In(record)));
    return text + " }";
}

} // namespace Base
