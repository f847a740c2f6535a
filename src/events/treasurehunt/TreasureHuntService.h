#pragma once

#include "events/treasurehunt/TreasureHuntConfiguration.h"
#include "events/treasurehunt/TreasureHuntNamespace.h"
#include "framework/services/KGService.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class FeatureUnlockService;
class NotificationService;
class PopUpService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace TreasureHunt {

class TreasureHuntBoardView;
struct TreasureHuntClickedRecord;

// Boards of chests opened with treasure keys, one stage after the other. Opening every chest of a stage starts its
// cooldown and moves on to the next stage, which is dealt the next time the board is shown. Past the last stage the
// last one comes round again.
class TreasureHuntService : public KGService<TreasureHuntConfiguration, TreasureHuntNamespace> {
public:
    void Initialize() override;

    void OpenTreasureHunt();

    // Deals the chests that are still closed among the closed slots at random; opened ones keep their slots.
    void InitializeTreasureHunt(TreasureHuntBoardView& board);

    // The red dot: while no cooldown runs, some closed chest is affordable.
    bool IsAvailableChestToCollect() const;

    const TreasureHuntStageData& CurrentStage() const { return Configuration.Stage(Data().CurrentStage); }

private:
    void Tick(std::int64_t timestamp);
    void OnPlayerLoggedIn();
    void OnTreasureClicked(const TreasureHuntClickedRecord& record);
    bool IsCoolingDown() const;
    Task<> OnStageCompleted(int stage);

    Injected<AnalyticsService> _analyticsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<PopUpService> _popUpService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    BadgeSlot _badge;
    Ref<TreasureHuntBoardView> _currentBoard;

    // The stage that the board on the screen was dealt for. Taps on a board whose stage is over count for nothing.
    int _boardStage = -1;
};

} // namespace TreasureHunt
