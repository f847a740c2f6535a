#include "base/Json.h"

#include "base/JsonHandler.h"
#include "base/RecordTable.h"
#include "base/Utf8.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/src.hpp>

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Base {
namespace {

// A string of the text, numbered among all its strings and member names from 0, whose escapes are already undone.
struct Unescaped {
    std::size_t number = 0;
    std::string text;
};

// Turns the parser's events into a tree. Finished values wait on a stack until their container closes.
class TreeBuilder : public JsonHandler {
public:
    TreeBuilder() = default;
    // The parser meets each of these strings as an empty one, in its place.
    explicit TreeBuilder(std::vector<Unescaped>& unescaped) : _unescaped(&unescaped) {}

    // The value that was finished last, which is the whole document once it ends.
    Json TakeRoot()
    {
        Json root = std::move(_values.back());
        _values.pop_back();
        return root;
    }

    bool on_null(Error&) { return Push(nullptr); }
    bool on_bool(bool value, Error&) { return Push(value); }

    // The parser's own doubles are not always the nearest ones, so only the text is taken.
    bool on_number_part(Text part, Error&) { return Keep(part); }
    bool on_int64(std::int64_t, Text last, Error&) { return Push(Json::FromNumberText(TakeJoined(last))); }
    bool on_uint64(std::uint64_t, Text last, Error&) { return Push(Json::FromNumberText(TakeJoined(last))); }
    bool on_double(double, Text last, Error&) { return Push(Json::FromNumberText(TakeJoined(last))); }

    bool on_string_part(Text part, std::size_t, Error&) { return Keep(part); }
    bool on_string(Text last, std::size_t, Error&) { return Push(TakeString(last)); }

    bool on_key_part(Text part, std::size_t, Error&) { return Keep(part); }
    bool on_key(Text last, std::size_t, Error&)
    {
        _keys.push_back(TakeString(last));
        return true;
    }

    bool on_array_begin(Error&) { return true; }
    bool on_array_end(std::size_t size, Error&)
    {
        JsonArray elements(std::move_iterator(_values.end() - size), std::move_iterator(_values.end()));
        _values.resize(_values.size() - size);
        return Push(std::move(elements));
    }

    bool on_object_begin(Error&) { return true; }
    bool on_object_end(std::size_t size, Error&)
    {
        std::vector<JsonMember> members;
        members.reserve(size);
        for (std::size_t left = size; left > 0; --left)
            members.push_back({std::move(*(_keys.end() - left)), std::move(*(_values.end() - left))});
        _keys.resize(_keys.size() - size);
        _values.resize(_values.size() - size);
        return Push(JsonObject::FromMembers(std::move(members)));
    }

private:
    bool Push(Json value)
    {
        _values.push_back(std::move(value));
        return true;
    }

    std::string TakeString(Text last)
    {
        const std::size_t number = _strings++;
        if (_unescaped && _nextUnescaped < _unescaped->size() && (*_unescaped)[_nextUnescaped].number == number)
            return std::move((*_unescaped)[_nextUnescaped++].text);
        return TakeJoined(last);
    }

    std::vector<Json> _values;
    std::vector<std::string> _keys;
    std::vector<Unescaped>* _unescaped = nullptr;
    std::size_t _nextUnescaped = 0;
    std::size_t _strings = 0;
};

// Member names are short, and this compares them quicker than a call to memcmp does.
bool SameText(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] != right[i])
            return false;
    return true;
}

Json TreeOf(const Scalar& scalar)
{
    switch (scalar.kind) {
    case Scalar::Kind::Bool: return scalar.truth;
    case Scalar::Kind::Number: return Json::FromNumberText(std::string(scalar.text));
    case Scalar::Kind::String: return std::string(scalar.text);
    case Scalar::Kind::Null: break;
    }
    return nullptr;
}

// Turns the parser's events into the fields of a value. Records, maps and lists are filled in place, each a frame on
// a stack; any other value that is not a plain one is gathered into a tree and read from that. The first error stops
// the filling, but not the parsing, so that a syntax error further on still counts for more.
class FieldFeeder : public JsonHandler {
public:
    using Shape = Filling::Shape;

    FieldFeeder(std::string_view text, void* value, const ValueType& type, const ReadOptions& options)
        : _text(text), _rootSlot(value), _rootType(&type), _options(options)
    {
    }

    void ThrowFailure() const
    {
        if (_failure)
            std::rethrow_exception(_failure);
    }

    bool on_null(Error& error) { return _gathering ? _tree.on_null(error) : Deliver({}); }

    bool on_bool(bool value, Error& error)
    {
        return _gathering ? _tree.on_bool(value, error) : Deliver({.kind = Scalar::Kind::Bool, .truth = value});
    }

