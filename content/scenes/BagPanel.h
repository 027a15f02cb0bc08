#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw::scenes {

// The game scenes' bag: BagUIManager with its panel (resting closed),
// BagManager with the minimap's colours, and the shell's bag button made to
// open it. After the game scene's shell, whose bag button it takes.
void AddBagPanel(engine::Runtime& runtime);

// The bag's button bindings, which the scene data names.
void InstallBagBindings(engine::Runtime& runtime);

// The headless dump's "bag" section, null while no bag is in the scene:
// open, plates (the plate text), take (the labels' texts by kind: gold,
// diamond, goldKey, ruby, emerald, sapphire, amethyst, opal), colors (the
// minimap's colours by name, each as 0xRRGGBBAA) and map (null until first
// opened: width, height and rows, one array per grid row, top row first, of
// the pixels as 0xRRGGBBAA).
void AddBagSection(engine::ScriptDriver& driver);

}  // namespace dw::scenes
