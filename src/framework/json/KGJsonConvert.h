#pragma once

#include "base/Record.h"

#include <optional>
#include <string>
#include <string_view>

// The game's way in and out of JSON, for anything that base/Record.h can read and write. No failure escapes from here:
// it is reported with ErrorSignal, and the caller gets a default. Where a default would do harm, use a Try form.
// Reporting needs the main thread, so a worker calls Base::ReadJson and lets it throw.
namespace KGInfrastructure::KGJsonConvert {

Base::ReadOptions GetJsonDeserializeSettings();

// For a reader that knows its type only while running, as the remote configuration does, and has failed.
void ReportUnreadableValue(const Base::Json& value, std::string_view typeName, const std::exception& error);

namespace Untyped {

std::optional<std::string> Serialize(const void* value, const Base::ValueType& type);
bool Deserialize(std::string_view text, void* value, const Base::ValueType& type);

} // namespace Untyped

// None if the write fails, which only a class's own ToJson can make it do. What is saved goes through this form.
template <class T>
std::optional<std::string> TrySerializeObject(const T& value)
{
    return Untyped::Serialize(&value, Base::Codec::TypeOf<T>);
}

template <class T>
std::string SerializeObject(const T& value)
{
    return TrySerializeObject(value).value_or("{}");
}

// Reads over `value`, and tells whether all went well. If not, a part of it may have been changed.
template <class T>
bool TryDeserializeInto(std::string_view text, T& value)
{
    return Untyped::Deserialize(text, &value, Base::Codec::TypeOf<T>);
}

template <class T>
std::optional<T> TryDeserializeObject(std::string_view text)
{
    T value{};
    return TryDeserializeInto(text, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

template <class T>
T DeserializeObject(std::string_view text)
{
    return TryDeserializeObject<T>(text).value_or(T{});
}

// A copy that shares nothing with `value`.
template <class T>
T DeepCopy(const T& value)
{
    return DeserializeObject<T>(SerializeObject(value));
}

} // namespace KGInfrastructure::KGJsonConvert

namespace KGInfrastructure::KGRecordExtensions {

// A record's members by their JSON names, in its own order.
template <class T>
Base::JsonObject ToDictionary(const T& record)
{
    return KGJsonConvert::DeserializeObject<Base::JsonObject>(KGJsonConvert::SerializeObject(record));
}

} // namespace KGInfrastructure::KGRecordExtensions
