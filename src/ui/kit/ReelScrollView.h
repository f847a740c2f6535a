#pragma once

#include "engine/tasks/Task.h"
#include "items/ItemState.h"
#include "ui/View.h"
#include "ui/sprites/GameSprite.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace kit {

class ReelScrollView;

// A row of a ReelScrollView. The list gives it an entry whenever it scrolls into view, and the row fills itself from
// the entry's index and the list's look-ups.
class ReelBaseItem : public Node {
public:
    static constexpr int NoIndex = std::numeric_limits<int>::min();

    int Index() const { return _index; }
    ReelScrollView* GetReelScrollView() const { return _reelScrollView; }

    virtual void Reload(ReelScrollView& view, int index)
    {
        _reelScrollView = &view;
        _index = index;
    }
    virtual void SelfReload() {}

private:
    ReelScrollView* _reelScrollView = nullptr;
    int _index = NoIndex;
};

// A vertical list of any number of entries shown by a small pool of rows: the content is as tall as every entry
// together, and the row that leaves the view at one end is moved to the entry that comes in at the other. It also
// carries what a ranked row reads by its entry alone: the ranking's name, and score, player and reward by rank.
//
//     list->itemSize = 200;
//     list->totalNumberItem = ranking.Count();
//     list->Reset();
//     list->Setup(0, "Arena", scoreOf, hashIdAt, rewardAt, myRank, GameSprite::ArenaTrophy);
class ReelScrollView : public Node {
public:
    using RowTemplate = std::function<Element<ReelBaseItem>()>;
    using ScoreByHashId = std::function<int(const std::string& event, const std::string& hashId)>;
    using HashIdByRank = std::function<std::string(const std::string& event, int rank)>;
    using RewardByRank = std::function<std::optional<Items::ItemState>(const std::string& event, int rank)>;

    // Destroys the rows before the next Setup.
    void Reset();

    // Makes the pool for `totalNumberItem` entries and, a frame later, jumps to `startIndex`. Without a row template it
    // warns and makes nothing.
    void Setup(int startIndex, std::string eventName, ScoreByHashId getScoreByHashId, HashIdByRank getHashIdByRank,
        RewardByRank getRewardByRank, int myRanking, GameSprite scoreSprite);

    // Glides so that the target entry stops two slots below the top; a duration of 0 or less jumps. A negative target
    // is ignored.
    void MoveToIndex(int targetIndex, float duration);

    // Jumps so that the entry is at the top, or as near as the end of the list allows.
    void SetCurrentIndex(int index);

    // The entry at the top of the view.
    int GetCurrentIndex() const;
    float GetContentSize() const;

    // Puts the pool back around the current entry when it is out of place.
    void InternalReload();

    // Places a row on an entry.
    virtual void Reload(ReelBaseItem& row, int index);

    // Fills the rows again where they are, as after the ranking behind them has changed.
    void RefreshRows();

    // The pool rows, in the order in which they were made, and the row of each entry.
    const std::vector<Ref<ReelBaseItem>>& Rows() const { return listItem; }
    ReelBaseItem* RowOf(int index) const;

    // Set before Setup.
    RowTemplate rowTemplate;
    float itemSize = 100;
    int itemGenerate = 10;
    int totalNumberItem = 100;
    std::vector<int> list_skip_Index; // Slots left empty between entries.

    const std::string& EventName() const { return _eventName; }
    const ScoreByHashId& GetScoreByHashId() const { return _getScoreByHashId; }
    const HashIdByRank& GetHashIdByRank() const { return _getHashIdByRank; }
    const RewardByRank& GetRewardByRank() const { return _getRewardByRank; }
    GameSprite ScoreSprite() const { return _scoreSprite; }
    int MyRanking() const { return _myRanking; }
    bool IsInitialized() const { return isInit; }

protected:
    void Build() override;

private:
    int GetLocaltionWithSkip(int index) const;
    int GetIndexRejectSkip(int slot) const;
    void OnScrollChange();
    bool FixFastReload(int top);
    void MoveRow(int from, int to);
    Task<> JumpNextFrame(int index);
    Task<> Glide(int targetIndex, float duration);
    float Offset() const;
    void SetOffset(float offset);

    std::vector<Ref<ReelBaseItem>> listItem;
    std::vector<ReelBaseItem*> arrayCurrent; // The rows belong to the content, and Reset drops both.
    int cacheOld = -1;
    bool isInit = false;
    AnyTask _jumping;
    AnyTask _gliding;

    std::string _eventName;
    ScoreByHashId _getScoreByHashId;
    HashIdByRank _getHashIdByRank;
    RewardByRank _getRewardByRank;
    GameSprite _scoreSprite = GameSprite::None;
    int _myRanking = 0;

    BOUND(ScrollView, scrollRect);
    BOUND(Node, content);
};

} // namespace kit
