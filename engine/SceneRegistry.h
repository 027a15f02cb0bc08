#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

// The scenes the game can load, by build index and by name. Each builder
// stands in for an editor scene file: it creates the scene's objects,
// templates and wiring; the runtime runs their hooks once it returns.
class SceneRegistry {
public:
    using Builder = std::function<void(Runtime&)>;
    struct Entry {
        int buildIndex;  // -1: loadable by name only
        std::string name;
        Builder build;
    };

    void Add(int buildIndex, std::string name, Builder build);
    const Entry* ByIndex(int buildIndex) const;
    const Entry* ByName(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// A loaded scene and the objects that belong to it.
struct Scene {
    int buildIndex = -1;
    std::string name;
    // The scene's objects in creation order. The slot of a destroyed object
    // is left empty, so destroying costs nothing for the objects that stay;
    // the runtime closes the gaps once they make up half the list.
    std::vector<std::shared_ptr<class GameObject>> objects;
    // Each slot's creation number (empty slots keep theirs), ascending, so
    // an object finds its slot by a binary search.
    std::vector<std::uint64_t> sequences;
    std::size_t emptySlots = 0;
    std::size_t liveCount() const { return objects.size() - emptySlots; }
};

// An asynchronous scene load. Progress climbs to 0.9 while the old scene
// keeps running and stops there until activation is allowed; the new scene
// then activates at the end of that frame and the load reports done. A load
// that another load replaces before it activates gives up: it reports done
// without its scene, so nothing waits on it for ever.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool gaveUp() const { return gaveUp_; }
    bool allowSceneActivation = true;

private:
    friend class Runtime;
    const SceneRegistry::Entry* entry_ = nullptr;
    double startedAt_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool gaveUp_ = false;
};

}  // namespace engine
