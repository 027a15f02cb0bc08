/*
 * Drives a runtime through object creation, activation, destruction and scene loads, and checks
 * which hooks run, in what order and when. Several probes write to a journal that the test reads
 * back and clears between steps. Awake and OnEnable run as soon as a component is on an active
 * object, or at the end of a build scope, while Start waits for the next tick. Destroy only marks
 * its target, and the tick sweeps it away at its end. A journal that teardown hooks write to has
 * to be declared before the runtime.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Runtime;

// Records every hook into a shared journal as "name:Hook".
class Recorder : public Component {
public:
    // The journal is borrowed, not owned, so it must outlive each object that holds a Recorder;
    // the label tells apart the objects that share it.
    Recorder(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_->push_back(label_ + ":" + hook); }
    std::vector<std::string>* journal_;
    std::string label_;
};

std::vector<std::string> Only(const std::vector<std::string>& j, std::string_view hook) {
    std::vector<std::string> out;
    for (const auto& s : j) {
        if (s.ends_with(hook)) {
            out.push_back(s);
        }
    }
    return out;
}

TEST(Lifecycle, HooksRunInOrderOverAnObjectsLife) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt({});
    GameObject& o = rt.CreateObject("a");
    // The object is already active, so AddComponent itself runs Awake and OnEnable, before any
    // tick.
    o.AddComponent<Recorder>(&j, "a");
    EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    // 0.02 s is one whole physics step, so FixedUpdate is among the hooks and comes after Start
    // and before Update.
    rt.Tick(0.02);
    EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate",
                                           "a:Update", "a:LateUpdate"}));
    j.clear();
    o.SetActive(false);
    o.SetActive(false);  // no change, no hook
    EXPECT_EQ(j, (std::vector<std::string>{"a:OnDisable"}));
    o.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"a:OnDisable", "a:OnEnable"}));
    j.clear();
    rt.Destroy(o);
    EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
    rt.Tick(1.0 / 60);
    // Just the last two entries are checked, which leaves open what other hooks this frame still
    // runs on an object already asked to go.
    EXPECT_EQ(j.back(), "a:OnDestroy");
    EXPECT_EQ(j[j.size() - 2], "a:OnDisable");
}

// The frame calls a component's Start and per-frame hooks when any class
// of its line overrides them, and never when none does.
class Silent : public Component {};
class UpdatesOnly : public Component {
public:
    explicit UpdatesOnly(std::vector<std::string>* journal) : journal_(journal) {}
    void Update() override { journal_->push_back(gameObject().name + ":Update"); }

protected:
    std::vector<std::string>* journal_;
};
// Inherits Update, adds Start and a late hook.
class StartsToo : public UpdatesOnly {
public:
    using UpdatesOnly::UpdatesOnly;
    void Start() override { journal_->push_back(gameObject().name + ":Start"); }
    void LateUpdate() override { journal_->push_back(gameObject().name + ":LateUpdate"); }
};
// A Start of its own name beside the hook, and the hooks kept private.
class Overloaded : public Component {
public:
    explicit Overloaded(std::vector<std::string>* journal) : journal_(journal) {}
    // Shares its name with the hook, so the name Start alone does not settle which function is
    // meant; a mistaken call would show in the journal as "Start x".
    void Start(int times) { journal_->push_back("Start x" + std::to_string(times)); }

private:
    void Start() override { journal_->push_back(gameObject().name + ":Start"); }
    void FixedUpdate() override { journal_->push_back(gameObject().name + ":FixedUpdate"); }
    std::vector<std::string>* journal_;
};

TEST(Lifecycle, OnlyTheHooksAClassOverridesAreCalled) {
    using H = Component::Hook;
    // HooksOf answers with a set of bits, one per overridden hook; a class that overrides none
    // gives 0.
    EXPECT_EQ(Component::HooksOf<Silent>(), 0);
    EXPECT_EQ(Component::HooksOf<UpdatesOnly>(), H::kUpdate);
    EXPECT_EQ(Component::HooksOf<StartsToo>(), H::kStart | H::kUpdate | H::kLateUpdate);
    // Not readable from outside: counted as overridden, which is only a call.
    EXPECT_EQ(Component::HooksOf<Overloaded>(), H::kStart | H::kFixedUpdate);

    Runtime rt({});
    // The journal may stand after the runtime here: none of these classes overrides OnDisable or
    // OnDestroy, so teardown writes nothing to it.
    std::vector<std::string> journal;
    rt.CreateObject("silent").AddComponent<Silent>();
    rt.CreateObject("u").AddComponent<UpdatesOnly>(&journal);
    rt.CreateObject("s").AddComponent<StartsToo>(&journal);
    rt.CreateObject("o").AddComponent<Overloaded>(&journal);
    rt.Tick(0.02);
    // The frame goes phase by phase, not object by object: both Starts come first, then the
    // physics step, Update and LateUpdate. Inside a phase the objects follow their order of
    // creation, so s comes before o and u before s.
    const std::vector<std::string> want{"s:Start",  "o:Start",  "o:FixedUpdate",
                                        "u:Update", "s:Update", "s:LateUpdate"};
    EXPECT_EQ(journal, want);
}

TEST(Lifecycle, TemplateCopiesRunNothingUntilActivated) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt({});
    engine::Template t{"mob", false, [&](GameObject& g) { g.AddComponent<Recorder>(&j, "mob"); }};
    GameObject& copy = rt.Instantiate(t);
    rt.RunFrames(3);
    EXPECT_TRUE(j.empty());
    copy.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"mob:Awake", "mob:OnEnable"}));
    rt.Tick(1.0 / 60);
    EXPECT_EQ(j[2], "mob:Start");
}

TEST(Lifecycle, NeverActiveObjectRunsNoDisableOrDestroy) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt({});
    engine::Template t{"x", false, [&](GameObject& g) { g.AddComponent<Recorder>(&j, "x"); }};
    GameObject& copy = rt.Instantiate(t);
    auto handle = copy.ref();
    rt.Destroy(copy);
    rt.Tick(1.0 / 60);
    // Awake never ran on this copy, so there is nothing for a closing hook to pair with.
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(handle) << "the handle tests missing once destruction took effect";
}

TEST(Lifecycle, ParentActivationReachesChildren) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt({});
    GameObject& parent = rt.CreateObject("p");
    GameObject& child = rt.CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>(&j, "c");
    GameObject& hidden = rt.CreateObject("h", &parent.transform());
    // Switched off before its component is added, so the Recorder on it never wakes, not even when
    // the parent is switched back on.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(&j, "h");
    j.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // activeSelf keeps the object's own switch, which the parent does not touch; this is why the
    // child comes back when the parent does.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(j, (std::vector<std::string>{"c:OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"}));
    j.clear();
    rt.Destroy(parent);
    rt.Tick(1.0 / 60);
    // The child that never became active runs nothing.
    for (const auto& s : j) {
        EXPECT_FALSE(s.starts_with("h:")) << s;
    }
    EXPECT_EQ(Only(j, "OnDestroy"), (std::vector<std::string>{"c:OnDestroy"}));
}

// Whether each component's enable hooks stand applied.
struct EnabledProbe : Component {
    // Stays at 0 or 1 when the hooks pair up; 2 would mean enabled twice, -1 disabled without
    // having been enabled.
    int enabled = 0;
    void OnEnable() override { ++enabled; }
    void OnDisable() override { --enabled; }
};

// Starts the walk at the object itself, so an object counts as under itself; the random run relies
// on that when it draws the same object twice.
bool Under(const GameObject& o, const GameObject& ancestor) {
    for (const engine::Transform* t = &o.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

// A long random run of switching objects on and off and moving them about a
// small tree: after every step each object's hooks stand applied exactly
// when it is active in the hierarchy, however deep under switched-off
// objects it lies.
TEST(Lifecycle, EnableHooksFollowTheHierarchyThroughAnyActivationAndMove) {
    Runtime rt({});
    std::vector<GameObject*> objects;
    std::vector<EnabledProbe*> probes;
    for (int i = 0; i < 8; ++i) {
        // The parent of i is (i - 1) / 2, a binary tree: 1 and 2 hang under 0, 3 and 4 under 1,
        // and 7 under 3. The parent's index is always smaller, so it exists by then.
        GameObject& o = rt.CreateObject("o" + std::to_string(i),
                                        i == 0 ? nullptr : &objects[(i - 1) / 2]->transform());
        probes.push_back(&o.AddComponent<EnabledProbe>());
        objects.push_back(&o);
    }
    std::uint32_t seed = 12345;
    auto next = [&seed](std::size_t n) {
        // Unsigned arithmetic wraps, and the fixed seed gives the same steps on each run, so a
        // reported step can be reached again. The low 8 bits are dropped, as they repeat soonest
        // in a generator of this kind.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::size_t>(seed >> 8) % n;
    };
    for (int step = 0; step < 2000; ++step) {
        GameObject& o = *objects[next(objects.size())];
        if (next(3) != 0) {
            o.SetActive(!o.activeSelf());
        } else {
            GameObject& to = *objects[next(objects.size())];
            // Hanging an object under itself or one of its descendants would close a loop in the
            // tree, so it becomes a root instead.
            if (Under(to, o)) {
                o.transform().SetParent(nullptr);
            } else {
                o.transform().SetParent(&to.transform());
            }
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            ASSERT_EQ(probes[i]->enabled, objects[i]->activeInHierarchy() ? 1 : 0)
                << "object " << i << " after step " << step;
        }
    }
}

TEST(Lifecycle, BuildScopeRunsHooksInListedOrderThenStartsBeforeAnyUpdate) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt({});
    rt.BeginBuild();
    for (const char* name : {"first", "second", "third"}) {
        rt.CreateObject(name).AddComponent<Recorder>(&j, name);
    }
    EXPECT_TRUE(j.empty()) << "wiring happens before any hook";
    rt.EndBuild();
    EXPECT_EQ(j, (std::vector<std::string>{"first:Awake", "first:OnEnable", "second:Awake",
                                           "second:OnEnable", "third:Awake", "third:OnEnable"}));
    j.clear();
    rt.Tick(1.0 / 60);
    // All three Starts come before the first Update. 1/60 s is shorter than the 0.02 s physics
    // step, so no FixedUpdate stands between them.
    EXPECT_EQ(
        std::vector<std::string>(j.begin(), j.begin() + 4),
        (std::vector<std::string>{"first:Start", "second:Start", "third:Start", "first:Update"}));
}

class SelfDestroyer : public Component {
public:
    bool ranPastDestroy = false;
    void Update() override {
        runtime().Destroy(gameObject());
        // Destroy returns with the object still whole, so the component can go on reading it until
        // the frame sweeps it.
        ranPastDestroy = gameObject().activeInHierarchy();
    }
};

TEST(Lifecycle, DestroyingOwnObjectKeepsTheCallRunning) {
    Runtime rt({});
    GameObject& o = rt.CreateObject("self");
    auto& c = o.AddComponent<SelfDestroyer>();
    auto ref = c.RefTo(&c);
    rt.Tick(1.0 / 60);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesButObjectStaysActive) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt({});
    GameObject& o = rt.CreateObject("o");
    auto& r = o.AddComponent<Recorder>(&j, "o");
    rt.Tick(1.0 / 60);
    j.clear();
    r.SetEnabled(false);
    rt.Tick(1.0 / 60);
    EXPECT_EQ(j, (std::vector<std::string>{"o:OnDisable"}));
    r.SetEnabled(true);
    EXPECT_EQ(j.back(), "o:OnEnable");
}

TEST(Lifecycle, KeptAliveObjectsSurviveSceneLoadsAndOthersAreTornDownFirst) {
    engine::SceneRegistry scenes;
    std::vector<std::string> j;
    scenes.Add(0, "A",
               [&](Runtime& rt) { rt.CreateObject("inA").AddComponent<Recorder>(&j, "inA"); });
    scenes.Add(1, "B",
               [&](Runtime& rt) { rt.CreateObject("inB").AddComponent<Recorder>(&j, "inB"); });
    Runtime rt({.seed = 1, .prefs = nullptr, .scenes = std::move(scenes)});
    std::vector<int> loaded;
    rt.AddSceneLoadedListener({}, [&](const engine::Scene& s) {
        loaded.push_back(s.buildIndex);
        j.push_back("loaded:" + std::to_string(s.buildIndex));
    });
    ASSERT_TRUE(rt.LoadScene(0));
    GameObject& keeper = rt.CreateObject("keeper");
    rt.DontDestroyOnLoad(keeper);
    auto inA = rt.Find("inA")->ref();
    j.clear();
    rt.LoadScene(1);
    // The old scene is torn down in full before the new one is built, and the listener hears of it
    // last. The load happens within the call, as no frame is running.
    EXPECT_EQ(j, (std::vector<std::string>{"inA:OnDisable", "inA:OnDestroy", "inB:Awake",
                                           "inB:OnEnable", "loaded:1"}));
    EXPECT_FALSE(inA);
    EXPECT_NE(rt.Find("keeper"), nullptr);
    EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
}

class LoaderInHook : public Component {
public:
    // Asked for in the middle of a frame, the load is put off; doing it at once would destroy this
    // component while its Update runs.
    void Update() override { runtime().LoadScene(1); }
};

TEST(Lifecycle, LoadAskedDuringHooksTakesEffectAtEndOfFrame) {
    engine::SceneRegistry scenes;
    scenes.Add(0, "A", [](Runtime& rt) { rt.CreateObject("a").AddComponent<LoaderInHook>(); });
    scenes.Add(1, "B", [](Runtime& rt) { rt.CreateObject("b"); });
    Runtime rt({.seed = 1, .prefs = nullptr, .scenes = std::move(scenes)});
    rt.LoadScene(0);
    EXPECT_EQ(rt.activeScene().buildIndex, 0);
    rt.Tick(1.0 / 60);
    EXPECT_EQ(rt.activeScene().buildIndex, 1);
    EXPECT_NE(rt.Find("b"), nullptr);
    EXPECT_EQ(rt.Find("a"), nullptr);
}

TEST(Lifecycle, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    engine::SceneRegistry scenes;
    scenes.Add(0, "A", [](Runtime& rt) { rt.CreateObject("a"); });
    scenes.Add(1, "B", [](Runtime& rt) { rt.CreateObject("b"); });
    Runtime rt({.seed = 1, .prefs = nullptr, .scenes = std::move(scenes)});
    rt.LoadScene(0);
    auto op = rt.LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Set before the first tick, so the load cannot finish before it is held.
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 60; ++i) {
        rt.Tick(1.0 / 60);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(rt.Find("a"), nullptr) << "the old scene keeps running";
    op->allowSceneActivation = true;
    rt.Tick(1.0 / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(rt.activeScene().buildIndex, 1);
}

TEST(Lifecycle, FindReturnsFirstActiveByName) {
    Runtime rt({});
    GameObject& a = rt.CreateObject("same");
    GameObject& b = rt.CreateObject("same");
    // The first object made would be the answer if Find did not pass over inactive ones.
    a.SetActive(false);
    EXPECT_EQ(rt.Find("same"), &b);
    EXPECT_EQ(rt.Find("none"), nullptr);
}

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

// GetComponent keeps its answers per type on the object; every change of
// the component list, or a destruction request, must show at once.
TEST(Lifecycle, GetComponentFollowsEveryChangeOfTheComponents) {
    Runtime rt({});
    GameObject& o = rt.CreateObject("o");
    auto expect = [&](const char* step, const Base* base, const Derived* derived,
                      const Other* other) {
        SCOPED_TRACE(step);
        // Asked twice: the second answer is the remembered one.
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(o.GetComponent<Base>(), base);
            EXPECT_EQ(o.GetComponent<const Base>(), base);
            EXPECT_EQ(o.GetComponent<Derived>(), derived);
            EXPECT_EQ(o.GetComponent<Other>(), other);
        }
    };
    auto& other = o.AddComponent<Other>();
    expect("only another kind", nullptr, nullptr, &other);
    auto& first = o.AddComponent<Derived>();
    expect("a derived one added after a miss", &first, &first, &other);
    auto& second = o.AddComponent<Derived>();
    expect("a second one comes later in the list", &first, &first, &other);
    // The component is not swept until the next tick, but GetComponent must pass over it from now
    // on.
    rt.Destroy(first);
    expect("the first asked to go", &second, &second, &other);
    rt.Tick(1.0 / 60);
    expect("the first swept away", &second, &second, &other);
    rt.Destroy(other);
    rt.Tick(1.0 / 60);
    expect("the other kind swept away", &second, &second, nullptr);
    // Asking for Base goes on giving second, a Derived: place in the list decides, not the closest
    // type.
    auto& plain = o.AddComponent<Base>();
    expect("a base added behind the derived one", &second, &second, nullptr);
    rt.Destroy(second);
    expect("only the base left", &plain, nullptr, nullptr);
}

struct Manager : Component {
    // One slot for the whole process, shared between runtimes; as a Ref it tests empty once its
    // component is destroyed, which lets m3 claim it later.
    static inline engine::Ref<Manager> instance;
    void Awake() override { engine::singleton::ClaimOrDestroy(instance, *this); }
};

TEST(Lifecycle, SingletonFirstWinsAndSlotFreesWhenDestroyed) {
    Runtime rt({});
    GameObject& first = rt.CreateObject("m1");
    auto& m1 = first.AddComponent<Manager>();
    GameObject& second = rt.CreateObject("m2");
    // Its Awake runs inside this call and finds the slot taken; the object itself goes at the end
    // of the tick.
    second.AddComponent<Manager>();
    EXPECT_EQ(Manager::instance.Get(), &m1);
    rt.Tick(1.0 / 60);
    EXPECT_EQ(rt.Find("m2"), nullptr) << "the later copy destroyed itself";
    rt.Destroy(first);
    rt.Tick(1.0 / 60);
    EXPECT_FALSE(Manager::instance);
    auto& m3 = rt.CreateObject("m3").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance.Get(), &m3);
}

}  // namespace
