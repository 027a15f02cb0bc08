#include "engine/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/AnimatorSystem.h"
#include "engine/Audio.h"
#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Physics2D.h"
#include "engine/TweenManager.h"

namespace engine {
namespace {

Runtime* gCurrent = nullptr;

}  // namespace

Runtime::Runtime(Options options)
    : random_(options.seed),
      prefs_(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPreferenceStore>()),
      scenes_(std::move(options.scenes)),
      activeScene_(std::make_unique<Scene>()),
      persistentScene_(std::make_unique<Scene>()) {
    persistentScene_->name = "DontDestroyOnLoad";
    previous_ = gCurrent;
    gCurrent = this;
    AddSystem(std::make_unique<TweenManager>(clock_));
    AddSystem(std::make_unique<AnimatorSystem>(clock_));
    Physics2D::Of(*this);
    Audio::Of(*this);
}

Runtime::~Runtime() {
    // Tear everything down while this runtime is current, so OnDisable and
    // OnDestroy hooks reach this engine even when another runtime was made
    // after it and is the current one.
    Runtime* const outer = gCurrent;
    gCurrent = this;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& o : scene->objects) {
            if (o && !o->destroyed_) {
                Destroy(*o);
            }
        }
    }
    SweepDestroyed();
    routines_.Sweep();
    ForgetSystems();
    systems_.clear();
    // Again: a system's teardown may have looked another one up.
    ForgetSystems();
    if (outer == this) {
        gCurrent = previous_;
        return;
    }
    // Another runtime stays current: take this one out of the chain of
    // runtimes to go back to, so none of them returns to it later.
    gCurrent = outer;
    for (Runtime* r = outer; r; r = r->previous_) {
        if (r->previous_ == this) {
            r->previous_ = previous_;
            break;
        }
    }
}

Runtime& Runtime::Current() {
    Invariant(gCurrent != nullptr, "no engine runtime is running");
    return *gCurrent;
}

bool Runtime::HasCurrent() {
    return gCurrent != nullptr;
}

PreferenceStore& PlayerPrefs::Store() {
    return Runtime::Current().prefs();
}

// --- frame loop -----------------------------------------------------------

void Runtime::Tick(double realDelta) {
    inTick_ = true;
    const int steps = clock_.BeginFrame(realDelta);
    FlushStarts();
    // Systems are visited by index: a hook may install another system.
    for (std::size_t k = 0; k < systems_.size(); ++k) {
        systems_[k]->InputPhase();
    }
    FlushStarts();
    if (mainThreadQueue_.Drain() > 0) {
        FlushStarts();
    }
    for (int i = 0; i < steps; ++i) {
        clock_.BeginPhysicsStep();
        const std::size_t n = behaviours_.size();
        for (std::size_t k = 0; k < n; ++k) {
            if (Component* c = behaviours_[k];
                c && c->started_ && (c->hooks_ & Component::kFixedUpdate) != 0) {
                c->FixedUpdate();
            }
        }
        for (std::size_t k = 0; k < systems_.size(); ++k) {
            systems_[k]->PhysicsStep();
        }
        routines_.ResumePhysicsStepWaits();
        clock_.EndPhysicsStep();
        FlushStarts();
    }
    {
        const std::size_t n = behaviours_.size();
        for (std::size_t k = 0; k < n; ++k) {
            if (Component* c = behaviours_[k];
                c && c->started_ && (c->hooks_ & Component::kUpdate) != 0) {
                c->Update();
            }
        }
    }
    routines_.ResumeFrameWaits();
    invokes_.RunDue();
    for (std::size_t k = 0; k < systems_.size(); ++k) {
        systems_[k]->TweenPhase();
    }
    for (std::size_t k = 0; k < systems_.size(); ++k) {
        systems_[k]->AnimatorPhase();
    }
    {
        const std::size_t n = behaviours_.size();
        for (std::size_t k = 0; k < n; ++k) {
            if (Component* c = behaviours_[k];
                c && c->started_ && (c->hooks_ & Component::kLateUpdate) != 0) {
                c->LateUpdate();
            }
        }
    }
    SweepDestroyed();
    routines_.Sweep();
    inTick_ = false;
    UpdateLoads();
}

