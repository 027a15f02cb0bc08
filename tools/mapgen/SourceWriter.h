#pragma once

#include <string>

#include "tools/mapgen/DesignGrid.h"
#include "tools/mapgen/MapPlan.h"

namespace dw::mapgen {

// Writes a drawn map as the C++ source of its MapData subclass: a header
// declaring the class and a source file holding the design grid and the
// constructor. The output is already in the repository's format, so that
// formatting the tree leaves it byte for byte as written.
class SourceWriter {
public:
    SourceWriter() = delete;

    static std::string HeaderFileName(const MapPlan& plan) { return plan.className + ".h"; }
    static std::string SourceFileName(const MapPlan& plan) { return plan.className + ".cpp"; }
    static std::string Header(const MapPlan& plan);
    static std::string Source(const MapPlan& plan, const DesignGrid& grid);
};

}  // namespace dw::mapgen
