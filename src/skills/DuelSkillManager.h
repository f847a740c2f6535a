#pragma once

#include "base/TextFormat.h"
#include "duels/view/DuelBoardSlotView.h"
#include "framework/signals/Signal.h"
#include "items/eggs/EggConfig.h"
#include "skills/DuelSkillsSettings.h"
#include "skills/IDuelSkillManager.h"
#include "skills/view/SkillEffectView.h"

#include <functional>
#include <optional>

// The frame that every skill is built on. A skill is a manager: a component of the duel screen that the duel asks
// when an egg's skill charge is full. The managers of the five families are short, because what they share is here:
//
//   - SlotEffect and StartEffect: an effect on one slot, shown by a mark on it, counted in the slot's
//     activeSkillsCounter, applied, waited out (on the duel clock, ending early with the slot's egg or the duel) and
//     undone in a closing step that always runs. Timed factors, timed flags, shields, ticks and hits are all
//     SlotEffects with other steps.
//   - StartExternal: a change of the whole side's state, raised as an Activated signal and taken back by a
//     Deactivated one when its time is up or the duel ends, at most once at a time per side where the skill says so.
//
// Every factor that a skill multiplies in is divided out again by the same task, so effects on one slot combine and
// unwind in any order.
namespace Duels {

// Throws, naming the record and the list, when a per-rank list does not hold one entry for each rank.
void CheckRankLists(const Json& record, std::string_view name);

// Which token ends an effect's waits early, besides the end of the duel.
enum class SkillBinding { Target, Source, Duel };

// One skill's effect on one slot. Only `apply`, the waits and `undo` differ from skill to skill.
struct SlotEffect {
    SkillLook look = SkillLook::Badge;
    bool showView = true;

    // Runs at once, before StartEffect returns.
    std::function<void(DuelBoardSlotView&)> apply;

    // Runs `ticks` times, the first at once and then every `tickSeconds`, before the wait below.
    std::function<void(DuelBoardSlotView&)> tick;
    int ticks = 0;
    double tickSeconds = 1;

    // Then the effect lasts this long, or until `until` holds (tested once a frame).
    double seconds = 0;
    std::function<bool(const DuelBoardSlotView&)> until;

    // Runs only when the waits above ran their time, and is followed by one more wait. At the end of the frame, when
    // asked, after whatever else the frame does: a fireball lands after the next one of its barrage has been aimed.
    std::function<void(DuelBoardSlotView&)> then;
    double thenSeconds = 0;
    bool thenAtEndOfFrame = false;

    // The tint thaws with each of at most three ticks: full, normal, low.
    bool fades = false;

    // Always runs once, however the waits end.
    std::function<void(DuelBoardSlotView&)> undo;

    SkillBinding binding = SkillBinding::Target;
};

// What every manager has in common, whatever its settings.
class DuelSkillManagerBase : public Component, public IDuelSkillManager {
public:
    Sprite SkillIcon() const override;
    int VisualPriority() const override { return Settings().priority; }
    Decimal ChargeDuration(int rank) const override { return AtRank(Settings().chargeDurationPerRank, rank); }

    // The stars of the egg in the slot, which are the rank of what it casts.
    static int RankOf(const DuelBoardSlotView& slot);

    template <class T>
    static const T& AtRank(const std::vector<T>& list, int rank)
    {
        if (rank < 0 || std::size_t(rank) >= list.size())
            throw std::out_of_range(fmt::format("No value for rank {} in a list of {}", rank, list.size()));
        return list[std::size_t(rank)];
    }

    // Waits on the duel clock. A task that comes to one after its duel has ended, as a hit may end it, ends quietly
    // there, as it does when the duel ends during the wait.
    static Wait DuelDelay(double seconds, const CancellationToken& token = {});
    static Wait DuelUntil(std::function<bool()> condition, const CancellationToken& token = {});

    // The usual test of a target: it holds an egg, is not under this skill already, and is not veiled.
    bool UsualFilter(const DuelBoardSlotView& slot) const;
    bool Filter(const DuelBoardSlotView& slot) const override { return UsualFilter(slot); }
    bool Holds(const DuelBoardSlotView& slot, DuelSkill skill) const { return Count(slot, skill) > 0; }
    static int Count(const DuelBoardSlotView& slot, DuelSkill skill);

protected:
    virtual const SkillConfigBase& Settings() const = 0;

    // The description with each placeholder filled from one of the lists.
    template <class... Lists>
    std::string Describe(int rank, const Lists&... lists) const
    {
        return FormatText(Settings().description, GetSkillFullDescriptionFormat(rank, lists)...);
    }

    // Asks for the targets once and starts one effect on each, at the source's rank of this moment.
    void OnEachTarget(DuelBoardSlotView& source, const TargetFinder& targets,
        const std::function<SlotEffect(DuelBoardSlotView& target, int rank)>& make);

    // Starts the effect and returns once it has been applied.
    void StartEffect(DuelBoardSlotView& source, DuelBoardSlotView& target, SlotEffect effect);

public:
    // A skill hit from the source: it goes through the target's own damage rules, and is never doubled.
    static void Hit(DuelBoardSlotView& source, DuelBoardSlotView& target, double damage);

    // A hit of the source's damage times the factor, and its mark for a moment.
    static SlotEffect DirectHit(DuelBoardSlotView& source, double factor, double viewSeconds = 1.5,
        SkillBinding binding = SkillBinding::Target);
    // The same hit as a step of a longer effect, with the source's damage of that moment.
    static std::function<void(DuelBoardSlotView&)> HitOf(DuelBoardSlotView& source, double factor);

