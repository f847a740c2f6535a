/*
 * Checks how services are installed at the start, given their settings and released again. Probes
 * write to a shared log when they are initialized, poked and deinitialized, so one string shows
 * order, settings and number of calls. Tests set the backend's configuration answer, add services,
 * and step until the start is through; Refresh then plays an update in mid-session.
 */
#include "framework/StartupTest.h"
#include "framework/configuration/KGConfigurationService.h"
#include "player/realtime/FirebaseService.h"

using testing::ElementsAre;
using testing::HasSubstr;

// Outside the unnamed namespace, since settings are found by their class's name.
struct ProbeConfiguration : Configuration {
    // Throwing here refuses the settings just read. The tests below use a negative Size to see
    // what a service is left with.
    void Parse() override
    {
        if (Size < 0)
            throw std::invalid_argument("Size is negative");
    }

    int Size = 0;

    RECORD(ProbeConfiguration, REMOTE_FIELD(Size));
};

namespace {

struct PokeSignal : Signal<> {};

// The number only makes separate types, so two probes can be installed side by side.
template <int Kind>
struct Probe : KGService<ProbeConfiguration> {
    Probe(std::string* log, std::string name) : log(log), name(std::move(name)) {}

    void Initialize() override
    {
        *log += fmt::format("+{}{} ", name, Configuration.Size);
        // Subscribed on initialization, so a poke is logged only while the service is in use.
        Subscribe<PokeSignal>(&Probe::Poke);
    }
    void Deinitialize() override { *log += fmt::format("-{} ", name); }
    void Poke() { *log += "poked "; }

    std::string* log;
    std::string name;
};

// Can be installed only if a Probe<1> is there to be injected.
struct Needy : KGService<Configuration> {
    Injected<Probe<1>> probe{this};
};

struct InstallerTest : StartupTest {
    // Gives Size a local value of 1, which a probe shows when the remote answer brings none or is
    // refused.
    InstallerTest() { platform.files.Override("settings/ProbeConfiguration.json", R"({"Size": 1})"); }
    // The probes write to log when they are deinitialized. log is a member of this class and would
    // be gone by the time the base class is destroyed, so they have to go first.
    ~InstallerTest() override { root.DestroyChildren(); }

    // The answer must be set before the signal, which starts the request. The steps let the answer
    // arrive.
    void Refresh(std::string answer)
    {
        configuration = Reply::Ok(std::move(answer));
        SignalBus::Get<MidSessionUpdateSignal>().Invoke();
        Step(2);
    }

