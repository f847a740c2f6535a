/*
 * Base fixture for the egg tests: it starts the game, walks to the home screen and gives short
 * access to the services and the saved egg data. The accessors return live references, so a test
 * that writes through them changes the running game directly.
 */
#pragma once

#include "items/eggs/CollectionService.h"
#include "items/eggs/InventoryService.h"
#include "player/worlds/WorldsSignals.h"
#include "support/GameTest.h"

#include <algorithm>

namespace Eggs {

// A new player at home: level 1, 50 gems, and egg 1 in the first of two open slots.
class EggsTest : public GameTest {
protected:
    void SetUp() override
    {
        game.Start();
        Play("include common/home.inc");
    }

    static CollectionService& Collection() { return Get<CollectionService>(); }
    static InventoryService& Inventory() { return Get<InventoryService>(); }
    static EggState& StateOf(int id) { return Collection().Data().Eggs.At(id).State; }

    // Gives one id per slot in slot order; a slot without an egg gives -1.
    static std::vector<int> SlottedIds()
    {
        std::vector<int> ids;
        for (const EggSlot& slot : Collection().Data().EggSlots)
            ids.push_back(slot.EggId);
        return ids;
    }

    // The id must be in the catalogue, because the found entry is dereferenced directly. Parse
    // runs afterwards so that the maps built from the collection carry the change.
    template <class Change>
    static void ChangeEntry(int id, Change change)
    {
        CollectionConfiguration& catalogue = Collection().Configuration;
        change(*std::ranges::find(catalogue.gameEggsCollection, id, &EggConfig::Id));
        catalogue.Parse();
    }
};

} // namespace Eggs
