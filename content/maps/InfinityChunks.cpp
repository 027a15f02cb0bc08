/*
 * Creates the endless mode's chunks, one factory function for each group. Every call builds a new
 * set and hands its ownership to the caller; no state is kept here between calls. The chunks are
 * held through InfinityPattern pointers, so that base class needs a virtual destructor for them to
 * be destroyed properly. A new chunk class takes an include above and a push_back in its group's
 * function.
 */
#include "content/maps/InfinityChunks.h"

#include "content/maps/chunks/BasicPattern1.h"
#include "content/maps/chunks/BasicPattern2.h"
#include "content/maps/chunks/BasicPattern3.h"
#include "content/maps/chunks/BasicPattern4.h"
#include "content/maps/chunks/BossPattern1.h"
#include "content/maps/chunks/BossPattern10.h"
#include "content/maps/chunks/BossPattern11.h"
#include "content/maps/chunks/BossPattern12.h"
#include "content/maps/chunks/BossPattern13.h"
#include "content/maps/chunks/BossPattern14.h"
#include "content/maps/chunks/BossPattern15.h"
#include "content/maps/chunks/BossPattern16.h"
#include "content/maps/chunks/BossPattern2.h"
#include "content/maps/chunks/BossPattern3.h"
#include "content/maps/chunks/BossPattern4.h"
#include "content/maps/chunks/BossPattern5.h"
#include "content/maps/chunks/BossPattern6.h"
#include "content/maps/chunks/BossPattern7.h"
#include "content/maps/chunks/BossPattern8.h"
#include "content/maps/chunks/BossPattern9.h"
#include "content/maps/chunks/FirstPattern1.h"
#include "content/maps/chunks/FirstPattern2.h"
#include "content/maps/chunks/FirstPattern3.h"
#include "content/maps/chunks/FirstPattern4.h"
#include "content/maps/chunks/PotionPattern1.h"
#include "content/maps/chunks/PotionPattern2.h"
#include "content/maps/chunks/PotionPattern3.h"
#include "content/maps/chunks/PotionPattern4.h"
#include "content/maps/chunks/PotionPattern5.h"
#include "content/maps/chunks/PotionPattern6.h"
#include "content/maps/chunks/PotionPattern7.h"
#include "content/maps/chunks/PotionPattern8.h"
#include "content/maps/chunks/PotionPattern9.h"

namespace dw {

std::vector<std::unique_ptr<InfinityPattern>> InfinityChunks::MakeFirstPatterns() {
    // Filled by push_back rather than a braced list, because a braced list would have to copy its
    // elements and a unique_ptr can only be moved.
    std::vector<std::unique_ptr<InfinityPattern>> patterns;
    patterns.push_back(std::make_unique<FirstPattern1>());
    patterns.push_back(std::make_unique<FirstPattern2>());
    patterns.push_back(std::make_unique<FirstPattern3>());
    patterns.push_back(std::make_unique<FirstPattern4>());
    return patterns;
}

// Each chunk sets its rows in its own constructor, as BasicPattern1 does with its four, so the
// entries are complete as soon as they are made.
std::vector<std::unique_ptr<InfinityPattern>> InfinityChunks::MakeBasicPatterns() {
    std::vector<std::unique_ptr<InfinityPattern>> patterns;
    patterns.push_back(std::make_unique<BasicPattern1>());
    patterns.push_back(std::make_unique<BasicPattern2>());
    patterns.push_back(std::make_unique<BasicPattern3>());
    patterns.push_back(std::make_unique<BasicPattern4>());
    return patterns;
}

// The largest group: with a uniform draw each entry has a chance of 1 in 16, and a seventeenth
// would lower it to 1 in 17 for all of them.
std::vector<std::unique_ptr<InfinityPattern>> InfinityChunks::MakeBossPatterns() {
    std::vector<std::unique_ptr<InfinityPattern>> patterns;
    patterns.push_back(std::make_unique<BossPattern1>());
    patterns.push_back(std::make_unique<BossPattern2>());
    patterns.push_back(std::make_unique<BossPattern3>());
    patterns.push_back(std::make_unique<BossPattern4>());
    patterns.push_back(std::make_unique<BossPattern5>());
    patterns.push_back(std::make_unique<BossPattern6>());
    patterns.push_back(std::make_unique<BossPattern7>());
    patterns.push_back(std::make_unique<BossPattern8>());
    patterns.push_back(std::make_unique<BossPattern9>());
    // Entries follow the number, not the alphabetical order of the includes, where 10 comes before
    // 2. The index is the number less one, so this chunk is at index 9.
    patterns.push_back(std::make_unique<BossPattern10>());
    patterns.push_back(std::make_unique<BossPattern11>());
    patterns.push_back(std::make_unique<BossPattern12>());
    patterns.push_back(std::make_unique<BossPattern13>());
    patterns.push_back(std::make_unique<BossPattern14>());
    patterns.push_back(std::make_unique<BossPattern15>());
    patterns.push_back(std::make_unique<BossPattern16>());
    return patterns;
}

// Nine entries, so a uniform draw gives each 1 in 9. Adding the same chunk class twice would
// double its share to 2 in 10.
std::vector<std::unique_ptr<InfinityPattern>> InfinityChunks::MakePotionPatterns() {
    std::vector<std::unique_ptr<InfinityPattern>> patterns;
    patterns.push_back(std::make_unique<PotionPattern1>());
    patterns.push_back(std::make_unique<PotionPattern2>());
    patterns.push_back(std::make_unique<PotionPattern3>());
    patterns.push_back(std::make_unique<PotionPattern4>());
    patterns.push_back(std::make_unique<PotionPattern5>());
    patterns.push_back(std::make_unique<PotionPattern6>());
    patterns.push_back(std::make_unique<PotionPattern7>());
    patterns.push_back(std::make_unique<PotionPattern8>());
    patterns.push_back(std::make_unique<PotionPattern9>());
    return patterns;
}

}  // namespace dw
