// The end-of-frame destruction visits only what was destroyed and leaves
// the slots of the scene's list empty until they are many; whatever the
// gaps, the objects still list in creation order, Find still answers with
// the earliest, handles expire, and the kept-alive set keeps its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Runtime;
using engine::SceneRegistry;

std::vector<std::string> Names(const Runtime& rt) {
    std::vector<std::string> out;
    for (const GameObject* o : rt.AllObjects()) {
        out.push_back(o->name);
    }
    return out;
}

// Notes its object's name when destroyed.
class DestroyNote : public Component {
public:
    explicit DestroyNote(std::vector<std::string>* notes) : notes_(notes) {}
    void OnDestroy() override { notes_->push_back(gameObject().name); }

private:
    std::vector<std::string>* notes_;
};

// Frames that destroy objects here and there (more than half of them in
// the end, so the gaps are closed more than once) or just one, and create
// new ones in between: the list always matches a plain model of it.
TEST(DestroySweep, ObjectsKeepCreationOrderThroughDestroysAndClosedGaps) {
    Runtime rt({});
    std::vector<GameObject*> live;
    std::vector<std::string> model;
    int made = 0;
    auto make = [&] {
        const std::string name = "n" + std::to_string(made++);
        live.push_back(&rt.CreateObject(name));
        model.push_back(name);
    };
    for (int i = 0; i < 300; ++i) {
        make();
    }
    for (int frame = 0; frame < 60; ++frame) {
        // Every third live object from a frame-dependent start goes, or in
        // every other frame a single one (the two ways a sweep finds its
        // slots); two new objects come.
        const bool many = frame % 2 == 0;
        std::vector<GameObject*> kept;
        for (std::size_t i = 0; i < live.size(); ++i) {
            const bool goes =
                many ? (i + static_cast<std::size_t>(frame)) % 3 == 0 : i == live.size() / 2;
            if (goes) {
                rt.Destroy(*live[i]);
                model.erase(std::find(model.begin(), model.end(), live[i]->name));
            } else {
                kept.push_back(live[i]);
            }
        }
        live = kept;
        make();
        make();
        rt.Tick(1.0 / 60);
        ASSERT_EQ(Names(rt), model) << "frame " << frame;
    }
    EXPECT_EQ(rt.activeScene().liveCount(), model.size());
}

TEST(DestroySweep, FindGivesTheEarliestLiveObjectOfTheName) {
    Runtime rt({});
    GameObject& first = rt.CreateObject("twin");
    for (int i = 0; i < 50; ++i) {
        rt.Destroy(rt.CreateObject("filler"));
    }
    GameObject& second = rt.CreateObject("twin");
    rt.Tick(1.0 / 60);
    EXPECT_EQ(rt.Find("twin"), &first);
    rt.Destroy(first);
    rt.Tick(1.0 / 60);
    EXPECT_EQ(rt.Find("twin"), &second);
    EXPECT_EQ(rt.Find("filler"), nullptr);
}

// A destroyed subtree: every hook runs, parent first, every handle to it
// expires at the end of the frame and not before, and the parent that
// stays forgets its destroyed child.
TEST(DestroySweep, ASubtreeGoesWholeAtTheEndOfTheFrame) {
    Runtime rt({});
    std::vector<std::string> notes;
    GameObject& keep = rt.CreateObject("keep");
    GameObject& branch = rt.CreateObject("branch", &keep.transform());
    GameObject& leaf = rt.CreateObject("leaf", &branch.transform());
    branch.AddComponent<DestroyNote>(&notes);
    leaf.AddComponent<DestroyNote>(&notes);
    const Ref<GameObject> branchRef = branch.ref();
    const Ref<GameObject> leafRef = leaf.ref();
    rt.Destroy(branch);
    EXPECT_TRUE(branchRef);
    EXPECT_TRUE(leafRef);
    rt.Tick(1.0 / 60);
    EXPECT_FALSE(branchRef);
    EXPECT_FALSE(leafRef);
    EXPECT_EQ(notes, (std::vector<std::string>{"branch", "leaf"}));
    EXPECT_TRUE(keep.transform().children().empty());
    EXPECT_EQ(Names(rt), std::vector<std::string>{"keep"});
}

// What lies under an object asked to go reports it at once and goes with
// it; the subtree that goes is the one the object has at the sweep: a child
// moved out before then stays, one moved in goes too, and asking again for
// any of them changes nothing.
TEST(DestroySweep, TheSubtreeThatGoesIsTheOneAtTheSweep) {
    std::vector<std::string> notes;  // outlives the runtime, whose teardown notes the rest
    Runtime rt({});
    GameObject& root = rt.CreateObject("root");
    GameObject& stays = rt.CreateObject("stays", &root.transform());
    GameObject& leaf = rt.CreateObject("leaf", &stays.transform());
    GameObject& goes = rt.CreateObject("goes", &root.transform());
    GameObject& joiner = rt.CreateObject("joiner");
    for (GameObject* o : {&root, &stays, &leaf, &goes, &joiner}) {
        o->AddComponent<DestroyNote>(&notes);
    }
    rt.Destroy(root);
    for (const GameObject* o : {&root, &stays, &leaf, &goes}) {
        EXPECT_TRUE(o->destroyRequested()) << o->name;
    }
    EXPECT_FALSE(joiner.destroyRequested());

    stays.transform().SetParent(nullptr);
    joiner.transform().SetParent(&goes.transform());
    EXPECT_FALSE(stays.destroyRequested());
    EXPECT_FALSE(leaf.destroyRequested());
    EXPECT_TRUE(joiner.destroyRequested());
    rt.Destroy(goes);
    rt.Destroy(joiner);
    rt.Tick(1.0 / 60);

    EXPECT_EQ(notes, (std::vector<std::string>{"root", "goes", "joiner"}));
    EXPECT_EQ(Names(rt), (std::vector<std::string>{"stays", "leaf"}));
    EXPECT_FALSE(stays.destroyRequested());
    EXPECT_TRUE(stays.activeInHierarchy());
    EXPECT_EQ(leaf.transform().parent(), &stays.transform());
}

// Objects kept alive are moved out of the loaded scene's list; a scene load
// then leaves only them (in creation order, after the new scene's), and one
// of them destroyed later goes from the kept set alone.
TEST(DestroySweep, KeptObjectsLeaveTheSceneListAndSurviveLoads) {
    SceneRegistry scenes;
    scenes.Add(0, "A", [](Runtime& rt) { rt.CreateObject("a"); });
    scenes.Add(1, "B", [](Runtime& rt) { rt.CreateObject("b"); });
    Runtime rt({.scenes = std::move(scenes)});
    rt.LoadScene(0);
    GameObject& older = rt.CreateObject("older");
    rt.CreateObject("plain");
    GameObject& newer = rt.CreateObject("newer");
    rt.DontDestroyOnLoad(newer);
    rt.DontDestroyOnLoad(older);
    EXPECT_EQ(Names(rt), (std::vector<std::string>{"a", "plain", "older", "newer"}));
    rt.LoadScene(1);
    rt.Tick(1.0 / 60);
    EXPECT_EQ(Names(rt), (std::vector<std::string>{"b", "older", "newer"}));
    rt.Destroy(older);
    rt.Tick(1.0 / 60);
    EXPECT_EQ(Names(rt), (std::vector<std::string>{"b", "newer"}));
    EXPECT_EQ(rt.Find("newer"), &newer);
}

}  // namespace
