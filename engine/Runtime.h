#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Bindings.h"
#include "engine/DeviceClock.h"
#include "engine/EngineSystem.h"
#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/InvokeScheduler.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneRegistry.h"
#include "engine/Template.h"

namespace engine {

// One running engine: the objects of the loaded scene and of the kept-alive
// set, the frame loop, the clock, routines, timed calls, the random source,
// the preference store and the engine systems. Exactly one runtime is
// current at a time (the one most recently constructed and not yet
// destroyed); the static facades (Time, Random, PlayerPrefs, SceneManager)
// reach it through Current().
//
// Order inside Tick: pending Start hooks; system input; the tasks posted to
// the main-thread queue (finished transfers); each physics step (FixedUpdate,
// system physics with trigger events, physics-step waits); Update; next-frame,
// game-time, real-time and until waits; timed calls; tweens; animators and
// their events; LateUpdate; the destruction sweep; scene loads.
class Runtime {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::unique_ptr<PreferenceStore> prefs;  // memory store when empty
        SceneRegistry scenes;
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // --- frame loop
    // Runs one frame of the given real duration (seconds).
    void Tick(double realDelta);
    // Convenience for tests and the headless driver: frames of 1/60 s.
    void RunFrames(int frames, double frameSeconds = 1.0 / 60.0);
    void RunSeconds(double seconds, double frameSeconds = 1.0 / 60.0);

    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    DeviceClock& deviceClock() { return deviceClock_; }
    RandomSource& random() { return random_; }
    PreferenceStore& prefs() { return *prefs_; }
    Bindings& bindings() { return bindings_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    // Worker threads hand their results to the main thread through this
    // queue; it is drained once per frame, after the input phase.
    MainThreadQueue& mainThreadQueue() { return mainThreadQueue_; }

    // --- objects
    // A new active object in the loaded scene (or under parent, in its scene).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A copy of a template; it starts as the template says (inactive unless
    // marked active) and runs no hook until its build is complete.
    GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
    // Asks for destruction at the end of the frame (object and children).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps a root object (and its children) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // The first active object with that name, or nullptr.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every live object, loaded scene first, then the kept-alive set.
    std::vector<GameObject*> AllObjects() const;

    // Build scopes defer every hook of the objects created inside them until
    // the outermost scope closes; then each object's Awake and OnEnable run
    // in creation order. Scene builders and Instantiate run inside one.
    void BeginBuild();
    void EndBuild();

    // --- layers (object and sorting layers share one name table)
    void SetLayerNames(std::vector<std::string> names);
    int NameToLayer(std::string_view name) const;
    std::string_view LayerToName(int layer) const;
    // Changes whenever the layer names are set, so a name looked up once
    // can be kept until then.
    std::uint32_t layerNamesVersion() const { return layerNamesVersion_; }

    // --- scenes
    const Scene& activeScene() const { return *activeScene_; }
    const SceneRegistry& sceneRegistry() const { return scenes_; }
    // Loads at the end of the current frame (at once between frames).
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Called after each loaded scene's hooks ran, with its build index. The
    // listener is dropped once `owner` expires (pass an empty one for none).
    void AddSceneLoadedListener(std::weak_ptr<void> owner, std::function<void(const Scene&)> fn);
    // Seconds of real time an asynchronous load takes to reach 0.9.
    static constexpr double kAsyncLoadSeconds = 0.25;

    // --- systems
    template <class T>
    T& AddSystem(std::unique_ptr<T> system);
    template <class T>
    T* GetSystem() const;

    // --- used by GameObject and Component
    void RefreshActivation(GameObject& root);
    void ApplyComponentEnabled(Component& c);
    void OnComponentAttached(GameObject& o, Component& c);
    bool inTick() const { return inTick_; }

private:
    void ActivateHooks(GameObject& o);
    void DeactivateHooks(GameObject& o);
    // Queues the component's Start for the next flush, unless it has run.
    void QueueStart(Component& c);
    void AddBehaviour(Component& c);
    void RemoveBehaviour(Component& c);
    void FlushStarts();
    void SweepDestroyed();
    void TearDown(GameObject& o);
    void AddToScene(Scene& scene, std::shared_ptr<GameObject> o);
    // The scene's owning pointer of o, its slot left empty (null when o is
    // not in its scene's list).
    std::shared_ptr<GameObject> TakeFromScene(GameObject& o);
    void CompactScene(Scene& scene);
    // Empties the scene slots of torn_[first...] and drops them from torn_.
    void ReleaseTorn(std::size_t first);
    void UpdateLoads();
    void ApplyLoad(const SceneRegistry::Entry& entry);
    // Ends the asynchronous load under way, if any, as given up.
    void GiveUpAsync(std::string_view replacedBy);
    std::shared_ptr<AsyncOperation> StartAsync(const SceneRegistry::Entry* entry,
                                               std::string_view what);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    // The subtree an activation change can reach: as CollectSubtree, but not
    // below objects switched off.
    void CollectActivationSubtree(GameObject& root, std::vector<GameObject*>& out);
    std::shared_ptr<GameObject> NewObject(std::string name, Transform* parent);

    FrameClock clock_;
    DeviceClock deviceClock_{clock_};
    RoutineScheduler routines_{clock_};
    InvokeScheduler invokes_{clock_};
    RandomSource random_;
    std::unique_ptr<PreferenceStore> prefs_;
    Bindings bindings_;
    // Declared before the systems so a system's worker can still post while
    // the system is torn down.
    MainThreadQueue mainThreadQueue_;
    SceneRegistry scenes_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<Component*> behaviours_;
    bool behavioursDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    // The other half of pendingStart_'s double buffer: a flush swaps them, so
    // neither list gives its storage back and a row of fresh objects
    // activated at once queues its Starts without growing a list from empty.
    std::vector<Ref<Component>> startBatch_;
    // One subtree list per nesting level of RefreshActivation (a hook may
    // activate other objects), kept so an activation allocates nothing.
    std::vector<std::vector<GameObject*>> subtreeLists_;
    std::size_t refreshDepth_ = 0;
    std::vector<GameObject*> pendingDestroy_;
    // The sweep's lists, kept for their storage: the batch being torn down,
    // and every object torn down by the sweeps under way.
    std::vector<GameObject*> sweepBatch_;
    std::vector<GameObject*> torn_;
    std::vector<Component*> pendingComponentDestroy_;
    int buildDepth_ = 0;
    std::vector<GameObject*> buildList_;
    std::vector<std::string> layerNames_{"Default"};
    std::uint32_t layerNamesVersion_ = 1;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    // GetSystem's answers by type: renderers, bodies and animators look their
    // system up at every activation, and a dynamic_cast over every system
    // compares type names. Only found systems are kept; systems are only
    // added (an added one never hides an earlier match) until teardown.
    mutable std::vector<std::pair<const std::type_info*, void*>> systemCache_;
    // In front of it, one remembered answer per slot of the type's address,
    // so the systems asked for at every activation cost no search.
    static constexpr std::size_t kSystemSlots = 16;
    static std::size_t SystemSlotOf(const std::type_info* type) {
        const auto bits = reinterpret_cast<std::uintptr_t>(type);
        return ((bits >> 4) ^ (bits >> 9)) % kSystemSlots;
    }
    void ForgetSystems() const {
        systemCache_.clear();
        systemSlots_.fill({});
    }
    mutable std::array<std::pair<const std::type_info*, void*>, kSystemSlots> systemSlots_{};
    struct SceneListener {
        std::weak_ptr<void> owner;
        bool owned;
        std::function<void(const Scene&)> fn;
    };
    std::vector<SceneListener> sceneLoaded_;
    const SceneRegistry::Entry* pendingLoad_ = nullptr;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    std::uint64_t nextSequence_ = 1;
    bool inTick_ = false;
    Runtime* previous_ = nullptr;
};

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (GameObject* o : AllObjects()) {
        if (includeInactive || o->activeInHierarchy()) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* o : AllObjects()) {
        if (includeInactive || o->activeInHierarchy()) {
            for (T* t : o->GetComponents<T>()) {
                out.push_back(t);
            }
        }
    }
    return out;
}

template <class T>
T& Runtime::AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
}

