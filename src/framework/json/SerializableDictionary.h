#pragma once

#include "base/OrderedMap.h"

#include <vector>

namespace KGInfrastructure {

// A map with a copy of itself in two parallel lists, for storage that can hold only lists. The settings files hold
// maps as they are, so nothing needs it at present.
template <class Key, class Value>
class SerializableDictionary : public Base::OrderedMap<Key, Value> {
public:
    // The lists are written afresh each time: added to, they would grow with every save and bring back entries
    // that the map has since lost.
    void OnBeforeSerialize()
    {
        keys = this->Keys();
        values = this->Values();
    }

    // Adds to the entries that are there; of two equal keys the later wins.
    void OnAfterDeserialize()
    {
        for (std::size_t i = 0; i < keys.size(); ++i)
            this->Set(keys[i], values.at(i));
    }

    std::vector<Key> keys;
    std::vector<Value> values;
};

} // namespace KGInfrastructure
