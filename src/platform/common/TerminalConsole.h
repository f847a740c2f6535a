#pragma once

#include "platform/Device.h"

namespace Platform {

// Writes to the standard error stream, in colour when that is a terminal. Any thread may use it.
class TerminalConsole final : public Console {
public:
    // Lines below QuietFrom are shown only when verbose.
    explicit TerminalConsole(bool verbose) : _verbose(verbose) {}

    void Write(Level level, std::string_view line) override;

private:
    bool _verbose;
};

} // namespace Platform
