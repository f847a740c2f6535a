/*
 * Turns caught exceptions into lines for the runtime's failure list and throws the error for a
 * dead Ref.
 */
#include "engine/core/Failure.h"

#include "engine/Runtime.h"

#include <fmt/core.h>
#include <stdexcept>

namespace Engine {

std::string Describe(const std::exception_ptr& failure)
{
    try {
        // Rethrowing is how the type behind the pointer is found, so the pointer must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown failure";
    }
}

void ReportFailure(std::string_view boundary, const std::exception_ptr& failure)
{
    Runtime::Current().RecordFailure(fmt::format("{}: {}", boundary, Describe(failure)));
}

void ThrowDeadReference(std::string_view typeName)
{
    throw std::logic_error(fmt::format("Used a {} that is destroyed or was never set", typeName));
}

} // namespace Engine
