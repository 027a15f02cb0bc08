/*
 * Sets the lobby's opening state and runs the pan from title to lobby. Awake picks between the two
 * by the static isFirstStart, which outlives the scene; TapToStart then moves the camera and hands
 * over to the tutorial when the pan ends. TitleUIManager must register before Awake runs, or its
 * widgets keep their scene state.
 */
#include "game/shell/TitleManager.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "game/shell/LobyTutorialManager.h"
#include "game/shell/TitleUIManager.h"

namespace dw {

void TitleManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    TitleUIManager* ui = TitleUIManager::instance.Get();
    engine::Transform* camera = cam ? &cam.Get()->transform() : nullptr;
    if (isFirstStart) {
        if (camera != nullptr) {
            camera->SetPosition(camStartPoint);
        }
        if (ui != nullptr) {
            ui->ShowUIParent(false);
            ui->ShowTitle(true);
        }
        isFirstStart = false;
        return;
    }
    if (camera != nullptr) {
        camera->SetPosition(camEndPoint);
    }
    if (ui != nullptr) {
        ui->ShowUIParent(true);
        ui->ShowTitle(false);
    }
}

void TitleManager::TapToStart() {
    TitleUIManager* ui = TitleUIManager::instance.Get();
    if (ui != nullptr) {
        ui->ShowTapToStartButton(false);
        ui->ShowGameTitle(false);
    }
    engine::Transform* camera = cam ? &cam.Get()->transform() : nullptr;
    // Captures nothing and looks both managers up again, because they may be gone when it runs 2 s
    // later.
    auto done = [] {
        if (TitleUIManager* shown = TitleUIManager::instance.Get()) {
            shown->ShowUIParent(true);
            shown->ShowTitle(true);
            shown->ShowTutorial(true);
        }
        if (LobyTutorialManager* tutorial = LobyTutorialManager::instance.Get()) {
            tutorial->StartTutorial();
        }
    };
    // With no camera to pan, the end steps run at once, so the controls still appear.
    if (camera == nullptr) {
        done();
        return;
    }
    engine::TweenManager::Of(runtime()).Move(*camera, camEndPoint, kPanSeconds).OnComplete(done);
}

}  // namespace dw
