/*
 * Wires the services around the game: links and legal texts, rating, tutorials and cheats. The
 * link buttons call the social service directly, and the tutorial service works on a view in the
 * scene's guide layer, which is therefore made before it.
 */
#include "app/Scene.h"
#include "shell/debug/CheatsService.h"
#include "shell/debug/view/DebugConsoleView.h"
#include "shell/links/SocialService.h"
#include "shell/links/view/TermsOfServicePopUp.h"
#include "shell/rateus/RateUsService.h"
#include "shell/rateus/view/RateUsPopUp.h"
#include "shell/tutorials/TutorialService.h"
#include "shell/tutorials/view/TutorialManager.h"
#include "ui/popups/PopUpService.h"

namespace App {

void WireShell(Scene& scene)
{
    auto& social = scene.AddService<Social::SocialService>();
    scene.popUpService->Register<Social::TermsOfServicePopUp>();
    scene.OnButton(ButtonID::OpenTermsOfService, [&social] { social.OpenTermsOfService(); });
    scene.OnButton(ButtonID::OpenPrivacyPolicy, [&social] { social.OpenPrivacyPolicy(); });
    scene.OnButton(ButtonID::OpenHelpTicket, [&social] { social.OpenHelpTicket(); });

    scene.AddService<RateUs::RateUsService>();
    scene.popUpService->Register<RateUs::RateUsPopUp>();

    auto& tutorials = scene.guide.Add(Make<Tutorials::TutorialManager>().Fill());
    scene.AddService<Tutorials::TutorialService>(tutorials);

    scene.AddService<Cheats::CheatsService>();
    // Only the console's view depends on the debug option; the cheats service is added either way.
    if (scene.options.debug)
        scene.notices.Add(Make<Cheats::DebugConsoleView>().Fill());
}

} // namespace App
