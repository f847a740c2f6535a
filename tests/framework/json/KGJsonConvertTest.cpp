/*
 * Checks how JSON conversion behaves when reading or writing fails. The plain calls fall back to a
 * default object or "{}", while the Try calls return nullopt, and failures are also announced
 * through ErrorSignal, which the fixture collects in errors.
 */
#include "framework/json/KGJsonConvert.h"

#include "base/OrderedMap.h"
#include "framework/signals/FrameworkSignals.h"
#include "support/RuntimeTest.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Account {
    int World = 1;
    OrderedMap<int, std::string> Names;

    RECORD(Account, FIELD(World), FIELD(Names));
};

// Its writing fails by throwing, which lets a test reach the error path of serialization.
struct Unwritable {
    Json ToJson() const { throw std::runtime_error("no form"); }
    static Unwritable FromJson(const Json&) { return {}; }
};

class KGJsonConvertTest : public RuntimeTest {
protected:
    KGJsonConvertTest()
    {
        // Subscribed before the test body runs, with the fixture's root as owner.
        SignalBus::Get<ErrorSignal>().Subscribe(&root,
            [this](const ErrorSignalPayload& error) { errors.push_back(error); });
    }

    std::vector<ErrorSignalPayload> errors;
};

TEST_F(KGJsonConvertTest, TextThatIsNotJsonIsReportedAndGivesTheDefault)
{
    EXPECT_EQ(KGJsonConvert::DeserializeObject<Account>("<html>"), Account());
    EXPECT_THAT(platform.console.LinesAt(Platform::Console::Level::Error),
        ElementsAre(StartsWith("[Syntax Error] Line 1, Position 0: "),
            "Error during deserialize object.\nType: Account \nValue: <html>"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].methodName, "DeserializeObject<T>");
    EXPECT_EQ(errors[0].payload.At("json"), "<html>");
}

TEST_F(KGJsonConvertTest, AHalfReadRecordIsNeverHandedOut)
{
    // World can be read as 5 before the list under "1" fails as a string. Expecting World to be 1
    // again shows that the partly filled record was thrown away.
    const char* text = R"({"World":5,"Names":{"1":[]}})";
    EXPECT_EQ(KGJsonConvert::DeserializeObject<Account>(text), Account());
    EXPECT_EQ(KGJsonConvert::TryDeserializeObject<Account>(text), std::nullopt);
}

TEST_F(KGJsonConvertTest, AnUnreadableMapOfNamesIsLoggedAndTheRestIsRead)
{
    // A 7 in place of the whole map costs only the map: Names stays empty, and World, which comes
    // after it in the text, is still read. A bad value inside the map, as in the test before,
    // loses the whole record.
    EXPECT_EQ(KGJsonConvert::DeserializeObject<Account>(R"({"Names":7,"World":5})"), Account{.World = 5});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].className, "ListToDictionaryConverter");
}

TEST_F(KGJsonConvertTest, AFailedWriteCanBeToldFromAnEmptyObject)
{
    // Both calls raise an error, hence two entries, but only the second tells its caller of the
    // failure.
    EXPECT_EQ(KGJsonConvert::SerializeObject(Unwritable()), "{}");
    EXPECT_EQ(KGJsonConvert::TrySerializeObject(Unwritable()), std::nullopt);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].payload, (JsonObject{{"errorMessage", "no form"}, {"sourceType", "Unwritable"}}));
}

TEST_F(KGJsonConvertTest, ADictionaryKeepsTheOrderOfItsRecord)
{
    const Account account{2, {{3, "Shelly"}}};
    EXPECT_EQ(KGRecordExtensions::ToDictionary(account).ToString(), R"({"World":2,"Names":{"3":"Shelly"}})");
    EXPECT_EQ(KGJsonConvert::DeepCopy(account), account);
}

} // namespace
