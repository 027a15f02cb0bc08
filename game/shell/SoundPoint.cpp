/*
 * Plays one-shot clips as positional sounds, with PlayOneShot as the fallback when there is no
 * main camera.
 */
#include "game/shell/SoundPoint.h"

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Transform.h"

namespace dw {

void SoundPoint::PlayAtCamera(std::string_view clip, float volume) {
    if (const engine::Camera* camera = engine::Camera::main()) {
        engine::Audio::PlayClipAtPoint(clip, camera->transform().position(), volume);
        return;
    }
    engine::Audio::PlayOneShot(clip, volume);
}

void SoundPoint::PlayAt(std::string_view clip, engine::Vec3 position, float volume) {
    // A position of (3, 2, 5) becomes (3, 2, -10), so its depth adds no distance from a camera on
    // that plane.
    engine::Audio::PlayClipAtPoint(clip, {position.x, position.y, kCameraDepth}, volume);
}

}  // namespace dw
