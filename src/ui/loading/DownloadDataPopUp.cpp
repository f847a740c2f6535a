/*
 * Shows the size of the pending download and reports the player's consent: the accept button
 * raises DownloadDataAcceptedSignal and then removes the pop-up, which offers no button to
 * decline.
 */
#include "ui/loading/DownloadDataPopUp.h"

#include "base/TextFormat.h"
#include "framework/signals/FrameworkSignals.h"
#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void DownloadDataPopUp::Initialize(double totalMb)
{
    acceptButton->SetOnClick([this] { OnAcceptClicked(); });
    totalMBText->SetText(FormatNumber(totalMb, "F2") + "MB");
}

void DownloadDataPopUp::Build()
{
    Add(kit::Dialog("Download", kit::Body("The game needs some more content before you can play."),
        kit::Hollow(kit::InkNumber().Bind(totalMBText)), kit::PrimaryButton("Download").Bind(acceptButton)));
}

void DownloadDataPopUp::OnAcceptClicked()
{
    SignalBus::Get<DownloadDataAcceptedSignal>().Invoke();
    Destroy();
}

} // namespace KGInfrastructure
