#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

namespace engine {
class Transform;
}

namespace dw {

// The lobby sky: a fixed set of cloud objects, reused in turn, drift from
// left to right at random heights, speeds and intervals. A few are already
// under way when the lobby first shows.
class Cloud : public engine::Component {
public:
    // Scene data: the cloud objects and the pictures to give them.
    std::vector<engine::Ref<engine::SpriteRenderer>> cloudSrs;
    std::vector<std::string> cloudSprites;

    static constexpr float minMoveSec = 30;
    static constexpr float maxMoveSec = 60;
    static constexpr float minSpawnTime = 1;
    static constexpr float maxSpawnTime = 20;
    static constexpr float minSpawnYPos = 2.78f;
    static constexpr float maxSpawnYPos = 11.5f;
    static constexpr float spawnXPos = -11.5f;
    static constexpr float disspawnXPos = 11.5f;

    void Awake() override;

private:
    // Launches a random free cloud part-way across (start-up only).
    void ShowCloudRapidly();
    void MoveCloudRapidly(engine::Transform& cloud);
    void MoveCloud(engine::Transform& cloud);
    void Launch(engine::Transform& cloud, float startX);
    engine::SpriteRenderer* PickFreeCloud();
    engine::Routine ShowCloud();
};

}  // namespace dw