    bool on_number_part(Text part, Error& error) { return _gathering ? _tree.on_number_part(part, error) : Keep(part); }
    bool on_int64(std::int64_t value, Text last, Error& error)
    {
        if (_gathering)
            return _tree.on_int64(value, last, error);
        Deliver({.kind = Scalar::Kind::Number, .isInteger = true, .integer = value, .text = Joined(last)});
        _parts.clear();
        return true;
    }
    bool on_uint64(std::uint64_t value, Text last, Error& error)
    {
        return _gathering ? _tree.on_uint64(value, last, error) : DeliverText(Scalar::Kind::Number, last);
    }
    bool on_double(double value, Text last, Error& error)
    {
        return _gathering ? _tree.on_double(value, last, error) : DeliverText(Scalar::Kind::Number, last);
    }

    bool on_string_part(Text part, std::size_t size, Error& error)
    {
        return _gathering ? _tree.on_string_part(part, size, error) : Keep(part);
    }
    bool on_string(Text last, std::size_t size, Error& error)
    {
        return _gathering ? _tree.on_string(last, size, error) : DeliverText(Scalar::Kind::String, last);
    }

    bool on_key_part(Text part, std::size_t size, Error& error)
    {
        return _gathering ? _tree.on_key_part(part, size, error) : Keep(part);
    }
    bool on_key(Text last, std::size_t size, Error& error)
    {
        if (_gathering)
            return _tree.on_key(last, size, error);
        const std::string_view name = Joined(last);
        if (!_failed && !_passing)
            Name(name);
        _parts.clear();
        return true;
    }

    bool on_object_begin(Error& error) { return _gathering ? Gather(_tree.on_object_begin(error)) : Begin(true); }
    bool on_array_begin(Error& error) { return _gathering ? Gather(_tree.on_array_begin(error)) : Begin(false); }
    bool on_object_end(std::size_t size, Error& error)
    {
        return _gathering ? Ungather(_tree.on_object_end(size, error)) : End();
    }
    bool on_array_end(std::size_t size, Error& error)
    {
        return _gathering ? Ungather(_tree.on_array_end(size, error)) : End();
    }

private:
    struct Frame {
        Shape shape{};
        const ValueType* type = nullptr;
        const RecordTable* table = nullptr;
        const Field* fields = nullptr;
        std::size_t fieldCount = 0;
        void* (*element)(void* list) = nullptr;
        void* target = nullptr;
        // Records: where the next field likely is. Lists: the elements so far.
        std::size_t next = 0;
        // Records and maps: the member being read, and where its value goes, if anywhere. The name is a view of the
        // text where it can be, and a copy where the parser had to undo escapes or join parts.
        std::string_view key;
        std::string keyCopy;
        void* slot = nullptr;
        const ValueType* slotType = nullptr;
    };

    bool DeliverText(Scalar::Kind kind, Text last)
    {
        Deliver({.kind = kind, .text = Joined(last)});
        _parts.clear();
        return true;
    }

    // Where the value that begins now goes: a type of null passes it over.
    std::pair<void*, const ValueType*> TakeSlot()
    {
        if (_depth == 0)
            return {_rootSlot, std::exchange(_rootType, nullptr)};
        Frame& frame = _frames[_depth - 1];
        if (frame.shape == Shape::List) {
            ++frame.next;
            return {frame.element(frame.target), frame.slotType};
        }
        return {frame.slot, std::exchange(frame.slotType, nullptr)};
    }

    [[gnu::always_inline]] bool Deliver(const Scalar& scalar)
    {
        if (_failed || _passing)
            return true;
        const auto [slot, type] = TakeSlot();
        if (!type)
            return true;
        try {
            if (!type->filling->scalar || !type->filling->scalar(scalar, slot, _options))
                type->read(TreeOf(scalar), slot, _options);
        } catch (...) {
            Fail();
        }
        return true;
    }

    [[gnu::always_inline]] void Name(std::string_view name)
    {
        Frame& frame = _frames[_depth - 1];
        frame.key = name;
        if (name.data() < _text.data() || name.data() + name.size() > _text.data() + _text.size())
            frame.key = frame.keyCopy.assign(name);
        try {
            if (frame.shape == Shape::Map) {
                frame.slot = frame.type->filling->entry(frame.target, name);
                frame.slotType = frame.type->filling->inner;
            } else if (const Field* field =
                           frame.next < frame.fieldCount && SameText(frame.fields[frame.next].name, name)
                    ? frame.fields + frame.next
                    : frame.table->Find(name, frame.next, _options)) {
                frame.slot = field->locate(frame.target);
                frame.slotType = field->type;
                frame.next = field - frame.fields + 1;
            } else if (_options.strict) {
                throw JsonError(std::string(frame.table->TypeName()) + " has no such member");
            }
        } catch (...) {
            Fail();
        }
    }