    std::string log;
};

TEST_F(InstallerTest, ServicesAreInstalledInOrderWithTheirRemoteSettingsAndTheirCollaborators)
{
    configuration = Reply::Ok(R"({"Version": 12, "ProbeConfiguration": {"Size": 7}})");
    const auto& needy = Add<Needy>();
    Add<Probe<1>>(&log, "replaced");
    Add<Probe<2>>(&log, "b");
    // A second Probe<1> takes the place of the first: "replaced" never appears in the log, and "a"
    // is initialized before "b" although it was added later. Needy was added before both and still
    // gets this one.
    const auto& first = KGServiceBase::AddTo<Probe<1>>(host.Add(Make()), &log, "a");
    StepUntilLoaded();

    EXPECT_EQ(log, "+a7 +b7 ");
    EXPECT_EQ(&*needy.probe, &first);
    EXPECT_EQ(ServiceLocator::Get<KGConfigurationService>().ConfigVersion(), 12);
    // Lookup goes by the exact type, so a shared base class finds nothing.
    EXPECT_THROW(ServiceLocator::Get<KGServiceBase>(), std::out_of_range);
}

// Each save's answer is checked against it: a version of another kind once failed every save's check from then on.
TEST_F(InstallerTest, AVersionThatCannotBeReadCountsAsTheOldest)
{
    configuration = Reply::Ok(R"({"Version": 1.5})");
    Add<Probe<1>>(&log, "a");
    StepUntilLoaded();
    EXPECT_EQ(ServiceLocator::Get<KGConfigurationService>().ConfigVersion(), 0);
}

TEST_F(InstallerTest, AServiceThatCannotBeInstalledStopsTheStartThere)
{
    // No Probe<1> is added. The start ends at Needy, so the probe behind it is never initialized
    // and the log stays empty.
    Add<Needy>();
    Add<Probe<2>>(&log, "b");
    Pass(1);
    EXPECT_EQ(loaded.count, 0);
    EXPECT_EQ(log, "");
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Needy could not be installed")));
}

TEST_F(InstallerTest, AnUnreadableFirstConfigurationIsAskedForAgain)
{
    configuration = Reply::Ok("<html>");
    // The next request comes after 5 seconds. At 4.9 only one has been made, and the new answer is
    // in place for the second.
    Pass(4.9);
    configuration = Reply::Ok("{}");
    EXPECT_EQ(platform.http.requests.size(), 1);
    Pass(0.3);
    EXPECT_EQ(loaded.count, 1);
}

TEST_F(InstallerTest, EveryRefreshEndsWithItsSignalAndABadOneKeepsTheOldValues)
{
    const Heard<GameConfigurationHasChangedSignal> changed;
    const auto& probe = Add<Probe<1>>(&log, "a");
    StepUntilLoaded();

    int refreshes = 0;
    // Size goes to 5, stays there for text that can't be read and for a refused -1, then goes to
    // 6, so a bad refresh doesn't block the next one. The signal is counted in all four rounds.
    for (const auto& [answer, size] : {std::pair(R"({"ProbeConfiguration": {"Size": 5}})", 5), {"[", 5},
             {R"({"ProbeConfiguration": {"Size": -1}})", 5}, {R"({"ProbeConfiguration": {"Size": 6}})", 6}}) {
        Refresh(answer);
        EXPECT_EQ(changed.count, ++refreshes) << answer;
        EXPECT_EQ(probe.Configuration.Size, size) << answer;
    }
    // Refreshed settings are put into the running service without initializing it again.
    EXPECT_EQ(log, "+a1 ");
    EXPECT_TRUE(platform.console.Contains("ProbeConfiguration keeps its old settings: Size is negative"));
    EXPECT_TRUE(platform.console.Contains("Exception during deserialize ProbeConfiguration"));
}

// A value that one feature turns down once stopped the whole start on the title, without a word.
TEST_F(InstallerTest, AFirstConfigurationThatAServiceRefusesLeavesItItsOwnValuesAndTheStartGoesOn)
{
    configuration = Reply::Ok(R"({"ProbeConfiguration": {"Size": -4}})");
    const auto& probe = Add<Probe<1>>(&log, "a");
    Add<Probe<2>>(&log, "b");
    StepUntilLoaded();
    EXPECT_EQ(log, "+a1 +b1 ");
    EXPECT_EQ(probe.Configuration.Size, 1);
    EXPECT_TRUE(platform.console.Contains("Exception during deserialize ProbeConfiguration"));
    EXPECT_THAT(TakeFailures(), testing::IsEmpty());
}

TEST_F(InstallerTest, ClosingTheGameReleasesTheServicesOnceAndTheSessionEndsOnce)
{
    const Heard<SessionEndedSignal> ended;
    Add<Probe<1>>(&log, "a");
    StepUntilLoaded();

    SignalBus::Get<PokeSignal>().Invoke();
    // Closing twice logs a single "-a", and the poke that follows is no longer heard.
    SignalBus::Get<GameClosedSignal>().Invoke().Invoke();
    SignalBus::Get<PokeSignal>().Invoke();
    EXPECT_EQ(log, "+a1 poked -a ");

    runtime.ShutDown();
    host.Destroy();
    // Taking the host down calls Deinitialize once more, so a service has to bear a second call.
    // The end of the session is still signalled only once.
    EXPECT_EQ(log, "+a1 poked -a -a ");
    EXPECT_EQ(ended.count, 1);
}

Task<DependencyStatus> UnavailableAfterThreeSeconds()
{
    co_await Delay(3);
    co_return DependencyStatus::Unavailable;
}

TEST_F(InstallerTest, TheStartWaitsForTheDatabaseCheckAndGoesOnWhateverItSays)
{
    // Takes the function itself, not a running task, so the 3 seconds begin when the service calls
    // it.
    Add<FirebaseService>(UnavailableAfterThreeSeconds);
    Pass(3);
    EXPECT_EQ(loaded.count, 0);
    StepUntilLoaded();
    EXPECT_TRUE(platform.console.Contains("Could not resolve all Firebase dependencies: Unavailable"));
}

} // namespace
