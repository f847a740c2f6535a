#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace SkillsTree {

struct SkillNodePlayerData {
    int Id = 0;
    int Level = 0;

    RECORD(SkillNodePlayerData, FIELD(Id), FIELD(Level));
};

// The levels of the nodes of the skills tree, and the points not spent yet.
class SkillsTreeNamespace : public INamespace {
public:
    int SkillPoints() const { return _skillPoints; }
    void SetSkillPoints(int value);

    int LevelOf(int id) const;

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

    // In the order of their first upgrade. A node that is not listed has level 0.
    std::vector<SkillNodePlayerData> Skills;

private:
    int _skillPoints = 0;

    RECORD(SkillsTreeNamespace, FIELD(Skills), FIELD_AS(_skillPoints, "SkillPoints"));
};

} // namespace SkillsTree
