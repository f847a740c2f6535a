#pragma once

#include "items/ItemState.h"
#include "support/GameTest.h"

#include <functional>

// The running game with the settings that it ships. Items and conditions are found and checked in every settings file
// without being listed anywhere; a feature adds a file beside this one for the rules that only it knows:
//
//     using StoreContentTest = ContentTest;
//     TEST_F(StoreContentTest, EveryChestOnSaleHasAPrice) { ... Settings<StoreService>().Chests ... }
class ContentTest : public GameTest {
protected:
    void SetUp() override { EnterHome(); }

    template <class TService>
    static const auto& Settings()
    {
        return Get<TService>().Configuration;
    }

    // The classes that have a file in assets/settings.
    static std::vector<std::string> SettingsClasses();

    // Visits every object in those files. A failure inside the visitor names the file and the object's path.
    static void ForEachObject(const std::function<void(const Json&)>& visit);

    // For an item that the code makes from an id in the settings: it has a name and a picture.
    static void ExpectShowable(const Items::ItemState& item);
};
