#pragma once

#include "base/Json.h"
#include "base/Random.h"

// Damage of the kinds that a disk, a network or a bad actor does to what the game and its backend read: the monkey's
// backend answers with it, and the tests feed it to every reader of saved, remote and posted data.
namespace Playtest {

// A few changes to the bytes: flipped, dropped, repeated or cut off, or a token that often trips a reader.
std::string MutateText(std::string_view text, Base::Random& random);

// A few changes to well-formed JSON: a value of another type, a number that is negative, huge, fractional or
// absurdly precise, a member gone or renamed, an element repeated, a string emptied or very long.
Base::Json MutateJson(Base::Json json, Base::Random& random);

// Either of the two, as text.
std::string Mutate(std::string_view json, Base::Random& random);

} // namespace Playtest
