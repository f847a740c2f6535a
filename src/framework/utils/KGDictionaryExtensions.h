#pragma once

namespace KGInfrastructure::KGDictionaryExtensions {

// Copies every entry of `other` into `map`, over those that it has. Either may be an OrderedMap or a JsonObject.
template <class Map, class OtherMap>
void Merge(Map& map, const OtherMap& other)
{
    for (const auto& [key, value] : other)
        map[key] = value;
}

} // namespace KGInfrastructure::KGDictionaryExtensions
