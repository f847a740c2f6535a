/*
 * Stacks two outlined words, pulled together by negative spacing and tilted, and returns them for
 * a parent to add.
 */
#include "ui/loading/TitleLogo.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

Element<Node> TitleLogo()
{
    return kit::Column(Make<Text>("EGG", kit::Outlined(230, kit::Cream)),
        Make<Text>("DUELS", kit::Outlined(230, kit::Gold)))
        .Spacing(-76)
        .Rotation(-4)
        .At(Anchor::Top, {0, 80});
}

} // namespace KGInfrastructure
