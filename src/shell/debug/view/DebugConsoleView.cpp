/*
 * Turns the debug options into rows of controls and sends each edit or tap back through the
 * closures of its option. Build() asks for the options once and makes the rows, and each row then
 * works with its own copy of the option. Open() and Close() swap the console with its button, and
 * listen for errors just while the console is shown. Results and refusals share one status line.
 */
#include "shell/debug/view/DebugConsoleView.h"

#include "ui/kit/Kit.h"

namespace Cheats {

void DebugConsoleView::Build()
{
    _lines = _options.Options();
    Add(kit::IconButton("ui/wrench", kit::Palettes::Menu)
            .Bind(debugButton)
            .Alpha(0.8f)
            .At(Anchor::BottomLeft, {16, -320})
            .OnClick([this] { Open(); }));

    auto list = kit::Column().Bind(optionsList).Spacing(12).FillWidth();
    std::string category;
    // A heading is added whenever the category changes, which gives one per category only because
    // Options() returns each category in one unbroken run.
    for (const DebugOption& option : _lines) {
        if (option.category != category) {
            category = option.category;
            list.With(kit::Divider(kit::InkHeading(category).FontSize(40)));
        }
        list.With(Line(option));
    }
    Add(Make().Bind(console).Fill().Hidden().With(
        kit::Dialog("Debug", kit::Stack(kit::ScrollList(std::move(list))).FillWidth().Height(1180),
            kit::Note("Changes stay in memory until something else saves.").Bind(statusText).FillWidth(),
            kit::CloseButton().OnClick([this] { Close(); }))));
}

Element<Node> DebugConsoleView::Line(const DebugOption& option)
{
    auto label = kit::Body(option.name).Width(380).Align(Anchor::Left);
    switch (option.kind) {
    case DebugOption::Kind::Action:
        // The option is captured by value, since the reference ends with the call. The closures
        // inside the copy still reach the fields of _options.
        return kit::BuyButton(option.name).Named(option.name).FillWidth().OnClick([this, option] {
            Apply(option.name, option.run);
        });
    case DebugOption::Kind::Bool: {
        auto toggle = kit::Switch().Named(option.name);
        // The state is read once, while the row is built, and set before the listener is attached,
        // so that filling in the switch does not count as an edit.
        toggle->SetOn(option.get() == "true");
        toggle->SetOnValueChanged(
            [this, option](bool on) { Apply(option.name, [&] { option.set(on ? "true" : "false"); }); });
        return kit::Row(std::move(label), kit::Spacer(), std::move(toggle)).FillWidth();
    }
    case DebugOption::Kind::Text:
    case DebugOption::Kind::Int: {
        auto field = kit::Field(option.name).Named(option.name);
        field->SetText(option.get());
        // Limits what can be typed, but the setter still has to refuse an empty text or a number
        // too large for an int.
        field->SetDigitsOnly(option.kind == DebugOption::Kind::Int);
        field->SetOnEndEdit([this, option](const std::string& text) { Apply(option.name, [&] { option.set(text); }); });
        return kit::Row(std::move(label), std::move(field)).FillWidth();
    }
    }
    // Each of the four kinds returns above, so this is reached only by a value outside the enum.
    throw std::logic_error("an option of no kind");
}

void DebugConsoleView::Open()
{
    console->SetActive(true);
    debugButton->SetActive(false);
    SignalBus::Get<ErrorSignal>().Subscribe(this, &DebugConsoleView::OnError);
}

void DebugConsoleView::Close()
{
    SignalBus::Get<ErrorSignal>().Unsubscribe(this, &DebugConsoleView::OnError);
    console->SetActive(false);
    debugButton->SetActive(true);
}

void DebugConsoleView::Apply(const std::string& name, const std::function<void()>& change)
{
    // Written before the change runs, because a refusing action raises its error during the call
    // and OnError() then replaces this text. Written afterwards, it would cover the reason.
    statusText->SetText(name + ": done.");
    try {
        change();
    } catch (const std::exception& refused) {
        // Typing "abc" for Shards gives: Shards: "abc" is not a whole number.
        statusText->SetText(fmt::format("{}: {}.", name, refused.what()));
    }
}

void DebugConsoleView::OnError(const ErrorSignalPayload& error)
{
    statusText->SetText(error.log);
}

} // namespace Cheats
