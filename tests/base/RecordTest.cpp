/*
 * Sends records through JSON and back, where one list of fields drives reading, writing, comparing
 * and formatting. World holds many kinds of field and FullWorld is its text in listed order, so
 * most tests read a text into a World and compare either the value or the text written from it.
 * Reading is lenient unless Strict is passed, and errors are compared by message because the path
 * to the bad value is part of it.
 */
#include "base/Record.h"

#include "base/Color.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/OrderedMap.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>

namespace {

using Base::JsonError;
using Base::OrderedMap;
using Base::ReadJson;
using Base::WriteJson;
using testing::StrEq;
using testing::ThrowsMessage;

// A value without a number follows the one before it, so Rare is 2.
#define GRADE_VALUES(X) X(Common, 1) X(Rare) X(Unknown, 9999)
NAMED_ENUM(Grade, GRADE_VALUES);

struct Stage {
    std::string Name = "?";
    Grade grade = Grade::Common;

    // The JSON key is "Grade", but formatted text still shows the member's own name, grade.
    RECORD(Stage, FIELD(Name), FIELD_AS(grade, "Grade"));
};

// Saved as "1.2".
struct Version {
    std::string text;

    // With this pair of methods the type is a single string in JSON, not an object with a text
    // field.
    Base::Json ToJson() const { return text; }
    static Version FromJson(const Base::Json& json) { return {json.AsString()}; }
};

struct World {
    bool Open = false;
    int Level = 0;
    std::int64_t Ends = 0;
    float Speed = 0;
    double Gold = 0;
    Base::Decimal Price;
    Base::DateTime Born;
    Base::Color Tint;
    Base::Vec2 Spot;
    Base::Json Extra;
    Version Build;
    std::optional<int> Best;
    std::vector<Stage> Stages;
    std::vector<bool> Claimed;
    std::set<int> Seen;
    OrderedMap<Grade, OrderedMap<int, double>> Odds;
    // A record may nest its own type through a pointer; an empty pointer is written as null.
    std::unique_ptr<World> Next;

    RECORD(World, FIELD(Open), FIELD(Level), FIELD(Ends), FIELD(Speed), FIELD(Gold), FIELD(Price), FIELD(Born),
        FIELD(Tint), FIELD(Spot), FIELD(Extra), FIELD(Build), FIELD(Best), FIELD(Stages), FIELD(Claimed), FIELD(Seen),
        FIELD(Odds), FIELD(Next));
};

class Counter {
    // The list stands inside the class, so it may name a private field.
    RECORD(Counter, FIELD_AS(_count, "Count"));

    int _count = 0;
};

struct Nothing {
    RECORD(Nothing);
};

// Has a virtual table and two bases, so that no inherited field lies where it does in its own class.
struct Boss : Counter, Stage {
    virtual ~Boss() = default;

    std::shared_ptr<const Nothing> Aura;

