#include "app/Scene.h"
#include "shell/debug/CheatsService.h"
#include "shell/debug/view/DebugConsoleView.h"
#include "shell/links/SocialService.h"
#include "shell/links/view/TermsOfServicePopUp.h"
#include "ui/popups/PopUpService.h"

namespace App {

void WireShell(Scene& scene)
{
    auto& social = scene.AddService<Social::SocialService>();
    scene.popUpService->Register<Social::TermsOfServicePopUp>();
    scene.OnButton(ButtonID::OpenTermsOfService, [&social] { social.OpenTermsOfService(); });
    scene.OnButton(ButtonID::OpenPrivacyPolicy, [&social] { social.OpenPrivacyPolicy(); });
    scene.OnButton(ButtonID::OpenHelpTicket, [&social] { social.OpenHelpTicket(); });

    scene.AddService<Cheats::CheatsService>();
    if (scene.options.debug)
        scene.notices.Add(Make<Cheats::DebugConsoleView>().Fill());
}

} // namespace App