template <class T>
T* Runtime::GetSystem() const {
    const std::type_info* type = &typeid(T);
    auto& slot = systemSlots_[SystemSlotOf(type)];
    if (slot.first == type) {
        return static_cast<T*>(slot.second);
    }
    for (const auto& [cachedType, system] : systemCache_) {
        if (cachedType == type) {
            slot = {type, system};
            return static_cast<T*>(system);
        }
    }
    for (const auto& s : systems_) {
        if (auto* t = dynamic_cast<T*>(s.get())) {
            systemCache_.emplace_back(type, t);
            slot = {type, t};
            return t;
        }
    }
    return nullptr;
}

// Static access to the current runtime's frame timing.
class Time {
public:
    static float deltaTime() { return static_cast<float>(Runtime::Current().clock().deltaTime()); }
    static float unscaledDeltaTime() {
        return static_cast<float>(Runtime::Current().clock().unscaledDeltaTime());
    }
    static float time() { return static_cast<float>(Runtime::Current().clock().time()); }
    static float unscaledTime() {
        return static_cast<float>(Runtime::Current().clock().unscaledTime());
    }
    static float realtimeSinceStartup() {
        return static_cast<float>(Runtime::Current().clock().realtimeSinceStartup());
    }
    static float fixedDeltaTime() { return static_cast<float>(FrameClock::kFixedDeltaTime); }
    static float timeScale() { return Runtime::Current().clock().timeScale(); }
    static void SetTimeScale(float s) { Runtime::Current().clock().SetTimeScale(s); }
    static std::uint64_t frameCount() { return Runtime::Current().clock().frameCount(); }
};

// Static access to the current runtime's scenes.
class SceneManager {
public:
    static bool LoadScene(int buildIndex) { return Runtime::Current().LoadScene(buildIndex); }
    static bool LoadScene(std::string_view name) { return Runtime::Current().LoadScene(name); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
        return Runtime::Current().LoadSceneAsync(buildIndex);
    }
    static const Scene& GetActiveScene() { return Runtime::Current().activeScene(); }
};

}  // namespace engine