    // This order sets the order of the JSON keys: Stage's fields, Aura, then Count, although
    // Counter is the first base.
    RECORD(Boss, FIELDS_OF(Stage), FIELD(Aura), FIELDS_OF(Counter));
};

// Must match the writer's output exactly: no spaces, and keys in listed order. 9007199254740993 is
// 2 to the power 53 plus 1, which a double cannot hold, so Ends shows that integers are not read
// through one. 1.50 and 1.0 keep their zeros, Infinity is a string because JSON has no such
// number, and a Grade of 0 stays a number because it has no name. In Odds, 7 stays before -1, so
// keys are not sorted.
constexpr std::string_view FullWorld =
    R"({"Open":true,"Level":-3,"Ends":9007199254740993,"Speed":0.1,"Gold":"Infinity","Price":1.50,)"
    R"("Born":"2024-05-01T10:00:00Z","Tint":{"r":1,"g":0.5,"b":0,"a":1},"Spot":{"x":1,"y":-2},"Extra":{"k":[1.0]},)"
    R"("Build":"1.2","Best":0,"Stages":[{"Name":"a,","Grade":"Unknown"},{"Name":"","Grade":0}],)"
    R"("Claimed":[true,false],"Seen":[1,2],"Odds":{"Rare":{"7":0.25,"-1":1},"Common":{}},"Next":null})";

TEST(Record, EveryKindOfFieldSurvivesARoundTrip)
{
    EXPECT_EQ(WriteJson(ReadJson<World>(FullWorld)), FullWorld);
}

TEST(Record, EveryFieldCountsInEquality)
{
    const World full = ReadJson<World>(FullWorld);
    EXPECT_EQ(full, ReadJson<World>(FullWorld));
    Base::Json other = Base::ToJson(World());
    // A default World differs from the full one in each field but Next, which is null in both, so
    // Next gets an empty object and becomes a World.
    other["Next"] = Base::JsonObject();
    for (const auto& [name, value] : other.AsObject()) {
        World changed = ReadJson<World>(FullWorld);
        // One field changes per round, so an equality that skipped it would fail under that
        // field's name.
        Base::ReadJsonInto(Base::JsonObject{{name, value}}, changed);
        EXPECT_NE(changed, full) << name;
    }
}

TEST(Record, InheritedAndPrivateFieldsTakePart)
{
    const char* text = R"({"Name":"Yolk","Grade":"Rare","Aura":{},"Count":4})";
    const Boss boss = ReadJson<Boss>(text);
    EXPECT_EQ(boss.Name, "Yolk");
    EXPECT_EQ(WriteJson(boss), text);
    // Each read makes its own Aura, so equality has to compare what the pointers point to, not the
    // addresses.
    EXPECT_EQ(boss, ReadJson<Boss>(text));
    EXPECT_EQ(fmt::format("{}", boss), "Boss { Name = Yolk, grade = Rare, Aura = {}, _count = 4 }");
}

TEST(Record, ReadingInPlaceKeepsWhatIsNotMentionedAndReplacesLists)
{
    World world{.Level = 7, .Best = 3, .Stages = {{}, {}}, .Seen = {1}};
    // Null empties Best, which is optional, but is ignored for Seen, which is a list. The one
    // stage given replaces both old ones instead of being added to them or merged into the first.
    Base::ReadJsonInto(R"({"Stages":[{"Grade":2}],"Best":null,"Seen":null})", world);
    EXPECT_EQ(world, (World{.Level = 7, .Stages = {{"?", Grade::Rare}}, .Seen = {1}}));
}

TEST(Record, OnlyAStrictReaderRefusesLooseForms)
{
    // Each loose text stands beside the strict text of the same meaning: a key in the wrong case,
    // an unknown key that is dropped, a number or a bool in quotes, a number where a string
    // belongs, and a null list.
    const std::pair<const char*, const char*> cases[] = {{R"({"level":2})", R"({"Level":2})"}, {R"({"Lvel":2})", "{}"},
        {R"({"Gold":"2.5"})", R"({"Gold":2.5})"}, {R"({"Open":"True"})", R"({"Open":true})"},
        {R"({"Stages":[{"Name":5}]})", R"({"Stages":[{"Name":"5"}]})"}, {R"({"Stages":null})", "{}"}};
    for (const auto& [loose, exact] : cases) {
        EXPECT_EQ(ReadJson<World>(loose), ReadJson<World>(exact, Base::Strict));
        EXPECT_THROW(ReadJson<World>(loose, Base::Strict), JsonError) << loose;
    }
}

TEST(Record, AnErrorNamesThePathOfTheBadValue)
{
    // Names are joined by dots and list positions stand in brackets. A bad value at the root has
    // no path, so its message starts with the expectation.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Next":{"Stages":[{},{"Name":[]}]}})", "Next.Stages[1].Name: expected a string, found an array"},
        {R"({"Odds":{"Epic":{}}})", R"(Odds.Epic: expected a value of Grade, found "Epic")"},
        {R"({"Level":null})", "Level: expected an integer, found null"},
        {R"({"Level":3000000000})", "Level: expected an integer from -2147483648 to 2147483647, found 3000000000"},
        {"[]", "expected an object, found an array"}};
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { ReadJson<World>(text); }, ThrowsMessage<JsonError>(StrEq(message)));
}

