#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/OrderedMap.h"
#include "base/Record.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// One-letter names, which the fuzzer soon stumbles on.
struct Sample {
    int i = 0;
    double f = 0;
    Base::Decimal d;
    Base::DateTime t;
    Base::DayOfWeek e{};
    Base::OrderedMap<int, std::string> m;
    std::vector<std::unique_ptr<Sample>> v;

    RECORD(Sample, FIELD(i), FIELD(f), FIELD(d), FIELD(t), FIELD(e), FIELD(m), FIELD(v));
};

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

// Any bytes can be written as a string. As a document they are either refused, or can be written and read again.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    const std::string_view text(bytes, size);
    Require(Base::Json::TryParse(Base::Json(text).ToString()).has_value());
    const auto json = Base::Json::TryParse(text);
    if (!json)
        return 0;
    Require(Base::Json::Parse(json->ToString()) == *json);

    // Reading text as it is parsed gives what reading its tree gives, down to the error. The tree's own text is read,
    // since a member given twice counts once in a tree.
    const auto read = [](const Base::JsonSource& source, Sample& sample) -> std::string {
        try {
            Base::ReadJsonInto(source, sample);
            return "";
        } catch (const Base::JsonError& error) {
            return error.what();
        }
    };
    Sample sample;
    Sample fromText;
    const std::string problem = read(*json, sample);
    Require(read(json->ToString(), fromText) == problem);
    if (!problem.empty())
        return 0;
    Require(fromText == sample);
    Require(Base::ReadJson<Sample>(Base::WriteJson(sample)) == sample);
    Sample fromRaw;
    read(text, fromRaw);
    return 0;
}
