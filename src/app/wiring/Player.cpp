#include "app/Scene.h"
#include "player/accounts/AuthenticationService.h"
#include "player/accounts/UserService.h"
#include "player/accounts/view/SignInNotice.h"
#include "player/saving/OfflineBufferService.h"

namespace App {

void WirePlayer(Scene& scene)
{
    scene.AddService<OfflineBufferService>();
    scene.AddService<UserService>();
    scene.AddService<AuthenticationService>(scene.notices.Add(Make<SignInNotice>().Fill()));
}

} // namespace App