void Runtime::RunFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        Tick(frameSeconds);
    }
}

void Runtime::RunSeconds(double seconds, double frameSeconds) {
    RunFrames(TruncatedTo<int>(std::ceil(seconds / frameSeconds - 1e-9)), frameSeconds);
}

void Runtime::FlushStarts() {
    while (!pendingStart_.empty()) {
        // A Start may queue more Starts: they go to the emptied buffer.
        std::vector<Ref<Component>> list = std::move(startBatch_);
        list.clear();
        list.swap(pendingStart_);
        for (const auto& ref : list) {
            Component* c = ref.Get();
            if (!c || c->started_ || !c->enableApplied_ || c->destroyed_) {
                continue;
            }
            c->started_ = true;
            c->Start();
        }
        list.clear();
        if (list.capacity() > startBatch_.capacity()) {
            startBatch_ = std::move(list);
        }
    }
}

// --- objects ---------------------------------------------------------------

std::shared_ptr<GameObject> Runtime::NewObject(std::string name, Transform* parent) {
    auto o = std::make_shared<GameObject>(*this, std::move(name));
    o->sequence_ = nextSequence_++;
    Scene* scene = parent ? parent->gameObject().scene_ : activeScene_.get();
    AddToScene(*scene, o);
    if (buildDepth_ > 0) {
        o->pendingBuild_ = true;
        buildList_.push_back(o.get());
    }
    if (parent) {
        o->transform_.SetParent(parent, false);
    }
    return o;
}

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
    auto o = NewObject(std::move(name), parent);
    if (!o->pendingBuild_) {
        RefreshActivation(*o);
    }
    return *o;
}

GameObject& Runtime::Instantiate(const Template& t, Transform* parent) {
    BeginBuild();
    auto o = NewObject(t.name, parent);
    o->activeSelf_ = t.active;
    if (t.build) {
        t.build(*o);
    }
    EndBuild();
    return *o;
}

void Runtime::BeginBuild() {
    ++buildDepth_;
}

void Runtime::EndBuild() {
    assert(buildDepth_ > 0);
    if (--buildDepth_ > 0) {
        return;
    }
    auto list = std::move(buildList_);
    buildList_.clear();
    for (GameObject* o : list) {
        o->pendingBuild_ = false;
    }
    for (GameObject* o : list) {
        if (!o->destroyed_ && !o->hooksActive_ && o->activeInHierarchy()) {
            ActivateHooks(*o);
        }
    }
}

void Runtime::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform_.children()) {
        CollectSubtree(child->gameObject(), out);
    }
}

void Runtime::CollectActivationSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    // Below an object switched off whose hooks are undone nothing can be
    // active, and nothing is left with its hooks applied: switching it off
    // undid them all, and an object moved under it is refreshed on its own.
    if (!root.activeSelf_ && !root.hooksActive_) {
        return;
    }
    for (Transform* child : root.transform_.children()) {
        CollectActivationSubtree(child->gameObject(), out);
    }
}

void Runtime::RefreshActivation(GameObject& root) {
    if (subtreeLists_.size() <= refreshDepth_) {
        subtreeLists_.resize(refreshDepth_ + 1);
    }
    // By index: a nested refresh may grow subtreeLists_ and move the lists.
    const std::size_t depth = refreshDepth_++;
    subtreeLists_[depth].clear();
    CollectActivationSubtree(root, subtreeLists_[depth]);
    for (std::size_t i = 0; i < subtreeLists_[depth].size(); ++i) {
        GameObject* o = subtreeLists_[depth][i];
        if (o->destroyed_ || o->pendingBuild_) {
            continue;
        }
        const bool target = o->activeInHierarchy();
        if (target && !o->hooksActive_) {
            ActivateHooks(*o);
        } else if (!target && o->hooksActive_) {
            DeactivateHooks(*o);
        }
    }
    --refreshDepth_;
}