    bool Begin(bool object)
    {
        if (_failed || _passing) {
            _passing += !_failed;
            return true;
        }
        auto [slot, type] = TakeSlot();
        if (!type) {
            _passing = 1;
            return true;
        }
        try {
            while (type->filling->shape == Shape::Holder) {
                slot = type->filling->hold(slot);
                type = type->filling->inner;
            }
            const Shape shape = type->filling->shape;
            if (object ? shape == Shape::Record || shape == Shape::Map : shape == Shape::List) {
                if (shape != Shape::Record)
                    type->filling->clear(slot);
                Push(shape, *type, slot);
                return true;
            }
        } catch (...) {
            Fail();
            return true;
        }
        _gathering = 1;
        _gatheredSlot = slot;
        _gatheredType = type;
        Error error;
        return object ? _tree.on_object_begin(error) : _tree.on_array_begin(error);
    }

    bool End()
    {
        if (_failed || _passing) {
            _passing -= _passing > 0;
            return true;
        }
        --_depth;
        return true;
    }

    void Push(Shape shape, const ValueType& type, void* target)
    {
        if (_depth == _frames.size())
            _frames.emplace_back();
        Frame& frame = _frames[_depth++];
        frame.shape = shape;
        frame.type = &type;
        frame.target = target;
        frame.next = 0;
        if (shape == Shape::Record) {
            frame.table = &type.table();
            frame.fields = frame.table->Fields().data();
            frame.fieldCount = frame.table->Fields().size();
        }
        // A list's elements all go the same way.
        frame.element = type.filling->element;
        frame.slotType = shape == Shape::List ? type.filling->inner : nullptr;
    }

    bool Gather(bool going)
    {
        ++_gathering;
        return going;
    }

    bool Ungather(bool going)
    {
        if (--_gathering > 0)
            return going;
        const Json tree = _tree.TakeRoot();
        if (!_failed) {
            try {
                _gatheredType->read(tree, _gatheredSlot, _options);
            } catch (...) {
                Fail();
            }
        }
        return going;
    }

    // Keeps the exception in flight, with the path of the frames around the bad value.
    void Fail()
    {
        _failed = true;
        try {
            throw;
        } catch (JsonError& error) {
            for (std::size_t depth = _depth; depth > 0; --depth) {
                const Frame& frame = _frames[depth - 1];
                if (frame.shape == Shape::List)
                    error.InElement(frame.next - 1);
                else
                    error.InMember(frame.key);
            }
            _failure = std::current_exception();
        } catch (...) {
            _failure = std::current_exception();
        }
    }

    std::string_view _text;
    void* _rootSlot;
    const ValueType* _rootType;
    const ReadOptions& _options;

    std::vector<Frame> _frames;
    std::size_t _depth = 0;

    // The depth of a value that is passed over, and of one that is gathered into a tree.
    std::size_t _passing = 0;
    std::size_t _gathering = 0;
    TreeBuilder _tree;
    void* _gatheredSlot = nullptr;
    const ValueType* _gatheredType = nullptr;

    bool _failed = false;
    std::exception_ptr _failure;
};

[[noreturn]] void FailAfter(std::string_view read, std::string_view problem)
{
    const std::size_t lineStart = read.rfind('\n') + 1;
    throw JsonSyntaxError(
        fmt::format("Line {}, Position {}: {}", std::ranges::count(read, '\n') + 1, read.size() - lineStart, problem));
}

// The parser undoes the escapes of a string a byte at a time. A text that quotes a whole document in a string, as a
// save quotes its record, has an escape every few bytes, so such strings are undone before the parser sees them.
constexpr std::size_t LongString = 1024;

struct Undone {
    const char* closingQuote;
    char* written;
};

// Undoes the escapes of the string whose content starts at `at`, into `out`, which may take as many bytes as are left
// in the text: no escape is shorter than what it stands for. Only the escapes that quoting a document makes, a
// backslash before a quote, a backslash or a slash, are undone here; none for all else, which the parser had better
// judge itself: a string that does not end, a control character, malformed UTF-8, any other escape.
std::optional<Undone> Undo(const char* at, const char* end, char* out)
{
    while (true) {
#if defined(__SSE2__)
        // Sixteen bytes at a time, up to a quote, a backslash, a control character or a byte from 0x80, which are the
        // bytes below a space as signed ones. The escapes of a quoted document, a backslash before a quote, a
        // backslash or a slash, stand for the byte after them, and are undone here, all those of a block in turn;
        // the rest are left to the loop below. The text is read up to 32 bytes ahead.
        while (end - at >= 32) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\\'))),
                _mm_cmplt_epi8(block, _mm_set1_epi8(' ')));
            auto specials = unsigned(_mm_movemask_epi8(special));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
            if (specials == 0) {
                at += 16;
                out += 16;
                continue;
            }
            int done = 0;
            bool left = false;
            for (; specials != 0; specials &= specials - 1) {
                const int next = std::countr_zero(specials);
                if (next < done)
                    continue; // The byte after a backslash.
                const char after = at[next + 1];
                if (at[next] != '\\' || (after != '"' && after != '\\' && after != '/')) {
                    left = true;
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + done)));
                    out += next - done;
                    at += next;
                    break;
                }
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + done)));
                out += next - done;
                *out++ = after;
                done = next + 2;
            }
            if (left)
                break;
            // The last escape may end past the block.
            if (done < 16) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + done)));
                out += 16 - done;
            }
            at += std::max(done, 16);
        }
