#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw {

// The headless driver's view of the maker library: the command
// `until-network-idle [TIMEOUT]` (frames until no transfer is in flight,
// TIMEOUT seconds of real time at most, default 20) and the dump section
// `quellan` (identity, start-sequence and controller status, the promotion,
// the interval, the files of the cache folder).
void InstallQuellanDriver(engine::Runtime& runtime, engine::ScriptDriver& driver);

}  // namespace dw