// Text is read as the parser goes, a tree by walking it: both must come to the same value or the same error.
TEST(Record, TextAndTreeAreReadAlike)
{
    // These are the places where two readers could drift apart: repeated keys, escapes inside a
    // key, nested values under unknown names, integers written as 1e3 and numbers too large for
    // their field. FullWorld views a string literal, so its data ends in a null character and can
    // serve as a C string.
    const char* cases[] = {FullWorld.data(), R"({"Odds":{"Rare":{"7":1,"7":2},"Rare":{"8":3}}})",
        R"({"Level":1,"Next":{"Next":{"Gold":"2.5","Stages":[{"Na\u006de":"\"q\""}]}},"Level":2})",
        R"({"Stages":[{"Name":"x","Odd":{"a":[1,{"b":null}]}},null],"Unknown":[[],{}],"Extra":[1,"two",{"3":4}]})",
        R"({"Level":"12","Ends":1e3,"Best":"7","Seen":[3,1,3],"Claimed":[true],"Spot":null,"Tint":"#FF8800"})",
        R"({"Odds":{"common":{"0x1":1}}})", R"({"Odds":{"Common":{" 5":1,"-0":2,"05":3}}})",
        R"({"Stages":[{},{"Grade":"Legendary"}]})", R"({"Next":{"Next":{"Best":[]}}})", R"({"Level":1.5})",
        R"({"Odds":null,"Stages":null,"Next":5})", R"({"Build":"2.0","Extra":null,"Best":null})", "[1]", "null",
        R"({"Level":9007199254740993})", R"({"Speed":"NaN","Gold":1e400})"};
    // Values and errors both become text, so one comparison covers success and failure, and a
    // value on one side never equals an error on the other.
    const auto outcome = [](const Base::JsonSource& source, const Base::ReadOptions& options) {
        try {
            return WriteJson(ReadJson<World>(source, options));
        } catch (const JsonError& error) {
            return std::string("error: ") + error.what();
        }
    };
    for (const char* text : cases) {
        for (const Base::ReadOptions& options : {Base::ReadOptions(), Base::Strict}) {
            const Base::Json tree = Base::Json::Parse(text);
            EXPECT_EQ(outcome(text, options), outcome(tree, options)) << text;
        }
    }
}

TEST(Record, ASyntaxErrorCountsForMoreThanABadValue)
{
    // Level is already bad when the text breaks off after the last comma. The reader has to carry
    // on past the first error to find the second, which is the one it reports.
    EXPECT_THAT([] { ReadJson<World>(R"({"Level":"high","Gold":1,)"); },
        ThrowsMessage<Base::JsonSyntaxError>(testing::HasSubstr("Line 1")));
}

TEST(Record, AMapFromIntToStringIsAlsoReadFromAList)
{
    using Names = OrderedMap<int, std::string>;
    // A position becomes the key and null is left out, so "c" keeps key 2 although nothing is
    // stored under 1.
    EXPECT_EQ(ReadJson<Names>(R"(["a",null,"c"])"), (Names{{0, "a"}, {2, "c"}}));
    // A key that is not an integer is dropped by the lenient reader, along with its value.
    EXPECT_EQ(ReadJson<Names>(R"({"1":"x","y":"z"})"), (Names{{1, "x"}}));
    EXPECT_EQ(ReadJson<Names>("null"), Names());
}

TEST(Enum, NamesGoBothWays)
{
    EXPECT_EQ(fmt::format("{} {}", Grade::Unknown, Grade(5)), "Unknown 5");
    // Case is ignored, but the whole name has to match.
    EXPECT_EQ(Base::ParseEnum<Grade>("rARE"), Grade::Rare);
    EXPECT_EQ(Base::ParseEnum<Grade>("Rar"), std::nullopt);
    EXPECT_THAT(Base::ValuesOf<Grade>(), testing::ElementsAre(Grade(1), Grade(2), Grade(9999)));
}

} // namespace
