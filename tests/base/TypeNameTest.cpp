#include "base/TypeName.h"

#include <gtest/gtest.h>

#include <vector>

namespace Outer::Inner {
struct Signal;
template <class T>
struct Holder {};
} // namespace Outer::Inner

struct Plain {};

namespace {

using Base::TypeName;

// Analytics, missions and the remote configuration name classes so: the name without its namespaces or arguments.
TEST(TypeName, IsTheClassNameWithoutNamespacesOrArguments)
{
    EXPECT_EQ(TypeName<Plain>(), "Plain");
    EXPECT_EQ(TypeName<Outer::Inner::Signal>(), "Signal");
    EXPECT_EQ(TypeName<Outer::Inner::Holder<Plain>>(), "Holder");
    EXPECT_EQ(TypeName<std::vector<int>>(), "vector");
}

TEST(TypeName, IsKnownWhileCompiling)
{
    static_assert(TypeName<Outer::Inner::Signal>() == "Signal");
    constexpr std::string_view name = TypeName<Outer::Inner::Holder<int>>();
    EXPECT_EQ(name.size(), 6u);
}

} // namespace