void Runtime::ActivateHooks(GameObject& o) {
    o.hooksActive_ = true;
    o.everActive_ = true;
    // Components are freed only by the end-of-frame sweep, so a hook that
    // adds or destroys components leaves c valid; the list is read by index.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (!o.hooksActive_) {
            return;  // a hook deactivated the object
        }
        if (c->destroyed_) {
            continue;
        }
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            if (!o.hooksActive_) {
                return;
            }
        }
        if (c->enabled_ && !c->enableApplied_) {
            c->enableApplied_ = true;
            AddBehaviour(*c);
            QueueStart(*c);
            c->OnEnable();
        }
    }
}

void Runtime::DeactivateHooks(GameObject& o) {
    o.hooksActive_ = false;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->enableApplied_) {
            c->enableApplied_ = false;
            RemoveBehaviour(*c);
            c->OnDisable();
        }
    }
    for (const auto& c : o.components_) {
        routines_.StopAll(*c);
    }
}

void Runtime::OnComponentAttached(GameObject& o, Component& c) {
    if (!o.hooksActive_ || o.pendingBuild_) {
        return;
    }
    c.awoken_ = true;
    c.Awake();
    if (o.hooksActive_ && c.enabled_ && !c.enableApplied_ && !c.destroyed_) {
        c.enableApplied_ = true;
        AddBehaviour(c);
        QueueStart(c);
        c.OnEnable();
    }
}

void Runtime::ApplyComponentEnabled(Component& c) {
    GameObject& o = *c.owner_;
    if (!o.hooksActive_ || o.pendingBuild_ || c.destroyed_ || !c.awoken_) {
        return;
    }
    if (c.enabled_ && !c.enableApplied_) {
        c.enableApplied_ = true;
        AddBehaviour(c);
        QueueStart(c);
        c.OnEnable();
    } else if (!c.enabled_ && c.enableApplied_) {
        c.enableApplied_ = false;
        RemoveBehaviour(c);
        c.OnDisable();
    }
}

void Runtime::QueueStart(Component& c) {
    // A component with neither a Start nor a per-frame hook has nothing
    // to start.
    if (!c.started_ && c.hooks_ != 0) {
        pendingStart_.push_back(c.ref());
    }
}

void Runtime::AddBehaviour(Component& c) {
    // The list is only walked for the per-frame hooks.
    if ((c.hooks_ & Component::kPerFrame) == 0) {
        return;
    }
    c.activeIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(&c);
}

void Runtime::RemoveBehaviour(Component& c) {
    if (c.activeIndex_ >= 0) {
        behaviours_[static_cast<std::size_t>(c.activeIndex_)] = nullptr;
        c.activeIndex_ = -1;
        behavioursDirty_ = true;
    }
}

void Runtime::Destroy(GameObject& object) {
    // Under an object already asked for, it goes with that one.
    if (object.destroyed_ || object.destroyRequested()) {
        return;
    }
    object.destroyRequested_ = true;
    pendingDestroy_.push_back(&object);
}

void Runtime::Destroy(Component& component) {
    if (component.destroyRequested_ || component.destroyed_) {
        return;
    }
    component.destroyRequested_ = true;
    if (component.owner_ != nullptr) {
        component.owner_->ForgetLookups();
    }
    pendingComponentDestroy_.push_back(&component);
}

