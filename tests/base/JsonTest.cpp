#include "base/Json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace Base {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, ADocumentPassesThroughUnchanged)
{
    for (const char* text : {R"({"z":[1.50,-0,-7,-1E+2,123456789012345678901234567890],"a":{},"é":[null,true,[]]})",
             R"("a\"b\\c\n\u0001😀")", "-12.5", "0"})
        EXPECT_EQ(Json::Parse(text).ToString(), text);
}

TEST(Json, MalformedTextIsAnErrorThatSaysWhere)
{
    for (const std::string& text :
        std::vector<std::string>{"", " ", "{", "[1,]", "{} x", "NaN", "01", "\"\xFF\"", std::string(100'000, '[')})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
    EXPECT_THAT([] { Json::Parse("{\n  \"a\": ?}"); }, ThrowsMessage<JsonError>(StartsWith("Line 2, Position 7: ")));
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue)
{
    for (const std::size_t others : {1, 100}) {
        std::string text = R"({"a":1,"a":2)";
        for (std::size_t i = 0; i < others; ++i)
            text += ",\"" + std::to_string(i) + "\":0";
        const Json json = Json::Parse(text + R"(,"a":3})");
        EXPECT_THAT(json.ToString(), StartsWith(R"({"a":3,"0":0)"));
        EXPECT_EQ(json.AsObject().size(), others + 1);
    }
}

TEST(Json, NumbersComeBackExactly)
{
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double value : {0.1, 1.0 / 3, 123456789.12345679, 1.7976931348623157e308, 5e-324, -infinity, infinity})
        EXPECT_EQ(Json::Parse(Json(value).ToString()).AsDouble(), value);
    EXPECT_TRUE(std::isnan(Json::Parse(Json(std::nan("")).ToString()).AsDouble()));
    EXPECT_EQ(Json(JsonArray{100000.0, 0.1f, 0.0001, 1e21}).ToString(), "[100000,0.1,0.0001,1e+21]");
    EXPECT_EQ(Json::Parse("9007199254740993").AsInt64(), 9007199254740993);
}

TEST(Json, AnIntegerMustBeWholeAndFit)
{
    EXPECT_EQ(Json::Parse("1.2e3").AsInt(), 1200);
    for (const char* text : {"1.5", "2147483648", "1e300", "\"1\"", "null"})
        EXPECT_THROW(Json::Parse(text).AsInt(), JsonError) << text;
}

TEST(Json, InvalidUtf8IsReplacedOnWriting)
{
    EXPECT_EQ(Json::Parse(Json("a\xC3(\xED\xA0\x80").ToString()).AsString(), "a\uFFFD(\uFFFD\uFFFD\uFFFD");
}

TEST(Json, EqualityIgnoresMemberOrderAndTheSpellingOfNumbers)
{
    EXPECT_EQ(Json::Parse(R"({"a":1.0,"b":[2]})"), (JsonObject{{"b", JsonArray{2}}, {"a", 1}}));
    EXPECT_NE(Json::Parse(R"({"a":1})"), (JsonObject{{"b", 1}}));
    EXPECT_NE(Json(9007199254740993), Json(9007199254740992));
    EXPECT_NE(Json(1), Json("1"));
}

TEST(Json, PointersReadAndBuildNestedValues)
{
    Json json = Json::Parse(R"({"list":[1]})");
    json.SetPointer("/list/-", 2);
    json.SetPointer("/list/0", 3);
    json.SetPointer("/a~1b/c", true);
    EXPECT_EQ(json.ToString(), R"({"list":[3,2],"a/b":{"c":true}})");
    EXPECT_EQ(*json.FindPointer("/list/1"), 2);
    EXPECT_EQ(json.FindPointer("/list/2/x"), nullptr);
    EXPECT_THROW(json.SetPointer("/list/5", 0), JsonError);
    EXPECT_THROW(json.SetPointer("/list/0/x", 0), JsonError);
}

} // namespace
} // namespace Base
