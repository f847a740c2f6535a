#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/OrderedMap.h"
#include "base/Record.h"

#include <cstdlib>
#include <memory>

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

    Sample sample;
    try {
        Base::ReadJsonInto(*json, sample);
    } catch (const Base::JsonError&) {
        return 0;
    }
    Require(Base::ReadJson<Sample>(Base::WriteJson(sample)) == sample);
    return 0;
}