    // A factor of the target multiplied in for a while and divided out again.
    static SlotEffect TimedFactor(Decimal DuelBoardSlotView::* factor, Decimal by, double seconds,
        SkillLook look = SkillLook::Badge);

    // A flag of the target set for a while and cleared again. The flag is one value: the first effect to end clears
    // it.
    template <class T>
    static SlotEffect TimedFlag(T DuelBoardSlotView::* flag, T on, T off, double seconds,
        SkillLook look = SkillLook::Badge)
    {
        return {.look = look,
            .apply = [flag, on](DuelBoardSlotView& slot) { slot.*flag = on; },
            .seconds = seconds,
            .undo = [flag, off](DuelBoardSlotView& slot) { slot.*flag = off; }};
    }

protected:
    // A skill of the whole side: Activated now, then Deactivated after the duel seconds or with the duel. With flags,
    // a side that runs it already does nothing.
    void StartExternal(bool isEnemy, SkillActivationState* flags, double seconds, std::function<void()> activated,
        std::function<void()> deactivated);

private:
    Task<> RunEffect(Ref<DuelBoardSlotView> source, Ref<DuelBoardSlotView> target, SlotEffect effect);
    Task<> RunDeactivation(double seconds, std::function<void()> end);
};

// A manager with its own record, which it takes from the duel's settings at every parse of them.
template <class TConfig, TConfig DuelSkillsSettings::* InSettings, DuelSkill Id, SkillTargetType Type,
    DuelsVulnerableEggAlgo Algo>
class DuelSkillManager : public DuelSkillManagerBase {
public:
    using Record = TConfig;

    DuelSkill Skill() const override { return Id; }
    SkillTargetType TargetType() const override { return Type; }
    DuelsVulnerableEggAlgo LookupAlgo() const override { return Algo; }
    // A skill of the whole side asks the board for no slot.
    int Targets(int /*rank*/) const override { return Type == SkillTargetType::External ? 0 : 1; }

    // The side flags stay as they are: a refresh of the settings during a duel must not let a side run its skill
    // twice at once. Each flag is cleared by the end of the run that set it, which the end of the duel also brings.
    DuelSkillManager& Initialize(const TConfig& config)
    {
        _config = &config;
        return *this;
    }

    IDuelSkillManager* Configure(const DuelSkillsSettings& settings) override
    {
        CheckRanks(settings.*InSettings, TypeName<TConfig>());
        return &Initialize(settings.*InSettings);
    }

protected:
    const SkillConfigBase& Settings() const override { return Config(); }
    const TConfig& Config() const
    {
        if (!_config)
            throw std::logic_error(fmt::format("{} has no settings", NameOf(Id)));
        return *_config;
    }

    // The rank's duration in duel seconds, and in whole seconds for the skills that count them.
    double Duration(int rank) const { return AtRank(Config().durationPerRank, rank).ToDouble(); }
    int WholeSeconds(int rank) const { return AtRank(Config().durationPerRank, rank).ToInt(); }
    template <class T>
    const T& At(const std::vector<T> TConfig::* list, int rank) const
    {
        return AtRank(Config().*list, rank);
    }

    // One hit on each target, of the rank's factor of the source's damage.
    void HitEachTarget(DuelBoardSlotView& source, const TargetFinder& targets,
        const std::vector<Decimal> TConfig::* factors)
    {
        OnEachTarget(source, targets, [this, &source, factors](DuelBoardSlotView&, int rank) {
            return DirectHit(source, At(factors, rank).ToDouble());
        });
    }

    // A skill of the whole side that the duel runs: Activated with the payload now, Deactivated with it at the end.
    template <class TActivated, class TDeactivated>
    void StartSideSkill(bool isEnemy, double seconds, typename TActivated::Payload payload)
    {
        StartExternal(
            isEnemy, &_activationState, seconds, [payload] { SignalBus::Get<TActivated>().Invoke(payload); },
            [payload] { SignalBus::Get<TDeactivated>().Invoke(payload); });
    }

    // Used only by the skills that a side may run once at a time.
    SkillActivationState _activationState;

private:
    template <class T>
    static void CheckRanks(const T& record, std::string_view name)
    {
        CheckRankLists(Base::ToJson(record), name);
    }

    const TConfig* _config = nullptr;
};

} // namespace Duels

// Opens the class of a skill's manager, named after the skill, with its record, target type and choice rule.
#define DUEL_SKILL_MANAGER(Name, Type, Algo) \
    class Name##SkillManager final \
        : public ::Duels::DuelSkillManager<Name##SkillConfig, &::Duels::DuelSkillsSettings::Name##SkillConfig, \
              ::Duels::DuelSkill::Name, ::Duels::SkillTargetType::Type, ::Duels::DuelsVulnerableEggAlgo::Algo>

namespace Duels {

// Where the families' managers are put: on the duel screen, and into the duel's registry.
using SkillRegistry = OrderedMap<DuelSkill, IDuelSkillManager*>;

template <class... TManagers>
void AddSkillManagers(Node& host, SkillRegistry& registry)
{
    const auto add = [&]<class TManager>() {
        auto& manager = host.AddComponent<TManager>();
        registry.Set(manager.Skill(), &manager);
    };
    (add.template operator()<TManagers>(), ...);
}

void AddGuardianSkills(Node& host, SkillRegistry& registry);
void AddFrostSkills(Node& host, SkillRegistry& registry);
void AddFireSkills(Node& host, SkillRegistry& registry);
void AddShadowSkills(Node& host, SkillRegistry& registry);
void AddLightningSkills(Node& host, SkillRegistry& registry);

// Every family's managers.
void AddDuelSkills(Node& host, SkillRegistry& registry);

} // namespace Duels