#endif
        if (at == end)
            return std::nullopt;
        const auto byte = static_cast<unsigned char>(*at);
        if (byte == '"')
            return Undone{at, out};
        if (byte < ' ')
            return std::nullopt;
        if (byte >= 0x80) {
            // A malformed sequence is taken a byte at a time; a well-formed one, U+FFFD too, is longer.
            std::string_view rest(at, std::size_t(end - at));
            Utf8::Next(rest);
            const auto length = std::size_t(end - at) - rest.size();
            if (length == 1)
                return std::nullopt;
            out = std::copy_n(at, length, out);
            at += length;
            continue;
        }
        if (byte != '\\') {
            *out++ = *at++;
            continue;
        }
        const char escaped = end - at >= 2 ? at[1] : 0;
        if (escaped != '"' && escaped != '\\' && escaped != '/')
            return std::nullopt;
        *out++ = escaped;
        at += 2;
    }
}

// The tree of a text with long strings, as Json::Parse makes it, or none for a text that it had better parse, or that
// is not JSON. Each long string is undone into the tree, and the parser reads the rest of the text with those strings
// left empty. In JSON a quote outside a string begins one, so the strings are found before the parsing; where that
// finds other strings than the parser would, the text is not JSON, and so fails without them as it would with them.
std::optional<Json> ParseLongStringsFirst(std::string_view text)
{
    const char* const end = text.data() + text.size();
    std::vector<Unescaped> unescaped;
    std::string shortened;
    const char* copied = text.data();
    std::string scratch(text.size(), '\0');
    std::size_t number = 0;
    for (const char* at = text.data(); at < end; ++number) {
        const char* const quote = static_cast<const char*>(std::memchr(at, '"', std::size_t(end - at)));
        if (!quote)
            break;
        const std::optional<Undone> string = Undo(quote + 1, end, scratch.data());
        if (!string)
            return std::nullopt;
        at = string->closingQuote + 1;
        if (std::size_t(string->closingQuote - quote - 1) < LongString)
            continue;
        shortened.append(copied, quote + 1);
        copied = string->closingQuote;
        // Copied out at its own length, so that a text of many long strings takes memory and time in proportion.
        unescaped.push_back({number, std::string(scratch.data(), string->written)});
    }
    if (unescaped.empty())
        return std::nullopt;
    shortened.append(copied, end);

    boost::json::parse_options options;
    options.max_depth = Json::MaxDepth;
    boost::json::basic_parser<TreeBuilder> parser(options, unescaped);
    TreeBuilder::Error error;
    const std::size_t read = parser.write_some(false, shortened.data(), shortened.size(), error);
    if (error || read < shortened.size())
        return std::nullopt;
    return parser.handler().TakeRoot();
}

} // namespace

Json Json::ParseWithLongStrings(std::string_view text)
{
    if (std::optional<Json> json = ParseLongStringsFirst(text))
        return *std::move(json);
    return Parse(text);
}

Json Json::Parse(std::string_view text)
{
    if (text.empty())
        FailAfter(text, "the text is empty");
    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    boost::json::basic_parser<TreeBuilder> parser(options);
    TreeBuilder::Error error;
    const std::size_t read = parser.write_some(false, text.data(), text.size(), error);
    if (error || read < text.size())
        FailAfter(text.substr(0, read), error ? error.message() : "more text follows the value");
    return parser.handler().TakeRoot();
}

void ReadJsonText(std::string_view text, void* value, const ValueType& type, const ReadOptions& options)
{
    if (text.empty())
        FailAfter(text, "the text is empty");
    boost::json::parse_options parsing;
    parsing.max_depth = Json::MaxDepth;
    boost::json::basic_parser<FieldFeeder> parser(parsing, text, value, type, options);
    FieldFeeder::Error error;
    const std::size_t read = parser.write_some(false, text.data(), text.size(), error);
    if (error || read < text.size())
        FailAfter(text.substr(0, read), error ? error.message() : "more text follows the value");
    parser.handler().ThrowFailure();
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const JsonSyntaxError&) {
        return std::nullopt;
    }
}

} // namespace Base
