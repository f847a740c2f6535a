/*
 * Measures the straight line between two points; swapping them changes nothing.
 */
#pragma once

#include "base/Geometry.h"

namespace KGInfrastructure::MathUtils {

inline float Distance(Base::Vec2 from, Base::Vec2 to)
{
    return (to - from).Length();
}

} // namespace KGInfrastructure::MathUtils
