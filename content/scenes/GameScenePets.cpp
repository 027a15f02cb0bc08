#include "content/scenes/GameScenePets.h"

#include <cstddef>
#include <string>

#include "content/PetClips.h"
#include "engine/Animator.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "game/hero/AttackPet.h"
#include "game/hero/AttackPetHitEffect.h"
#include "game/hero/PetBullet.h"
#include "game/world/GameTag.h"

namespace dw::scenes {
namespace {

// Over the hero (20) and his parts, level with the heal pet.
constexpr int kPetOrder = 26;
constexpr int kBulletOrder = 30;

// Small enough that a bullet leaving the pet's corner of the hero's cell
// does not graze the blocks beside the cell on its way out.
constexpr float kBulletRadius = 0.08f;

// The pet hovers at the hero's upper left, inside his cell (the heal pet
// takes the upper right); its bullets start there.
constexpr engine::Vec3 kPetOffset{-0.45f, 0.5f, 0};

struct PartPlace {
    GameTag::AttackPet part;
    engine::Vec3 at;
    int order;
};

// A small bird facing left: wings behind the body, the head in front.
constexpr PartPlace kParts[] = {
    {GameTag::AttackPet::Head, {-0.16f, 0.08f, 0}, 3},
    {GameTag::AttackPet::Body, {0, 0, 0}, 2},
    {GameTag::AttackPet::Tail, {0.2f, -0.04f, 0}, 1},
    {GameTag::AttackPet::RightWing, {0.04f, 0.14f, 0}, 0},
    {GameTag::AttackPet::LeftWing, {0.06f, -0.12f, 0}, 4},
};

}  // namespace

engine::Template PetBulletTemplate() {
    return {std::string(GameTag::Name(GameTag::AttackPet::AttackPetBullet)), false,
            [](engine::GameObject& copy) {
                auto& sr = copy.AddComponent<engine::SpriteRenderer>();
                sr.SetSprite("AttackPetBullet");
                sr.sortingOrder = kBulletOrder;
                auto& body = copy.AddComponent<engine::CircleCollider2D>();
                body.isTrigger = true;
                body.radius = kBulletRadius;
                copy.AddComponent<PetBullet>();
            }};
}

engine::Template PetHitEffectTemplate() {
    return {std::string(GameTag::Name(GameTag::AttackPet::AttackPetBulletHitEffect)), false,
            [](engine::GameObject& copy) {
                // Before the effect, so the burst is playing when the effect
                // starts watching it.
                auto& ps = copy.AddComponent<engine::ParticleSystem>();
                ps.playOnAwake = true;
                ps.loop = false;
                ps.duration = 0.2f;
                ps.burstCount = 8;
                ps.startLifetime = 0.3f;
                ps.startSpeed = 2.2f;
                ps.startSize = 0.1f;
                ps.startColor = {1, 0.08f, 0.58f, 1};
                ps.sortingOrder = kBulletOrder + 1;
                copy.AddComponent<AttackPetHitEffect>().ps = ps.RefTo(&ps);
            }};
}

void AddPets(engine::Runtime& rt) {
    engine::GameObject* hero = rt.Find("Player");
    engine::GameObject& root =
        rt.CreateObject("AttackPetRoot", hero != nullptr ? &hero->transform() : nullptr);
    engine::GameObject& object = rt.CreateObject("AttackPet", &root.transform());
    object.transform().SetLocalPosition(kPetOffset);

    auto& animator = object.AddComponent<engine::Animator>(std::string(kPetController));
    auto& pet = object.AddComponent<AttackPet>();
    pet.animator = animator.RefTo(&animator);
    if (hero != nullptr) {
        pet.playerTr = hero->ref();
    }
    pet.bulletPrefab = PetBulletTemplate();
    pet.hitEffectPrefab = PetHitEffectTemplate();
    for (const PartPlace& p : kParts) {
        engine::GameObject& part =
            rt.CreateObject(std::string(GameTag::Name(p.part)), &object.transform());
        part.transform().SetLocalPosition(p.at);
        auto& sr = part.AddComponent<engine::SpriteRenderer>();
        sr.sortingOrder = kPetOrder + p.order;
        pet.attackPetImages[static_cast<std::size_t>(p.part)] = sr.RefTo(&sr);
    }
}

}  // namespace dw::scenes
