/*
 * Builds and fills the two kinds of row in a chat list: a player's bubble with an avatar beside
 * it, and a plain line of text from the game. Build lays out the widgets and binds them to the
 * view's members; Initialize then writes through those members, so they must be bound by the time
 * it is called.
 */
#include "social/chat/view/ChatMessageViews.h"

#include "player/worlds/PlayerMetadata.h"
#include "social/clans/view/ClanWidgets.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/KGAvatarProfile.h"

namespace Chat {
namespace {

constexpr Color OwnBubble = Color::Hex(0xFFE9A8);

} // namespace

void ChatPlayerMessageView::Build()
{
    SetWidth(Extent::Fill());
    auto bubble = kit::Surface(kit::Raised(kit::Palettes::Paper, kit::Radius::Tile))
                      .AsColumn(4)
                      .Padding(20, 12)
                      .Align(Anchor::Left)
                      .FillWidth()
                      .With(kit::Note().Align(Anchor::Left).Bind(playerName),
                          kit::Body().Wrap().Align(Anchor::Left).FillWidth().Bind(playerMessage));
    if (_own)
        bubble->SetColor(OwnBubble);
    auto avatar = Make<KGAvatarProfile>(110.0f).Bind(playerAvatar);
    auto row = kit::Row().Spacing(16).Align(Anchor::TopLeft).FillWidth();
    // The order of adding decides the side: the own avatar comes last and sits at the right edge,
    // as the bubble before it fills the width that is left.
    if (_own)
        row.With(std::move(bubble), std::move(avatar));
    else
        row.With(std::move(avatar), std::move(bubble));
    Add(std::move(row));
}

void ChatPlayerMessageView::Initialize(const PlayerMetadata& playerMetadata, std::string_view message)
{
    playerAvatar->Initialize(playerMetadata, true);
    // Metadata with an empty name still gets a label, so the line above the message is never
    // blank.
    playerName->SetText(playerMetadata.name.empty() ? std::string(Clans::Widgets::UnknownPlayer) : playerMetadata.name);
    playerMessage->SetText(message);
}

void ChatSystemMessageView::Build()
{
    SetWidth(Extent::Fill());
    Add(kit::Quiet().Wrap().FillWidth().Bind(messageText));
}

void ChatSystemMessageView::Initialize(std::string_view message)
{
    messageText->SetText(message);
}

} // namespace Chat
