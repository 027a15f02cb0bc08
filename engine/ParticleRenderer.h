#pragma once

#include <string>

#include "engine/Renderer.h"

namespace engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on the same object as small
// discs, sorted by that system's sorting layer and order (where the game
// sets them).
class ParticleRenderer : public Renderer {
public:
    void Draw(const RenderView& view, const WorldPose& pose, DrawList& out) override;
    int CurrentSortingLayer() override;
    int CurrentSortingOrder() const override;

private:
    ParticleSystem* system() const;

    std::string resolvedName_;
    int resolvedLayer_ = 0;
};

}  // namespace engine
