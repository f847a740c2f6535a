#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable, or removes it for none, until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name)
    {
        if (const char* old = std::getenv(name))
            _old = old;
        Set(value);
    }

    ~ScopedVariable() { Set(_old); }

private:
    void Set(const std::optional<std::string>& value) { value ? setenv(_name, value->c_str(), 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _old;
};
