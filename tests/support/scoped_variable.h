// Sets an environment variable, or unsets it when given null, until the end of the scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tallowin {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(previous ? previous->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(name, value, /*overwrite=*/1) : unsetenv(name); }

    const char* name;
    std::optional<std::string> previous;
};

}  // namespace tallowin
