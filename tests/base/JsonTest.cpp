/*
 * Checks the JSON type from text to tree and back: spelling, errors, numbers, equality and
 * pointers. The largest test runs ParseWithLongStrings beside Parse and takes Parse as the
 * measure, so the two must agree on valid and on broken text alike.
 */
#include "base/Json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace Base {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, ADocumentPassesThroughUnchanged)
{
    // Numbers keep their spelling, even 1.50, -0 and one too long for any integer type, and
    // members keep their order.
    for (const char* text : {R"({"z":[1.50,-0,-7,-1E+2,123456789012345678901234567890],"a":{},"é":[null,true,[]]})",
             R"("a\"b\\c\n\u0001😀")", "-12.5", "0"})
        EXPECT_EQ(Json::Parse(text).ToString(), text);
}

TEST(Json, MalformedTextIsAnErrorThatSaysWhere)
{
    for (const std::string& text :
        std::vector<std::string>{"", " ", "{", "[1,]", "{} x", "NaN", "01", "\"\xFF\"", std::string(100'000, '[')})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
    // Lines count from 1 and positions from 0: seven characters stand before the question mark.
    EXPECT_THAT([] { Json::Parse("{\n  \"a\": ?}"); }, ThrowsMessage<JsonError>(StartsWith("Line 2, Position 7: ")));
}

// Either the same tree or the same error.
std::string ParsedOrError(const std::function<Json(std::string_view)>& parse, std::string_view text)
{
    try {
        return parse(text).ToString();
    } catch (const JsonError& error) {
        // The message is part of the result, so both parsers must also name the same place.
        return std::string("error: ") + error.what();
    }
}

TEST(Json, LongStringsReadAsTheParserReadsThem)
{
    // Each inside a string long enough to be undone before the parsing, at every place within sixteen bytes.
    const std::vector<std::string> contents = {R"(\"\\\/\b\f\n\r\t)", R"(\u0041\u00e9\u20AC\ud83d\ude00\u0000)",
        "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\x01", "\x7F", "\xC0\x80", "\xC2", "\xE0\x9F\xBF",
        "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xE2\x82", "\xFF", R"(\ud800)", R"(\udc00)",
        R"(\ud800\u0041)", R"(\ud800x)", R"(\x)", R"(\u12g4)", R"(\u12)", R"(\)", R"(\n)", R"(\u0041)", "\xEF\xBF\xBD"};
    const std::string quoted = R"(\"id\":17,)";
    std::vector<std::string> texts;
    for (const std::string& content : contents) {
        for (std::size_t shift = 0; shift < 16; ++shift) {
            // From 1,030 to 1,045 letters, which moves the content through all sixteen offsets.
            const std::string before(1'030 + shift, 'a');
            // What follows starts with a backslash, so the content that is a single backslash
            // pairs up with it, and the quote after them ends the string early.
            std::string body = before + content + quoted;
            texts.push_back(R"({"key":"k","value":{"Long":")" + body + R"(","Short":"a\"b"}})");
            // The string is never closed, so here the parsers are compared on their errors.
            texts.push_back("[\"" + body);
        }
    }
    const std::string longText(2'000, 'z');
    const std::string longQuoted = [&] {
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += quoted;
        return text;
    }();
    // Long strings as keys and values, beside errors that come after or between them: a trailing
    // comma, text after the end, a missing comma and a raw line break.
    for (const std::string& text :
        {"[\"" + longQuoted + "\",]", "{\"" + longQuoted + "\":1} x", R"({"a":1"b":")" + longQuoted + "\"}",
            "{\"" + longText + "\":\"" + longQuoted + "\",\"b\":[\"" + longText + "\",\"\\\"\"]}",
            "\"" + longQuoted + "\"", "\"" + longQuoted + "\n\"", "  \"" + longQuoted + "\"  "})
        texts.push_back(text);

    // And mixed at random, in a fixed sequence.
    const std::vector<std::string> pieces = {"a", "bcdefgh", R"(\")", R"(\\)", R"(\/)", R"(\n)", R"(\u00e9)",
        "\xC3\xA9", R"(\ud83d\ude00)", "\x01", "\"", R"(\q)"};
    std::minstd_rand random(7);
    for (int count = 0; count < 200; ++count) {
        // Even rounds leave out the last three pieces, a control byte, a bare quote and an unknown
        // escape, and so stay valid. A new valid piece therefore belongs before those three.
        std::string text = "[\"";
        while (text.size() < 1'100)
            text += pieces[random() % (pieces.size() - (count % 2 == 0 ? 3 : 0))];
        texts.push_back(text + "\",1]");
    }

    for (const std::string& text : texts)
        EXPECT_EQ(ParsedOrError(Json::ParseWithLongStrings, text), ParsedOrError(Json::Parse, text))
            << text.substr(0, 40) << " ... " << text.substr(text.size() - std::min<std::size_t>(text.size(), 60));
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue)
{
    // Few members and many, so that a lookup that works differently in large objects is tested
    // too.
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
    // Infinities and NaN must survive as well, although the bare word NaN is malformed text.
    for (const double value : {0.1, 1.0 / 3, 123456789.12345679, 1.7976931348623157e308, 5e-324, -infinity, infinity})
        EXPECT_EQ(Json::Parse(Json(value).ToString()).AsDouble(), value);
    EXPECT_TRUE(std::isnan(Json::Parse(Json(std::nan("")).ToString()).AsDouble()));
    // 0.1f is written as the shortest text for a float and not with the digits it gains as a
    // double.
    EXPECT_EQ(Json(JsonArray{100000.0, 0.1f, 0.0001, 1e21}).ToString(), "[100000,0.1,0.0001,1e+21]");
    // This is 2^53 + 1, which a double can't hold, so the value must not pass through one.
    EXPECT_EQ(Json::Parse("9007199254740993").AsInt64(), 9007199254740993);
}

TEST(Json, AnIntegerMustBeWholeAndFit)
{
    EXPECT_EQ(Json::Parse("1.2e3").AsInt(), 1200);
    // A fraction, one more than the largest int, a number far too large, and two values that
    // aren't numbers.
    for (const char* text : {"1.5", "2147483648", "1e300", "\"1\"", "null"})
        EXPECT_THROW(Json::Parse(text).AsInt(), JsonError) << text;
}

TEST(Json, InvalidUtf8IsReplacedOnWriting)
{
    // The broken lead byte becomes one replacement character and the bracket after it is kept. The
    // encoded surrogate is invalid byte by byte and becomes three.
    EXPECT_EQ(Json::Parse(Json("a\xC3(\xED\xA0\x80").ToString()).AsString(), "a\uFFFD(\uFFFD\uFFFD\uFFFD");
}

TEST(Json, EqualityIgnoresMemberOrderAndTheSpellingOfNumbers)
{
    EXPECT_EQ(Json::Parse(R"({"a":1.0,"b":[2]})"), (JsonObject{{"b", JsonArray{2}}, {"a", 1}}));
    EXPECT_NE(Json::Parse(R"({"a":1})"), (JsonObject{{"b", 1}}));
    // As doubles these two would be equal.
    EXPECT_NE(Json(9007199254740993), Json(9007199254740992));
    EXPECT_NE(Json(1), Json("1"));
}

TEST(Json, PointersReadAndBuildNestedValues)
{
    Json json = Json::Parse(R"({"list":[1]})");
    // A dash as the index appends, and ~1 stands for a slash inside a key. Missing objects on the
    // way are created.
    json.SetPointer("/list/-", 2);
    json.SetPointer("/list/0", 3);
    json.SetPointer("/a~1b/c", true);
    EXPECT_EQ(json.ToString(), R"({"list":[3,2],"a/b":{"c":true}})");
    EXPECT_EQ(*json.FindPointer("/list/1"), 2);
    // Looking for a missing place gives null, while setting one past the end of a list or inside a
    // number throws.
    EXPECT_EQ(json.FindPointer("/list/2/x"), nullptr);
    EXPECT_THROW(json.SetPointer("/list/5", 0), JsonError);
    EXPECT_THROW(json.SetPointer("/list/0/x", 0), JsonError);
}

} // namespace
} // namespace Base
