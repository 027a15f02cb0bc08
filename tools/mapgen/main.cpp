// dw_mapgen: draws the built-in maps from their plans and writes them as
// C++ source under content/maps.
//
//   dw_mapgen --write DIR     write Map0..Map5 (.h and .cpp) into DIR
//   dw_mapgen --check DIR     exit 1 unless DIR holds exactly what --write writes
//   dw_mapgen --preview N     print map N as text, one glyph per cell

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/mapgen/DesignCode.h"
#include "tools/mapgen/MapGenerator.h"
#include "tools/mapgen/MapPlans.h"
#include "tools/mapgen/SourceWriter.h"

namespace {

using dw::mapgen::DesignCode;
using dw::mapgen::DesignGrid;
using dw::mapgen::MapGenerator;
using dw::mapgen::MapPlan;
using dw::mapgen::MapPlans;
using dw::mapgen::SourceWriter;

// One generated file held in memory: a bare file name, to which Write and Check prepend the
// directory, and the full text to be written or compared.
struct OutputFile {
    std::string name;
    std::string text;
};

// Turns a design code into its preview character. The shooter and ore families are tested as
// ranges first; the switch then handles single codes.
char Glyph(int code) {
    if (code >= DesignCode::TopFireShooter && code <= DesignCode::RightFireShooter) {
        // The code's distance from the start of its range picks the character, so this string must
        // stay in the same order as the codes: TopFireShooter gives offset 0 and '^', and an
        // offset of 3 gives '>'.
        return "^v<>"[code - DesignCode::TopFireShooter];
    }
    if (code >= DesignCode::TopArrowShooter && code <= DesignCode::RightArrowShooter) {
        return "AVLR"[code - DesignCode::TopArrowShooter];
    }
    if (DesignCode::IsOre(code)) {
        // The five letters cover offsets 0 to 4 from RubyOre, so an ore code added to the range
        // needs a letter here too.
        return "reSao"[code - DesignCode::RubyOre];
    }
    switch (code) {
        case DesignCode::Stone:
            return '#';
        case DesignCode::Soil:
        case DesignCode::SoilAfterGoldBox:
            return '.';
        case DesignCode::Empty:
            return ' ';
        case DesignCode::SoilEmpty:
            return '@';
        case DesignCode::Column:
            return 'I';
        case DesignCode::Trap:
            return 'x';
        case DesignCode::Mummy:
            return 'm';
        case DesignCode::Skeleton:
            return 'k';
        case DesignCode::Zombie:
            return 'z';
        case DesignCode::Skull:
            return 'u';
        case DesignCode::Mimic:
            return '?';
        case DesignCode::Coffin:
            return 'C';
        case DesignCode::RewardBox:
            return '$';
        case DesignCode::Box:
            return 'b';
        case DesignCode::Water:
            return 'w';
        case DesignCode::MapPaper:
            return 'P';
        case DesignCode::StonePlate:
            return 'T';
        case DesignCode::GoldBox:
            return 'g';
        default:
            // Monsters without a case of their own share 'B', while '!' makes a code unknown to
            // this function stand out in the preview.
            return DesignCode::IsMonster(code) ? 'B' : '!';
    }
}

// Runs the generator, then appends the header and the source text, in that order. If generation
// fails, the reason goes to stderr and files is left as it was.
bool Draw(const MapPlan& plan, std::vector<OutputFile>& files, const DesignGrid** drawn,
          MapGenerator& generator) {
    if (!generator.Generate()) {
        std::cerr << "dw_mapgen: " << generator.error() << "\n";
        return false;
    }
    files.push_back({SourceWriter::HeaderFileName(plan), SourceWriter::Header(plan)});
    files.push_back(
        {SourceWriter::SourceFileName(plan), SourceWriter::Source(plan, generator.grid())});
    if (drawn != nullptr) {
        *drawn = &generator.grid();
    }
    return true;
}

bool DrawAll(std::vector<OutputFile>& files) {
    bool ok = true;
    for (const MapPlan& plan : MapPlans::All()) {
        MapGenerator generator(plan);
        // Draw stands to the left of && so that it runs even after an earlier map has failed, and
        // one run reports each failing plan. With ok first, short-circuiting would skip the
        // remaining maps.
        ok = Draw(plan, files, nullptr, generator) && ok;
    }
    return ok;
}

// Returns the whole file as raw bytes. A file that can't be opened yields an empty string, so
// found is what tells it from an empty file.
std::string ReadFile(const std::string& path, bool& found) {
    std::ifstream in(path, std::ios::binary);
    found = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Write(const std::string& dir) {
    std::vector<OutputFile> files;
    // All maps are drawn before any file is opened, so a plan that fails leaves the directory
    // untouched.
    if (!DrawAll(files)) {
        return 1;
    }
    for (const OutputFile& file : files) {
        // Binary mode keeps line endings as generated, which the byte comparison in Check relies
        // on.
        std::ofstream out(dir + "/" + file.name, std::ios::binary | std::ios::trunc);
        out << file.text;
        // This also catches a failed open, because output to an unopened stream leaves it in a
        // failed state. Files written earlier in the loop stay in place.
        if (!out) {
            std::cerr << "dw_mapgen: cannot write " << dir << "/" << file.name << "\n";
            return 1;
        }
    }
    return 0;
}

// Redraws the maps in memory and compares them with the files on disk, writing nothing.
int Check(const std::string& dir) {
    std::vector<OutputFile> files;
    if (!DrawAll(files)) {
        return 1;
    }
    int differing = 0;
    for (const OutputFile& file : files) {
        bool found = false;
        const std::string shipped = ReadFile(dir + "/" + file.name, found);
        if (!found || shipped != file.text) {
            std::cerr << "dw_mapgen: " << dir << "/" << file.name
                      << (found ? " differs from the plan" : " is missing") << "\n";
            // Counting instead of returning lets one run list each missing or differing file.
            ++differing;
        }
    }
    return differing == 0 ? 0 : 1;
}

int Preview(int map) {
    const std::vector<MapPlan> plans = MapPlans::All();
    // Valid numbers run from 0 to plans.size() - 1; negatives must be rejected before the cast to
    // size_t below, which would turn them into huge indexes.
    if (map < 0 || map >= static_cast<int>(plans.size())) {
        std::cerr << "dw_mapgen: no map " << map << "\n";
        return 1;
    }
    MapGenerator generator(plans[static_cast<std::size_t>(map)]);
    if (!generator.Generate()) {
        std::cerr << "dw_mapgen: " << generator.error() << "\n";
        return 1;
    }
    const DesignGrid& grid = generator.grid();
    for (int r = 0; r < grid.side(); ++r) {
        std::string line;
        for (int c = 0; c < grid.side(); ++c) {
            line += Glyph(grid.At(r, c));
        }
        // The row number is padded to three characters, so the columns line up for rows 0 to 999.
        std::printf("%3d %s\n", r, line.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Drops the program name, so args[0] is the option and args[1] its value. Each test checks the
    // size first, before indexing.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--write") {
        return Write(args[1]);
    }
    if (args.size() == 2 && args[0] == "--check") {
        return Check(args[1]);
    }
    if (args.size() == 2 && args[0] == "--preview") {
        return Preview(std::stoi(args[1]));
    }
    std::cerr << "usage: dw_mapgen --write DIR | --check DIR | --preview N\n";
    // Bad usage exits with 2, distinct from the 1 returned when drawing, writing or checking
    // fails.
    return 2;
}