void Runtime::AddToScene(Scene& scene, std::shared_ptr<GameObject> o) {
    o->scene_ = &scene;
    // Creation numbers only grow, so a new object goes last; only an older
    // object moving between scenes is put in its place.
    const auto at = std::upper_bound(scene.sequences.begin(), scene.sequences.end(), o->sequence_);
    const auto offset = at - scene.sequences.begin();
    scene.sequences.insert(at, o->sequence_);
    scene.objects.insert(scene.objects.begin() + offset, std::move(o));
}

std::shared_ptr<GameObject> Runtime::TakeFromScene(GameObject& o) {
    Scene& scene = *o.scene_;
    const auto at = std::lower_bound(scene.sequences.begin(), scene.sequences.end(), o.sequence_);
    if (at == scene.sequences.end() || *at != o.sequence_) {
        return nullptr;
    }
    std::shared_ptr<GameObject>& slot =
        scene.objects[static_cast<std::size_t>(at - scene.sequences.begin())];
    if (slot.get() != &o) {
        return nullptr;
    }
    ++scene.emptySlots;
    return std::move(slot);
}

void Runtime::CompactScene(Scene& scene) {
    // Closing the gaps reads only the two lists, never an object; done once
    // half the list is gaps, so its cost is spread over as many destroys.
    if (scene.emptySlots == 0 || scene.emptySlots * 2 < scene.objects.size()) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < scene.objects.size(); ++i) {
        if (scene.objects[i]) {
            if (kept != i) {
                scene.objects[kept] = std::move(scene.objects[i]);
                scene.sequences[kept] = scene.sequences[i];
            }
            ++kept;
        }
    }
    scene.objects.resize(kept);
    scene.sequences.resize(kept);
    scene.emptySlots = 0;
}

void Runtime::TearDown(GameObject& root) {
    // The subtree joins the objects this sweep tore down; indices, because
    // the list may grow.
    const std::size_t first = torn_.size();
    CollectSubtree(root, torn_);
    const std::size_t last = torn_.size();
    for (std::size_t i = first; i < last; ++i) {
        GameObject* o = torn_[i];
        o->destroyRequested_ = true;
        if (o->hooksActive_) {
            DeactivateHooks(*o);
        }
    }
    for (std::size_t i = first; i < last; ++i) {
        GameObject* o = torn_[i];
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            std::shared_ptr<Component> c = o->components_[k];
            if (c->destroyed_) {
                continue;
            }
            routines_.StopAll(*c);
            invokes_.CancelAll(*c);
            if (c->awoken_) {
                c->OnDestroy();
            }
            c->destroyed_ = true;
        }
        o->destroyed_ = true;
    }
    if (Transform* parent = root.transform_.parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root.transform_),
                       siblings.end());
        root.transform_.parent_ = nullptr;
    }
}

void Runtime::SweepDestroyed() {
    // Only the destroyed objects are visited: each is torn down, then its
    // scene slot is emptied. A hook may load a scene and so sweep inside
    // this sweep; each sweep releases the objects it tore down itself.
    const std::size_t tornBefore = torn_.size();
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // The batch is local (a nested sweep takes its own); it borrows the
        // kept storage and gives it back.
        std::vector<GameObject*> batch = std::move(sweepBatch_);
        batch.clear();
        batch.swap(pendingDestroy_);
        for (GameObject* o : batch) {
            if (!o->destroyed_) {
                TearDown(*o);
            }
        }
        batch.clear();
        if (batch.capacity() > sweepBatch_.capacity()) {
            sweepBatch_ = std::move(batch);
        }
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : comps) {
            if (c->destroyed_) {
                continue;
            }
            if (c->enableApplied_) {
                c->enableApplied_ = false;
                RemoveBehaviour(*c);
                c->OnDisable();
            }
            routines_.StopAll(*c);
            invokes_.CancelAll(*c);
            if (c->awoken_) {
                c->OnDestroy();
            }
            c->destroyed_ = true;
            // The list may hold the component's last owner: c is gone after.
            GameObject& owner = *c->owner_;
            std::erase_if(owner.components_,
                          [c](const std::shared_ptr<Component>& p) { return p.get() == c; });
            owner.ForgetLookups();
        }
    }
    if (torn_.size() > tornBefore) {
        ReleaseTorn(tornBefore);
    }
    if (behavioursDirty_) {
        std::erase(behaviours_, nullptr);
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            behaviours_[i]->activeIndex_ = static_cast<int>(i);
        }
        behavioursDirty_ = false;
    }
}

