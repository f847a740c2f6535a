/*
 * Turns failures in JSON reading and writing into reports and plain return values. The templates
 * in the header pass through the two Untyped functions, which catch what the codec throws and
 * raise ErrorSignal. Failed reads are also written straight to the console.
 */
#include "framework/json/KGJsonConvert.h"

#include "engine/Runtime.h"
#include "framework/signals/FrameworkSignals.h"
#include "platform/Device.h"

namespace KGInfrastructure::KGJsonConvert {
namespace {

void WriteError(std::string_view line)
{
    Ports().console.Write(Platform::Console::Level::Error, line);
}

void RaiseUnreadable(std::string method, std::string_view text, std::string_view typeName, const std::exception& error)
{
    SignalBus::Get<ErrorSignal>().Invoke({"KGJsonConvert", std::move(method), "Error During Deserialize Json",
        {{"errorMessage", error.what()}, {"json", text}, {"targetType", typeName}}});
}

// The narrower type is tested first: a syntax error that is also a JsonError would otherwise be
// named a Mapping Error.
std::string_view KindOf(const std::exception& error)
{
    if (dynamic_cast<const JsonSyntaxError*>(&error))
        return "Syntax Error";
    return dynamic_cast<const JsonError*>(&error) ? "Mapping Error" : "General Exception";
}

// Handed to the reader as a callback. It signals and returns without throwing, so it does not
// itself end the read.
void ReportUnreadableTextMap()
{
    SignalBus::Get<ErrorSignal>().Invoke(
        {"ListToDictionaryConverter", "ReadJson", "Error during deserialize object to Dictionary<string,int>"});
}

} // namespace

ReadOptions GetJsonDeserializeSettings()
{
    return {.onUnreadableTextMap = ReportUnreadableTextMap};
}

void ReportUnreadableValue(const Json& value, std::string_view typeName, const std::exception& error)
{
    const std::string text = value.ToString();
    WriteError(typeName);
    WriteError(text);
    RaiseUnreadable("DeserializeObject", text, typeName, error);
}

// The text is built in a local string, so what was written before a throw is discarded and the
// caller gets nullopt, never half a document.
std::optional<std::string> Untyped::Serialize(const void* value, const ValueType& type)
{
    try {
        std::string text;
        type.write(text, value);
        return text;
    } catch (const std::exception& error) {
        SignalBus::Get<ErrorSignal>().Invoke({"KGJsonConvert", "SerializeObject", "Error During Serialize Json",
            {{"errorMessage", error.what()}, {"sourceType", type.name}}});
        return std::nullopt;
    }
}

// Reads straight into `value` with no copy to go back to, so members set before the throw keep
// their new values.
bool Untyped::Deserialize(std::string_view text, void* value, const ValueType& type)
{
    try {
        ReadJsonText(text, value, type, GetJsonDeserializeSettings());
        return true;
    } catch (const std::exception& error) {
        WriteError(fmt::format("[{}] {}", KindOf(error), error.what()));
        WriteError(fmt::format("Error during deserialize object.\nType: {} \nValue: {}", type.name, text));
        RaiseUnreadable("DeserializeObject<T>", text, type.name, error);
        return false;
    }
}

} // namespace KGInfrastructure::KGJsonConvert
