/*
 * Builds a frame's items over two shared pools, one of characters and one of runs. Items refer to
 * them by offset, so growing a pool does not invalidate them; text and runs must follow their
 * item's Add.
 */
#include "engine/DrawList.h"

#include <cassert>

namespace engine {

void DrawList::Clear() {
    items_.clear();
    chars_.clear();
    runs_.clear();
}

DrawItem& DrawList::Add(const DrawItem& item) {
    items_.push_back(item);
    DrawItem& added = items_.back();
    // Overwrites ranges copied from the caller's item, which may point elsewhere.
    added.textOffset = static_cast<std::uint32_t>(chars_.size());
    added.textLength = 0;
    added.runOffset = static_cast<std::uint32_t>(runs_.size());
    added.runCount = 0;
    return added;
}

void DrawList::SetText(std::string_view text) {
    assert(!items_.empty());
    DrawItem& item = items_.back();
    item.textOffset = static_cast<std::uint32_t>(chars_.size());
    item.textLength = static_cast<std::uint32_t>(text.size());
    chars_.append(text);
}

void DrawList::AddRun(const TextRun& run) {
    assert(!items_.empty());
    runs_.push_back(run);
    ++items_.back().runCount;
}

}  // namespace engine
