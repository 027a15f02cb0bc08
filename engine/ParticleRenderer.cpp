/*
 * Turns each particle of the ParticleSystem on the same object into one circle in the draw list.
 * Sorting layer and order are reported from that system, or from the renderer's own settings when
 * there is none. Draw itself takes both from the view it is given.
 */
#include "engine/ParticleRenderer.h"

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/ParticleSystem.h"

namespace engine {

ParticleSystem* ParticleRenderer::system() const {
    return GetComponent<ParticleSystem>();
}

int ParticleRenderer::CurrentSortingLayer() {
    const ParticleSystem* ps = system();
    if (!ps) {
        return sortingLayerID();
    }
    // The layer index is looked up again only when the name differs from the last one resolved.
    if (ps->sortingLayerName != resolvedName_) {
        resolvedName_ = ps->sortingLayerName;
        resolvedLayer_ = Graphics::Of(runtime()).SortingLayerIndex(resolvedName_);
    }
    return resolvedLayer_;
}

int ParticleRenderer::CurrentSortingOrder() const {
    const ParticleSystem* ps = system();
    return ps ? ps->sortingOrder : sortingOrder;
}

void ParticleRenderer::Draw(const RenderView& view, const WorldPose& pose, DrawList& out) {
    (void)pose;  // particles live in world space
    const ParticleSystem* ps = system();
    if (!ps) {
        return;
    }
    for (const ParticleSystem::Particle& p : ps->particles()) {
        DrawItem item;
        item.shape = LookShape::Circle;
        item.center = view.ToScreen(p.position);
        // A size of 0.15 at 100 pixels per unit gives a 15 by 15 item.
        item.size = Vec2{p.size, p.size} * view.pixelsPerUnit;
        item.color = p.color;
        item.clip = view.clip;
        item.sortingLayer = view.sortingLayer;
        item.sortingOrder = view.sortingOrder;
        item.source = &gameObject();
        out.Add(item);
    }
}

}  // namespace engine
