#pragma once

#include "duels/DuelUtils.h"
#include "duels/DuelsTest.h"
#include "items/eggs/CollectionService.h"
#include "items/eggs/EggConfig.h"
#include "skills/IDuelSkillManager.h"

namespace Duels {

// A started duel whose boards stand still and are empty, on which a test puts the eggs it needs and casts skills by
// the duel's own route. Nobody dodges, so every number is exact.
class SkillsTest : public AtHomeTest {
protected:
    static DuelBoardView& Board(bool enemy)
    {
        return enemy ? DuelsTestAccess::EnemyBoard() : DuelsTestAccess::PlayerBoard();
    }

    // Enters and starts a stage duel, and clears both boards. Both sides hit and last as the first stage's enemy does,
    // whatever the workshop's settings give a new player, so that the numbers of a test stay its own.
    void StartQuietDuel()
    {
        Play(R"(tap enterButton
            until summonButton 10
            tap summonButton
            drag HolderItem0 playerBoard/Slot02
            tap startButtonFace
            until BoostersTab/"Boosters")");
        for (const bool enemy : {false, true})
            for (int row = 0; row < DuelBoardView::Rows; ++row)
                for (int col = 0; col < DuelBoardView::Columns; ++col) {
                    DuelBoardSlotView& slot = Board(enemy).At(row, col);
                    slot.StopCharge();
                    slot.CleanSlot();
                    slot.ownerData.DodgeChance = 0;
                    slot.ownerData.Damage = std::floor(DuelUtils::ComputeDamage(1, 1));
                    slot.ownerData.Health = DuelUtils::ComputeHealth(1, 1);
                    slot.ownerData.DoubleDamageChance = slot.ownerData.TripleDamageChance = 0;
                }
    }

    // The first egg of the catalogue with that skill, or of that type when the skill does not matter.
    static int EggWith(DuelSkill skill, std::optional<Eggs::EggType> type = {})
    {
        for (const Eggs::EggConfig& egg : Get<Eggs::CollectionService>().Configuration.gameEggsCollection)
            if ((skill == DuelSkill::None ? egg.Skill != DuelSkill::None : egg.Skill == skill) &&
                (!type || egg.Type == *type))
                return egg.Id;
        throw std::logic_error(fmt::format("No egg carries {}", NameOf(skill)));
    }

    static DuelBoardSlotView& Place(bool enemy, int row, int col, int eggId, int stars = 0)
    {
        Eggs::EggInfo egg(eggId);
        egg.State.stars = stars;
        const Decimal charge = Duels().Configuration.SkillChargeDuration(egg.Config().Skill, stars);
        DuelBoardSlotView& slot = Board(enemy).AutoSummon(egg, row, col, charge, 0);
        return slot;
    }

    // Fires the egg's skill as a full charge does.
    static void Cast(DuelBoardSlotView& source)
    {
        SignalBus::Get<BrawlixSkillActivationSignal>().Invoke({Ref<DuelBoardSlotView>(source)});
    }

    static const IDuelSkillManager& Manager(DuelSkill skill)
    {
        const IDuelSkillManager* manager = Duels().Configuration.GetSkillManager(skill);
        if (!manager)
            throw std::logic_error(fmt::format("{} has no manager", NameOf(skill)));
        return *manager;
    }

    // Passes duel seconds at the duel's speed of this moment.
    void PassDuel(double seconds) { game.Pass(seconds / Duels().DuelSpeed().ToDouble()); }
};

} // namespace Duels