void Runtime::ReleaseTorn(std::size_t first) {
    // Released as the scenes list them (loaded scene first, creation
    // order), as a pass over the scenes would. A few objects are sorted; a
    // large share of the scenes (a scene unload) is found by one pass over
    // their slots instead, so either way the cost stays in proportion to
    // what was torn down.
    const std::size_t count = torn_.size() - first;
    const std::size_t listed = activeScene_->objects.size() + persistentScene_->objects.size();
    if (count * 8 >= listed) {
        for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
            for (auto& slot : scene->objects) {
                if (slot && slot->destroyed_) {
                    // The object may be freed here; nothing after reads it.
                    slot.reset();
                    ++scene->emptySlots;
                }
            }
        }
    } else {
        const Scene* active = activeScene_.get();
        std::sort(torn_.begin() + static_cast<std::ptrdiff_t>(first), torn_.end(),
                  [active](const GameObject* a, const GameObject* b) {
                      const bool aActive = a->scene_ == active;
                      const bool bActive = b->scene_ == active;
                      return aActive != bActive ? aActive : a->sequence_ < b->sequence_;
                  });
        for (std::size_t i = first; i < torn_.size(); ++i) {
            // The object may be freed here; nothing after reads it.
            std::shared_ptr<GameObject> released = TakeFromScene(*torn_[i]);
        }
    }
    torn_.resize(first);
    CompactScene(*activeScene_);
    CompactScene(*persistentScene_);
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (Transform* p = root->transform_.parent()) {
        root = &p->gameObject();
    }
    if (root->scene_ == persistentScene_.get()) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(*root, subtree);
    for (GameObject* o : subtree) {
        if (std::shared_ptr<GameObject> moved = TakeFromScene(*o)) {
            AddToScene(*persistentScene_, std::move(moved));
        }
        o->scene_ = persistentScene_.get();
    }
    CompactScene(*activeScene_);
}

std::vector<GameObject*> Runtime::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(activeScene_->liveCount() + persistentScene_->liveCount());
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& o : scene->objects) {
            if (o && !o->destroyed_) {
                out.push_back(o.get());
            }
        }
    }
    return out;
}

GameObject* Runtime::Find(std::string_view name) const {
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& o : scene->objects) {
            if (o && !o->destroyed_ && o->name == name && o->activeInHierarchy()) {
                return o.get();
            }
        }
    }
    return nullptr;
}

// --- layers ------------------------------------------------------------------

void Runtime::SetLayerNames(std::vector<std::string> names) {
    layerNames_ = std::move(names);
    if (layerNames_.empty()) {
        layerNames_.push_back("Default");
    }
    ++layerNamesVersion_;
}

