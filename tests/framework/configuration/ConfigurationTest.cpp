/*
 * Checks the two ways a configuration gets its values: a designers' file, which must be free of
 * faults, and a remote document, which may be incomplete or partly unreadable. A small
 * configuration with a derived total stands in for the real ones. The file loader throws with the
 * place of the fault, while the remote path logs it and keeps the old values. Parse runs after
 * remote values are applied, and a refusal there undoes the whole update.
 */
#include "framework/configuration/Configuration.h"

#include "base/DateTime.h"
#include "framework/signals/FrameworkSignals.h"
#include "platform/Assets.h"
#include "support/RuntimeTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct NestConfiguration : Configuration {
    void Parse() override
    {
        // Parse can run several times on one object, so without this reset the new costs would be
        // added to the old total.
        totalCost = 0;
        for (const int cost : Costs) {
            if (cost < 0)
                throw std::runtime_error("A cost is negative.");
            totalCost += cost;
        }
    }

    int Size = 3;
    bool isOpen = false;
    DayOfWeek Day = DayOfWeek::Monday;
    std::vector<int> Costs{1, 2};
    int totalCost = 0;

    // Size is left out of remote overriding, and isOpen is read and written as "Open". totalCost
    // isn't listed, so it appears in no JSON and has to be checked directly.
    RECORD(NestConfiguration, FIELD(Size), REMOTE_FIELD_AS(isOpen, "Open"), REMOTE_FIELD(Day), REMOTE_FIELD(Costs));
};

struct OneFile : Platform::Files {
    std::optional<std::string> Read(std::string_view path) override
    {
        // Any other path counts as missing, so a loader that asked for a different name would
        // fail. An empty optional makes the expected file missing too.
        return path == "settings/NestConfiguration.json" ? text : std::nullopt;
    }

    std::optional<std::string> text;
};

class ConfigurationTest : public RuntimeTest {
protected:
    void Load(std::optional<std::string> text)
    {
        OneFile files;
        files.text = std::move(text);
        SettingsLoader(nest).LoadDesignerValues(files);
    }

    void Apply(std::string_view section)
    {
        ApplyRemoteConfiguration(nest, JsonObject{{"NestConfiguration", Json::Parse(section)}});
    }

    NestConfiguration nest;
};

TEST_F(ConfigurationTest, TheDesignersFileFillsEveryListedField)
{
    Load(R"({"Size":5,"Open":true})");
    EXPECT_EQ(WriteJson(nest), R"({"Size":5,"Open":true,"Day":"Monday","Costs":[1,2]})");

    // A configuration that lists no fields needs no settings file.
    Configuration withoutFields;
    EXPECT_NO_THROW(LoadSettings(withoutFields));
}

TEST_F(ConfigurationTest, ABadFileIsNamedWithThePlaceOfTheFault)
{
    // The faults are, in turn, no file, bad syntax on the second line, a wrong type at index 1 of
    // a list, and a key that matches no field.
    const std::pair<std::optional<std::string>, std::string> cases[] = {{std::nullopt, " is missing"},
        {"{\n,}", ": Line 2"}, {R"({"Costs":[1,"2"]})", ": Costs[1]: "}, {R"({"Sise":1})", ": Sise: "}};
    for (const auto& [text, place] : cases)
        EXPECT_THAT([&] { Load(text); },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr("settings/NestConfiguration.json" + place)));
}

TEST_F(ConfigurationTest, OnlyMarkedFieldsAreOverriddenAndOnlyUnderTheirKeys)
{
    // Size isn't open to remote change, and "isOpen" is the member's name rather than its key, so
    // both are ignored without an error. Booleans may come as text, and the day's name is matched
    // regardless of case.
    Apply(R"({"Size":9,"Open":"True","isOpen":false,"Day":"friday","Costs":[7]})");
    EXPECT_EQ(WriteJson(nest), R"({"Size":3,"Open":true,"Day":"Friday","Costs":[7]})");
    EXPECT_EQ(nest.totalCost, 7);
    EXPECT_THAT(platform.console.LinesAt(Platform::Console::Level::Error), testing::IsEmpty());
}

TEST_F(ConfigurationTest, ParseRunsEvenWhenTheDocumentSaysNothingOfTheClass)
{
    ApplyRemoteConfiguration(nest, JsonObject{{"Version", 1}});
    // totalCost starts at 0, so 3 = 1 + 2 shows that Parse ran on the default costs.
    EXPECT_EQ(nest.totalCost, 3);
}

TEST_F(ConfigurationTest, AnUnreadableFieldKeepsItsWholeValueAndTheOthersAreRead)
{
    // The 7 is readable but the "x" isn't, so the list stays [1,2] instead of taking the part
    // already read.
    Apply(R"({"Open":true,"Day":"Caturday","Costs":[7,"x"]})");
    EXPECT_EQ(WriteJson(nest), R"({"Size":3,"Open":true,"Day":"Monday","Costs":[1,2]})");
    EXPECT_TRUE(platform.console.Contains("Exception in field:Day. Exception: "));
    EXPECT_TRUE(platform.console.Contains("Exception in field:Costs. Exception: "));
}

TEST_F(ConfigurationTest, AnAbsentFieldKeepsItsValueAndIsReportedIfItCannotBeNull)
{
    Apply(R"({"Day":"Friday"})");
    EXPECT_THAT(nest.Costs, ElementsAre(1, 2));
    // The log names the member, not its key "Open".
    EXPECT_TRUE(platform.console.Contains("Exception in field:isOpen"));
    EXPECT_FALSE(platform.console.Contains("Exception in field:Costs"));
}

// At the start as on a refresh: the class keeps what it had, the error is logged, and nothing is thrown at the caller.
TEST_F(ConfigurationTest, ValuesThatParseRefusesAreTakenBackAndLogged)
{
    std::vector<ErrorSignalPayload> errors;
    SignalBus::Get<ErrorSignal>().Subscribe(&root, [&](const ErrorSignalPayload& error) { errors.push_back(error); });
    // A good update comes first, so that going back to the last values can be told from going back
    // to the defaults.
    Apply(R"({"Open":true,"Day":"Friday","Costs":[4]})");
    EXPECT_TRUE(errors.empty());
    EXPECT_NO_THROW(Apply(R"({"Open":false,"Day":"Sunday","Costs":[9,-1]})"));
    EXPECT_EQ(WriteJson(nest), R"({"Size":3,"Open":true,"Day":"Friday","Costs":[4]})");
    // Parse had already added the 9 when it met the -1, so the derived total must be restored
    // along with the listed fields.
    EXPECT_EQ(nest.totalCost, 4);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].className, "Configuration");
    EXPECT_EQ(errors[0].methodName, "LoadServiceConfiguration");
    EXPECT_EQ(errors[0].log, "Exception during deserialize NestConfiguration");
}

} // namespace
