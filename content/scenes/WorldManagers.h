#pragma once

namespace engine {
class Runtime;
}  // namespace engine

namespace dw {

// The app-long world managers the lobby scene carries: stage progress with
// the built-in maps, and the tuning values. A copy made by a later lobby
// load gives way to the first (each manager's own rule).
void AddWorldManagers(engine::Runtime& rt);

}  // namespace dw
