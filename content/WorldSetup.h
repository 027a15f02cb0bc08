#pragma once

namespace engine {
class Runtime;
}

namespace dw {

// The world's share of the project settings: the placeholder looks of the
// staged map and the stage-selection panel that the common table lacks, and
// the stage-selection panel's entries in the binding table.
void InstallWorld(engine::Runtime& runtime);

}  // namespace dw
