#pragma once

#include "framework/signals/FrameworkSignals.h"
#include "shell/debug/DebugOptions.h"
#include "ui/View.h"

namespace Cheats {

// The testers' console: a small button in a corner, and a list of the debug options as fields, switches and buttons,
// grouped by category. Only a game started with --debug has it, and it holds the game's one DebugOptions.
class DebugConsoleView : public Node {
protected:
    void Build() override;

private:
    Element<Node> Line(const DebugOption& option);
    void Open();
    void Close();
    // Runs a change or an action, and says on the console's last line how it went.
    void Apply(const std::string& name, const std::function<void()>& change);
    void OnError(const ErrorSignalPayload& error);

    DebugOptions _options;
    std::vector<DebugOption> _lines;
    BOUND(Button, debugButton);
    BOUND(Node, console);
    BOUND(Node, optionsList);
    BOUND(Text, statusText);
};

} // namespace Cheats
