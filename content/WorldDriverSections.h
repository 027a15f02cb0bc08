#pragma once

namespace engine {
class ScriptDriver;
}

namespace dw {

// Sections of the headless state dump, each null while its subject is not
// in the scene:
//   grid:   width, height, player [column, row], codes (one array of cell
//           codes per row, top row first)
//   endless: top (oldest row holding objects), laid (rows laid so far),
//           player [column, row], codes (the cell codes of rows top to
//           laid - 1, one array per row)
//   hero:   health, fullHealth, invincible, dead
//   wallet: the saved totals (gold, diamond, the five jewels, goldKey) and
//           this scene's take (run)
//   stage:  current, latest, stonePlates, tries, infinityMode, mapPaper
void AddGridSection(engine::ScriptDriver& driver);
void AddEndlessSection(engine::ScriptDriver& driver);
void AddHeroSection(engine::ScriptDriver& driver);
void AddWalletSection(engine::ScriptDriver& driver);
void AddStageSection(engine::ScriptDriver& driver);

}  // namespace dw
