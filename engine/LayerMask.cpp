/*
 * Builds a mask by OR-ing one bit per resolved layer name, so repeats change nothing: layers 3 and
 * 5 give 8 | 32 = 40. No known name gives an empty mask.
 */
#include "engine/LayerMask.h"

#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    const Runtime& rt = Runtime::Current();
    std::uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = rt.NameToLayer(name);
        if (layer < 0 || layer >= 32) {
            Log::Warning("physics", "layer mask names unknown layer \"" + std::string(name) + "\"");
            continue;
        }
        mask |= Of(layer);
    }
    return mask;
}

}  // namespace engine
