#include "ui/kit/ReelScrollView.h"

#include "engine/Runtime.h"
#include "framework/logging/KGLogService.h"
#include "framework/services/ServiceLocator.h"
#include "ui/kit/Kit.h"

#include <algorithm>
#include <cmath>

namespace kit {

void ReelScrollView::Build()
{
    SetClipsChildren(true);
    auto list = Make<ScrollView>(Axis::Vertical, Make().Height(0).Bind(content)).Fill().Bind(scrollRect);
    list->SetOnScrolled([this](float) { OnScrollChange(); });
    Add(std::move(list));
}

void ReelScrollView::Reset()
{
    content->DestroyChildren();
    cacheOld = 1;
    list_skip_Index.clear();
    listItem.clear();
    arrayCurrent.clear();
    isInit = false;
    _jumping.Cancel();
    _gliding.Cancel();
}

void ReelScrollView::Setup(int startIndex, std::string eventName, ScoreByHashId getScoreByHashId,
    HashIdByRank getHashIdByRank, RewardByRank getRewardByRank, int myRanking, GameSprite scoreSprite)
{
    _eventName = std::move(eventName);
    _getScoreByHashId = std::move(getScoreByHashId);
    _getHashIdByRank = std::move(getHashIdByRank);
    _getRewardByRank = std::move(getRewardByRank);
    _myRanking = myRanking;
    _scoreSprite = scoreSprite;
    isInit = false;
    if (!rowTemplate) {
        if (auto* log = KGInfrastructure::ServiceLocator::Find<KGInfrastructure::KGLogService>())
            log->SendLog(KGInfrastructure::KGLogType::Warning, "ReelScrollView", "Setup",
                "the list has no row template");
        return;
    }

    const int entries = std::max(totalNumberItem, 0);
    content->SetHeight(std::trunc(itemSize * float(entries + int(list_skip_Index.size()))));
    arrayCurrent.assign(std::size_t(entries), nullptr);
    for (int i = 0; i < itemGenerate && i < entries; ++i) {
        ReelBaseItem& row = content->Add(rowTemplate().At(Anchor::TopLeft).FillWidth().Height(itemSize));
        listItem.emplace_back(row);
        arrayCurrent[std::size_t(i)] = &row;
        Reload(row, i);
    }
    _jumping = JumpNextFrame(startIndex);
    isInit = true;
}

Task<> ReelScrollView::JumpNextFrame(int index)
{
    co_await NextFrame();
    SetCurrentIndex(index);
}

void ReelScrollView::Reload(ReelBaseItem& row, int index)
{
    row.SetName("item_" + std::to_string(index));
    Placement& placement = row.EditPlacement();
    const float top = itemSize * float(GetLocaltionWithSkip(index));
    placement.margin.top = top;
    placement.margin.bottom = -top;
    row.SetPosition({});
    row.Reload(*this, index);
}

void ReelScrollView::RefreshRows()
{
    for (const Ref<ReelBaseItem>& row : listItem)
        if (row->Index() != ReelBaseItem::NoIndex)
            Reload(*row, row->Index());
}

ReelBaseItem* ReelScrollView::RowOf(int index) const
{
    return index >= 0 && index < int(arrayCurrent.size()) ? arrayCurrent[std::size_t(index)] : nullptr;
}

int ReelScrollView::GetLocaltionWithSkip(int index) const
{
    return index + int(std::ranges::count_if(list_skip_Index, [index](int skip) { return index >= skip; }));
}

int ReelScrollView::GetIndexRejectSkip(int slot) const
{
    return std::max(0, slot - int(std::ranges::count_if(list_skip_Index, [slot](int skip) { return slot >= skip; })));
}

float ReelScrollView::Offset() const
{
    return scrollRect->Offset();
}

void ReelScrollView::SetOffset(float offset)
{
    scrollRect->SetOffset(offset);
}

int ReelScrollView::GetCurrentIndex() const
{
    const float top = Offset() / itemSize;
    const int index = std::isfinite(top) && top > 0 ? int(std::min(top, float(std::numeric_limits<int>::max()))) : 0;
    return std::max(0, std::min(index, totalNumberItem - 1));
}

float ReelScrollView::GetContentSize() const
{
    return content->Size().y;
}

void ReelScrollView::SetCurrentIndex(int index)
{
    SetOffset(itemSize * float(index));
    OnScrollChange();
}

void ReelScrollView::InternalReload()
{
    if (!arrayCurrent.empty())
        FixFastReload(GetIndexRejectSkip(GetCurrentIndex()));
}

void ReelScrollView::OnScrollChange()
{
    if (arrayCurrent.empty())
        return;
    const int top = GetIndexRejectSkip(GetCurrentIndex());
    if (std::exchange(cacheOld, top) == top || FixFastReload(top))
        return;

    const int pool = int(listItem.size());
    if (!RowOf(top)) {
        // One slot towards the start: the row past the end of the window comes to the top.
        if (const int last = top + pool; last < totalNumberItem && RowOf(last))
            MoveRow(last, top);
    } else if (top >= 1 && RowOf(top - 1)) {
        // One slot towards the end: the row above the window goes to its end.
        if (const int next = top - 1 + pool; next < totalNumberItem && !RowOf(next))
            MoveRow(top - 1, next);
    }
}

void ReelScrollView::MoveRow(int from, int to)
{
    ReelBaseItem* row = std::exchange(arrayCurrent[std::size_t(from)], nullptr);
    arrayCurrent[std::size_t(to)] = row;
    Reload(*row, to);
}

// The window of entries that the pool should show for a top entry: from the top, or the last `pool` entries when the
// top is nearer the end than that. A window that is not wholly in place is dealt out again, so that a jump of any
// length, to the very last entry too, leaves every row on an entry of the view.
bool ReelScrollView::FixFastReload(int top)
{
    const int pool = int(listItem.size());
    if (pool >= totalNumberItem)
        return false; // Every entry has a row of its own.

    const int start = std::clamp(top, 0, totalNumberItem - pool);
    const auto inPlace = [this](int entry) {
        const ReelBaseItem* row = RowOf(entry);
        return row && row->Index() == entry;
    };
    // While scrolling one slot at a time the window runs from the top, or from one above it; near the end, where the
    // window stops short of the top, only a window that holds the last entry will do.
    bool isInPlace = true;
    for (int entry = start + 1; entry < start + pool - 1 && isInPlace; ++entry)
        isInPlace = inPlace(entry);
    if (isInPlace && ((start == top && inPlace(start)) || inPlace(start + pool - 1)))
        return false;

    std::ranges::fill(arrayCurrent, nullptr);
    for (int k = 0; k < pool; ++k) {
        arrayCurrent[std::size_t(start + k)] = listItem[std::size_t(k)].Get();
        Reload(*listItem[std::size_t(k)], start + k);
    }
    return true;
}

void ReelScrollView::MoveToIndex(int targetIndex, float duration)
{
    if (targetIndex < 0)
        return;
    _gliding.Cancel();
    _gliding = Glide(targetIndex, duration);
}

Task<> ReelScrollView::Glide(int targetIndex, float duration)
{
    const float start = Offset();
    const float end = itemSize * float(targetIndex) - 2 * itemSize;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::DeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        SetOffset(start + (end - start) * t);
        OnScrollChange();
        co_await EndOfFrame();
    }
    SetOffset(end);
    OnScrollChange();
}

} // namespace kit
