#pragma once

#include "duels/DuelsService.h"
#include "duels/view/DuelBoardView.h"
#include "duels/view/DuelHolderView.h"
#include "items/ItemsTest.h"

#include <stdexcept>

namespace Duels {

// What the tests need to see of a running duel.
class DuelsTestAccess {
public:
    static DuelBoardView& EnemyBoard();
    static DuelBoardView& PlayerBoard();
    static DuelHolderView& Holder();
};

// A new player at home, to whom nothing is announced, and a hand on the duel that runs.
class AtHomeTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        Play("include common/seen-features.inc\nrestart\ninclude common/home.inc");
    }

    static DuelsService& Duels() { return Get<DuelsService>(); }
    static const DuelData& Duel()
    {
        const DuelData* duel = Duels().Duel();
        if (!duel)
            throw std::logic_error("No duel is running");
        return *duel;
    }
};

} // namespace Duels
