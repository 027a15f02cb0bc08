#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/EngineSystem.h"
#include "engine/LayerMask.h"
#include "engine/Math.h"
#include "engine/RaycastHit2D.h"

namespace engine {

class GameObject;
class Rigidbody2D;
class Runtime;

// The 2D physics world of a runtime: the colliders and bodies that take
// part, the step that moves simulated bodies and raises trigger entries,
// and line casts.
//
// Each physics step first moves every simulated body, then finds the pairs
// of participating colliders (at least one a trigger, on different objects)
// that overlap now and did not overlap at the previous step, and raises
// OnTriggerEnter2D for each such pair on every component of both objects,
// in the order the colliders joined the world. A collider that leaves the
// world (disabled, deactivated, destroyed, or its body no longer simulated)
// forgets its pairs, so coming back over an overlap is a new entry. Shapes
// only touching at an edge do not overlap.
//
// Candidate pairs come from a uniform grid of square cells: each trigger is
// filed under the cells its bounds cover (one about a cell in size, under
// its lowest cell only), and each collider is tested only against the
// triggers filed under or just below its own cells, a pair once. A collider
// over more than a few hundred cells is not filed and meets every collider
// directly. The step keeps all its lists from
// step to step, so a steady step allocates nothing.
class Physics2D : public EngineSystem {
public:
    // The world of that runtime, made on first use. The game installs it at
    // start-up; making it from inside a system phase is not supported.
    static Physics2D& Of(Runtime& runtime);

    // The first participating collider on the line from start to end, on a
    // layer of the mask, in the current runtime's world.
    static RaycastHit2D Linecast(Vec2 start, Vec2 end,
                                 std::uint32_t layerMask = LayerMask::kEverything);
    RaycastHit2D Cast(Vec2 start, Vec2 end, std::uint32_t layerMask = LayerMask::kEverything) const;

    // World units per second squared.
    Vec2 gravity{0, -9.81f};
    // Whether casts see trigger colliders.
    bool queriesHitTriggers = true;
    // Side of the broad phase's grid cells in world units; the game sets it
    // to its map cell, the size of most colliders.
    float cellSize = 1.0f;

    void PhysicsStep() override;

    // The axis-aligned bounds of a collider's world shape.
    struct Bounds {
        float minX, minY, maxX, maxY;
    };

    // Called by colliders and bodies as they are enabled and disabled.
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    // Called by a joined body whose simulation was switched on or off.
    void SimulatedChanged(Rigidbody2D& body);

    // Participating colliders in joining order (for tests and debug drawing).
    std::vector<Collider2D*> Colliders() const;
    // Pairs overlapping at the last step.
    std::size_t trackedPairCount() const { return touching_.size(); }

private:
    using Pair = std::pair<const Collider2D*, const Collider2D*>;
    static Pair Key(const Collider2D* a, const Collider2D* b);
    void Compact();
    bool Touching(const Pair& key) const;
    void CollectLive();
    void FindPairs();

    // The cells a collider's bounds cover, both ends included.
    struct CellRange {
        std::int32_t minX, minY, maxX, maxY;
    };
    struct Live {
        Collider2D* collider;
        const GameObject* object;
        Collider2D::Shape shape;
        Bounds bounds;
        CellRange cells;
        bool trigger;
        bool oversized;
    };
    // Cells a collider may cover and still be filed.
    static constexpr std::int64_t kMaxFiledCells = 256;
    void TestPair(std::uint32_t trigger, std::uint32_t other);
    // A trigger filed under one cell, with the lower corner of its cells
    // (where a pair sharing several cells is tested). A trigger over at most
    // two cells each way (most are about a map cell) is filed once, under
    // that corner, and a collider looks for such triggers one cell further
    // down and left than its own cells; a larger one is filed under each of
    // its cells.
    struct Filed {
        Bounds bounds;  // the trigger's, so most candidates are turned away here
        std::uint32_t live;
        std::int32_t minX;
        std::int32_t minY;
        bool once;
    };
    static bool FiledOnce(const CellRange& cells);
    // The cells a trigger over `cells` is filed under.
    static CellRange FiledUnder(const CellRange& cells);
    // Files every trigger under its cells: each cell's triggers lie together
    // in filed_, from cellStart_[slot] to cellStart_[slot + 1].
    void FileTriggers();
    // The table's slot of a cell, taken for it if it had none.
    std::size_t AddCell(std::int32_t x, std::int32_t y);
    // The slot of a cell, or -1 for a cell with no trigger.
    std::int64_t SlotOf(std::int32_t x, std::int32_t y) const;

    // Null slots mark colliders that left; compacted each step so joining
    // order stays stable.
    std::vector<Collider2D*> colliders_;
    bool collidersDirty_ = false;
    std::uint64_t nextJoin_ = 0;
    // Pairs overlapping at the last step, sorted.
    std::vector<Pair> touching_;
    // The simulated bodies in joining order, kept as bodies join, leave and
    // switch simulation, so a step reads no body it does not move. The
    // others are counted on their objects instead.
    std::vector<Rigidbody2D*> moving_;
    // The step's working lists, kept for their storage.
    std::vector<Live> live_;
    std::vector<Filed> filed_;
    // Slots of cells: while the triggers' cells lie close together (as in
    // a window of the map), one per cell of the rectangle around them, row
    // by row; otherwise an open-addressing table (a power of two in size, at
    // most half full) of the cells that hold a trigger.
    bool dense_ = true;
    std::int32_t denseX_ = 0;
    std::int32_t denseY_ = 0;
    std::int32_t denseWidth_ = 0;
    std::int32_t denseHeight_ = 0;
    std::vector<std::uint64_t> cellKeys_;
    std::vector<std::uint8_t> cellUsed_;
    std::size_t cellMask_ = 0;
    std::vector<std::uint32_t> cellStart_;
    std::vector<Pair> now_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entered_;  // live indices, i < j
};

}  // namespace engine