int Runtime::NameToLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layerNames_.size(); ++i) {
        if (layerNames_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string_view Runtime::LayerToName(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layerNames_.size()) {
        return {};
    }
    return layerNames_[static_cast<std::size_t>(layer)];
}

// --- scenes --------------------------------------------------------------------

bool Runtime::LoadScene(int buildIndex) {
    const auto* entry = scenes_.ByIndex(buildIndex);
    if (!entry) {
        Log::Error("scene", "no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    pendingLoad_ = entry;
    if (!inTick_ && buildDepth_ == 0) {
        UpdateLoads();
    }
    return true;
}

bool Runtime::LoadScene(std::string_view name) {
    const auto* entry = scenes_.ByName(name);
    if (!entry) {
        Log::Error("scene", "no scene named " + std::string(name));
        return false;
    }
    pendingLoad_ = entry;
    if (!inTick_ && buildDepth_ == 0) {
        UpdateLoads();
    }
    return true;
}

std::shared_ptr<AsyncOperation> Runtime::StartAsync(const SceneRegistry::Entry* entry,
                                                    std::string_view what) {
    if (!entry) {
        Log::Error("scene", "no scene " + std::string(what) + " to load");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->entry_ = entry;
    op->startedAt_ = clock_.unscaledTime();
    GiveUpAsync("another asynchronous load");
    pendingAsync_ = op;
    return op;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(int buildIndex) {
    return StartAsync(scenes_.ByIndex(buildIndex), "index " + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name) {
    return StartAsync(scenes_.ByName(name), name);
}

void Runtime::AddSceneLoadedListener(std::weak_ptr<void> owner,
                                     std::function<void(const Scene&)> fn) {
    const bool owned = !owner.expired();
    sceneLoaded_.push_back({std::move(owner), owned, std::move(fn)});
}

void Runtime::GiveUpAsync(std::string_view replacedBy) {
    if (!pendingAsync_) {
        return;
    }
    Log::Error("scene", "the asynchronous load of " + pendingAsync_->entry_->name +
                            " gave up: " + std::string(replacedBy) + " replaced it");
    pendingAsync_->gaveUp_ = true;
    pendingAsync_->done_ = true;
    pendingAsync_.reset();
}

void Runtime::UpdateLoads() {
    // A load asked for by a hook of the scene being built waits for the next
    // pass, so at most one scene is built per call.
    if (pendingLoad_) {
        const auto* entry = pendingLoad_;
        pendingLoad_ = nullptr;
        GiveUpAsync("the load of " + entry->name);
        ApplyLoad(*entry);
        return;
    }
    if (pendingAsync_) {
        auto& op = *pendingAsync_;
        const double elapsed = clock_.unscaledTime() - op.startedAt_;
        op.progress_ = static_cast<float>(std::min(0.9, 0.9 * elapsed / kAsyncLoadSeconds));
        if (op.progress_ >= 0.9f && op.allowSceneActivation) {
            auto hold = pendingAsync_;
            pendingAsync_.reset();
            ApplyLoad(*hold->entry_);
            hold->progress_ = 1;
            hold->done_ = true;
        }
    }
}

void Runtime::ApplyLoad(const SceneRegistry::Entry& entry) {
    // Tear the old scene down completely; hooks may create objects in it, so
    // repeat until it is empty.
    while (activeScene_->liveCount() > 0) {
        for (const auto& o : activeScene_->objects) {
            if (!o || o->destroyed_) {
                continue;
            }
            if (o->destroyRequested()) {
                // Asked for earlier (or a child of such): the sweep skips
                // what a subtree's teardown already took.
                pendingDestroy_.push_back(o.get());
            } else {
                Destroy(*o);
            }
        }
        SweepDestroyed();
    }
    routines_.Sweep();
    // Index loop: a system may be created on first use inside a phase.
    for (std::size_t k = 0; k < systems_.size(); ++k) {
        systems_[k]->SceneUnloaded();
    }
    activeScene_ = std::make_unique<Scene>();
    activeScene_->buildIndex = entry.buildIndex;
    activeScene_->name = entry.name;
    Log::Info("scene", "loading " + entry.name);
    // A scene change is where the store may sync what the old scene saved.
    prefs_->SafePoint();
    BeginBuild();
    if (entry.build) {
        entry.build(*this);
    }
    EndBuild();
    std::erase_if(sceneLoaded_,
                  [](const SceneListener& l) { return l.owned && l.owner.expired(); });
    const std::size_t n = sceneLoaded_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!sceneLoaded_[i].owned || !sceneLoaded_[i].owner.expired()) {
            auto fn = sceneLoaded_[i].fn;
            fn(*activeScene_);
        }
    }
}

}  // namespace engine
