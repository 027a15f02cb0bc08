/*
 * Awake finds the texture counter by its object's name and hooks its state event; without a
 * counter nothing is ever made. On LOAD the copies are parented to this component's own transform,
 * one for each address in the promotion data, and the subclass chooses what is copied through
 * Prefab().
 */
#include "game/services/Quellan/View/PerPictureGenerator.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/TextureLifeCycle.h"

namespace dw::Quellan::View {

void PerPictureGenerator::Awake() {
    engine::GameObject* o = runtime().Find(TextureLifeCycle::kObjectName);
    auto* counter = o != nullptr ? o->GetComponent<TextureLifeCycle>() : nullptr;
    if (counter == nullptr) {
        return;
    }
    textureLifeCycle = counter->RefTo(counter);
    counter->onStateChange.emplace_back([self = RefTo(this)](TextureLifeCycle::Status s) {
        if (PerPictureGenerator* g = self.Get()) {
            g->OnTextureState(static_cast<int>(s));
        }
    });
}

void PerPictureGenerator::OnTextureState(int state) {
    if (!listening_ || state != static_cast<int>(TextureLifeCycle::Status::LOAD)) {
        return;
    }
    const CrossPromotionData& cp = PromotionData::crossPromotionData;
    if (cp.type != PromotionType::SLIDE) {
        listening_ = false;
        return;
    }
    for (std::size_t i = 0; i < cp.resourceUrl.size(); ++i) {
        engine::GameObject& copy = runtime().Instantiate(Prefab(), &transform());
        // Placed before it is activated, so a copy of an inactive template first appears in
        // position.
        copy.transform().SetLocalPosition({0, 0, 0});
        copy.SetActive(true);
        ++made_;
    }
}

}  // namespace dw::Quellan::View
