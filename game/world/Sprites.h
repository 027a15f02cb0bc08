#pragma once

#include <string>
#include <vector>

namespace dw {

// A list of sprite names filled by the scene: the looks one kind of hidden
// soil reward can take.
class Sprites {
public:
    std::vector<std::string> images;
};

}  // namespace dw
