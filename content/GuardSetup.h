#pragma once

namespace engine {
class Runtime;
}

namespace dw {

// The mimic's, middle bosses' and bosses' animation states and the
// methods their animation events call. Safe to call more than once.
void InstallGuards(engine::Runtime& runtime);

}  // namespace dw
