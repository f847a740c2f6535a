#include "framework/configuration/SettingsLoader.h"

#include "engine/Runtime.h"
#include "framework/configuration/Configuration.h"
#include "framework/json/KGJsonConvert.h"
#include "framework/signals/FrameworkSignals.h"
#include "platform/Assets.h"
#include "platform/Device.h"

#include <stdexcept>

namespace KGInfrastructure {

void SettingsLoader::LoadDesignerValues() const
{
    LoadDesignerValues(Ports().files);
}

void SettingsLoader::LoadDesignerValues(Platform::Files& files) const
{
    if (!_table || _table->Fields().empty())
        return;
    const std::string path = fmt::format("settings/{}.json", _className);
    const auto text = files.Read(path);
    if (!text)
        throw std::runtime_error(fmt::format("assets/{} is missing.", path));
    try {
        _table->Read(Json::Parse(*text), _record, Strict);
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("assets/{}: {}", path, error.what()));
    }
}

void SettingsLoader::ApplyRemote(const Json& document) const
{
    const Json* section = _table ? document.Find(_className) : nullptr;
    if (!section) {
        _settings.Parse();
        return;
    }

    std::string oldValues;
    _table->Write(oldValues, _record);
    LoadServiceConfiguration(*section);
    try {
        _settings.Parse();
    } catch (const std::exception& error) {
        // Parse may have left its tables half built, so it runs once more on the values that it accepted before. A
        // value that one feature turns down costs that feature its new settings, and nothing else: the game goes on.
        _table->Read(Json::Parse(oldValues), _record, {});
        _settings.Parse();
        Ports().console.Write(Platform::Console::Level::Error,
            fmt::format("{} keeps its old settings: {}", _className, error.what()));
        SignalBus::Get<ErrorSignal>().Invoke({"Configuration", "LoadServiceConfiguration",
            fmt::format("Exception during deserialize {}", _className), {{"reason", error.what()}}});
    }
}

void SettingsLoader::LoadServiceConfiguration(const Json& section) const
{
    for (const Field& field : _table->Fields()) {
        try {
            if (field.IsRemote())
                LoadRemoteField(field, section);
        } catch (const std::exception& error) {
            Ports().console.Write(Platform::Console::Level::Error,
                fmt::format("Exception in field:{}. Exception: {}", field.memberName, error.what()));
        }
    }
}

void SettingsLoader::LoadRemoteField(const Field& field, const Json& section) const
{
    // An absent member reads as null, which a text or a list lets pass and a number does not.
    const Json null;
    const Json* given = section.AsObject().Find(field.name);
    const Json& value = given ? *given : null;
    try {
        field.replace(value, field.locate(_record), KGJsonConvert::GetJsonDeserializeSettings());
    } catch (const std::exception& error) {
        KGJsonConvert::ReportUnreadableValue(value, field.type->name, error);
        throw;
    }
}

} // namespace KGInfrastructure
