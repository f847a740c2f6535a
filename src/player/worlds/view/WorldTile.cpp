/*
 * Draws one row of the worlds list and keeps its highlight in step with the selection. Build lays
 * out and binds the nodes, and Initialize then fills them from a WorldEntry. A tap only raises
 * WorldTileSelectedSignal; the lighting follows when that signal comes back to the tiles.
 */
#include "player/worlds/view/WorldTile.h"

#include "player/worlds/WorldsSignals.h"
#include "ui/kit/Kit.h"

#include <array>

namespace KGInfrastructure {
namespace {

constexpr kit::Palette ActiveColor{Color::Hex(0xFFDF73), kit::Palettes::Primary.lip};
constexpr kit::Palette InactiveColor = kit::Palettes::Paper;

// Only to tell the worlds apart at a glance: they all hold the same adventure.
constexpr std::array Islands{"scenery/island-meadow", "scenery/island-beach", "scenery/island-frost",
    "scenery/island-volcano", "scenery/island-forest", "scenery/island-desert", "scenery/island-storm"};

} // namespace

void WorldTile::Build()
{
    pressedScale = 0.97f;
    Add(kit::Panel(kit::Icon(190).Bind(island),
        kit::Column(kit::InkHeading().Wrap().FillWidth().Align(Anchor::Left).Bind(worldDescription),
            kit::Chip("New", kit::Palettes::Secondary.lip).Bind(worldNewServerStatus),
            kit::Chip("Full", kit::Loss).Bind(worldFullStatus),
            kit::Chip("Recommended", kit::Gain).Bind(worldRecomendedStatus),
            kit::Chip("Maintenance", kit::Palettes::Disabled.lip).Bind(worldMaintanceStatus))
            .FillWidth()
            .Align(Anchor::Left),
        kit::Stack(kit::Icon("ui/check", 96).Bind(selectedMark)).Size(96))
            .AsRow(28)
            .Padding({28, 12, 36, 12 + kit::Lip})
            .Bind(tileImage));
}

void WorldTile::Initialize(const WorldEntry& world)
{
    _index = world.number;
    // World numbers start at 1, so world 1 takes the first island. The remainder keeps the index
    // inside the array: with seven islands, world 8 gives 7 % 7 = 0 and shows the first again.
    island->SetSprite(Sprite::Named(Islands[std::size_t(_index - 1) % Islands.size()]));
    worldDescription->SetText(world.description);
    // Build adds all four chips, and these tests leave just the one that matches the status.
    worldNewServerStatus->SetActive(world.status == WorldStatusType::NewServer);
    worldFullStatus->SetActive(world.status == WorldStatusType::Full);
    worldRecomendedStatus->SetActive(world.status == WorldStatusType::Recommend);
    worldMaintanceStatus->SetActive(world.status == WorldStatusType::Maintenance);
    // The selection was made before this tile existed, so its first state comes from the entry,
    // not from the signal.
    SetLit(world.isActive);
    SetOnClick([this] { SignalBus::Get<WorldTileSelectedSignal>().Invoke({_index}); });
    SignalBus::Get<WorldTileSelectedSignal>().Subscribe(this, &WorldTile::OnTileSelected);
}

// Runs for a tap on another tile too, which is how the formerly selected one goes dark.
void WorldTile::OnTileSelected(const WorldTileSelectedSignalPayload& payload)
{
    SetLit(payload.WorldNumber == _index);
}

void WorldTile::SetLit(bool lit)
{
    tileImage->SetStyle(kit::Raised(lit ? ActiveColor : InactiveColor, kit::Radius::Panel));
    selectedMark->SetActive(lit);
}

} // namespace KGInfrastructure
