#include "app/Scene.h"
#include "player/accounts/AuthenticationService.h"
#include "player/accounts/UserService.h"
#include "player/accounts/view/SignInNotice.h"
#include "player/analytics/AnalyticsService.h"
#include "player/analytics/SessionService.h"
#include "player/realtime/FirebaseService.h"
#include "player/saving/OfflineBufferService.h"
#include "shell/reminders/PushNotificationService.h"

namespace App {

void WirePlayer(Scene& scene)
{
    scene.AddService<AnalyticsService>();
    scene.AddService<SessionService>();
    scene.AddService<FirebaseService>();
    scene.AddService<Reminders::PushNotificationService>();
    scene.AddService<OfflineBufferService>();
    scene.AddService<UserService>();
    scene.AddService<AuthenticationService>(scene.notices.Add(Make<SignInNotice>().Fill()));
}

} // namespace App
