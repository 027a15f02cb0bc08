/*
 * Checks the event hub through small receivers that journal each delivery as "label:number", so a
 * single vector comparison shows who was called, how often and in what order. Each test builds its
 * own runtime, hub and receivers, registers the receivers by kind, posts, and compares the
 * journal. The reaction hook lets a receiver post, register or destroy from inside a delivery. The
 * last test uses real scene loads, in which receivers register themselves in Awake and so need the
 * hub to be in place first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/shell/EventManager.h"
#include "game/shell/IListener.h"

namespace {

using dw::EVENT_TYPE;
using dw::EventManager;

// Writes "label:kind" into a journal and runs an optional reaction.
class Receiver : public engine::Component, public dw::IListener {
public:
    Receiver(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    // The entry is written before the reaction runs, so an outer delivery appears in the journal
    // ahead of the deliveries its own reaction sets off.
    void OnEvent(EVENT_TYPE event_type, engine::Component*, const std::any&) override {
        journal_->push_back(label_ + ":" + std::to_string(static_cast<int>(event_type)));
        // Calling an empty std::function throws, and most receivers have no reaction.
        if (react) {
            react(event_type);
        }
    }
    engine::Ref<dw::IListener> AsListener() { return RefTo(static_cast<dw::IListener*>(this)); }
    std::function<void(EVENT_TYPE)> react;

private:
    // Borrowed from the test; it has to outlive the last event posted to the receiver.
    std::vector<std::string>* journal_;
    std::string label_;
};

// Registers itself when created, as the tutorial and shop managers do.
class SelfRegistering : public Receiver {
public:
    SelfRegistering(std::vector<std::string>* journal, std::string label, EVENT_TYPE kind)
        : Receiver(journal, std::move(label)), kind_(kind) {}
    // Goes through the static instance without a check, so a hub must have claimed it before this
    // Awake runs. The lobby builder creates its hub first, and the game scene relies on the one
    // that survived the load.
    void Awake() override { EventManager::instance->AddListener(kind_, AsListener()); }

private:
    EVENT_TYPE kind_;
};

EventManager& MakeHub(engine::Runtime& rt) {
    return rt.CreateObject("EventManager").AddComponent<EventManager>();
}

Receiver& MakeReceiver(engine::Runtime& rt, std::vector<std::string>& journal, std::string label) {
    return rt.CreateObject(label).AddComponent<Receiver>(&journal, label);
}

TEST(EventManager, DeliversInRegistrationOrderAndTwiceToATwiceRegisteredReceiver) {
    engine::Runtime rt({});
    EventManager& bus = MakeHub(rt);
    std::vector<std::string> j;
    Receiver& a = MakeReceiver(rt, j, "a");
    Receiver& b = MakeReceiver(rt, j, "b");
    Receiver& c = MakeReceiver(rt, j, "c");
    bus.AddListener(EVENT_TYPE::Tutorial_Action_Done, b.AsListener());
    bus.AddListener(EVENT_TYPE::Tutorial_Action_Done, a.AsListener());
    // Registering b on both sides of a shows two things at once: the order is that of
    // registration, and a repeated receiver is not merged.
    bus.AddListener(EVENT_TYPE::Tutorial_Action_Done, b.AsListener());
    bus.AddListener(EVENT_TYPE::AdRewardShopReset, c.AsListener());

    bus.PostNotification(EVENT_TYPE::Tutorial_Action_Done, &a);
    EXPECT_EQ(j, (std::vector<std::string>{"b:0", "a:0", "b:0"}));

    j.clear();
    bus.PostNotification(EVENT_TYPE::Localization, &a);  // no list: nobody
    bus.PostNotification(EVENT_TYPE::AdRewardShopReset, &a);
    EXPECT_EQ(j, (std::vector<std::string>{"c:2"}));
    // -1 means the kind has no list at all. The post to it above must not have created one.
    EXPECT_EQ(bus.ListenerCount(EVENT_TYPE::Localization), -1);
}

TEST(EventManager, ReentrantPostCompletesBeforeTheOuterDeliveryGoesOn) {
    engine::Runtime rt({});
    EventManager& bus = MakeHub(rt);
    std::vector<std::string> j;
    Receiver& a = MakeReceiver(rt, j, "a");
    Receiver& b = MakeReceiver(rt, j, "b");
    Receiver& c = MakeReceiver(rt, j, "c");
    Receiver& late = MakeReceiver(rt, j, "late");
    bus.AddListener(EVENT_TYPE::Tutorial_Action_Done, a.AsListener());
    bus.AddListener(EVENT_TYPE::Tutorial_Action_Done, b.AsListener());
    bus.AddListener(EVENT_TYPE::AdRewardShopReset, c.AsListener());
    bool once = false;
    a.react = [&](EVENT_TYPE) {
        // The guard keeps a second run of the reaction from registering the late receiver again.
        if (!once) {
            once = true;
            bus.PostNotification(EVENT_TYPE::AdRewardShopReset, &a);
            // Reached by the delivery already under way.
            bus.AddListener(EVENT_TYPE::Tutorial_Action_Done, late.AsListener());
        }
    };
    bus.PostNotification(EVENT_TYPE::Tutorial_Action_Done, &a);
    // c:2 stands between a:0 and b:0 because the nested post runs to its end inside a's handler.
    // The late entry was appended to the list being walked, so the same delivery reaches it last.
    EXPECT_EQ(j, (std::vector<std::string>{"a:0", "c:2", "b:0", "late:0"}));
}

TEST(EventManager, ReceiverPostingTheSameKindAgainReachesEveryoneInside) {
    engine::Runtime rt({});
    EventManager& bus = MakeHub(rt);
    std::vector<std::string> j;
    Receiver& a = MakeReceiver(rt, j, "a");
    Receiver& b = MakeReceiver(rt, j, "b");
    bus.AddListener(EVENT_TYPE::Tutorial_Action_Done, a.AsListener());
    bus.AddListener(EVENT_TYPE::Tutorial_Action_Done, b.AsListener());
    int depth = 0;
    a.react = [&](EVENT_TYPE kind) {
        // Only the first delivery posts again. The nested one finds depth at 1 and stops, without
        // which the two would recurse for ever.
        if (depth++ == 0) {
            bus.PostNotification(kind, &a);
        }
    };
    bus.PostNotification(EVENT_TYPE::Tutorial_Action_Done, &a);
    // In order: a from the outer post, a and b from the nested one, then b when the outer loop
    // resumes.
    EXPECT_EQ(j, (std::vector<std::string>{"a:0", "a:0", "b:0", "b:0"}));
}

TEST(EventManager, DestroyedReceiversAreSkippedButKeptUntilTheNextLoad) {
    engine::Runtime rt({});
    EventManager& bus = MakeHub(rt);
    std::vector<std::string> j;
    Receiver& a = MakeReceiver(rt, j, "a");
    Receiver& b = MakeReceiver(rt, j, "b");
    Receiver& c = MakeReceiver(rt, j, "c");
    for (Receiver* r : {&a, &b, &c}) {
        bus.AddListener(EVENT_TYPE::Tutorial_Action_Done, r->AsListener());
    }
    // A receiver that destroys another while handling the event does not
    // disturb the loop; destruction takes effect at the end of the frame.
    a.react = [&](EVENT_TYPE) { rt.Destroy(b.gameObject()); };
    bus.PostNotification(EVENT_TYPE::Tutorial_Action_Done, &a);
    EXPECT_EQ(j, (std::vector<std::string>{"a:0", "b:0", "c:0"}));

    // Finishes the frame, which carries out the destruction requested during the post.
    rt.Tick(1.0 / 60);
    j.clear();
    // The reaction refers to b, which is gone by now, so it must be cleared before a is called
    // again.
    a.react = nullptr;
    bus.PostNotification(EVENT_TYPE::Tutorial_Action_Done, &a);
    EXPECT_EQ(j, (std::vector<std::string>{"a:0", "c:0"}));
    EXPECT_EQ(bus.ListenerCount(EVENT_TYPE::Tutorial_Action_Done), 3);

    // Delivery only skips the dead entry; this call is what drops it, taking the count from 3 to
    // 2.
    bus.RemoveRedundancies();
    EXPECT_EQ(bus.ListenerCount(EVENT_TYPE::Tutorial_Action_Done), 2);
    bus.RemoveEvent(EVENT_TYPE::Tutorial_Action_Done);
    // Removing the event discards the list itself, hence -1 and not 0.
    EXPECT_EQ(bus.ListenerCount(EVENT_TYPE::Tutorial_Action_Done), -1);
}

TEST(EventManager, ASceneLoadPurgesTheOldScenesReceiversAndKeepsTheNewOnes) {
    // Declared ahead of the registry and the runtime so that it is destroyed after them: the
    // builders capture it and the receivers keep a pointer to it.
    std::vector<std::string> j;
    engine::SceneRegistry scenes;
    scenes.Add(0, "Lobby", [&](engine::Runtime& rt) {
        rt.CreateObject("EventManager").AddComponent<EventManager>();
        rt.CreateObject("lobbyTutorial")
            .AddComponent<SelfRegistering>(&j, "lobby", EVENT_TYPE::Tutorial_Action_Done);
        rt.CreateObject("shop").AddComponent<SelfRegistering>(&j, "shop",
                                                              EVENT_TYPE::AdRewardShopReset);
    });
    scenes.Add(1, "Game", [&](engine::Runtime& rt) {
        // The game scene holds a second hub, which must give way.
        rt.CreateObject("EventManager2").AddComponent<EventManager>();
        rt.CreateObject("gameTutorial")
            .AddComponent<SelfRegistering>(&j, "game", EVENT_TYPE::Tutorial_Action_Done);
    });
    engine::Runtime rt({.scenes = std::move(scenes)});
    rt.LoadScene(0);
    EventManager* hub = EventManager::instance.Get();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->ListenerCount(EVENT_TYPE::Tutorial_Action_Done), 1);

    rt.LoadScene(1);
    rt.Tick(1.0 / 60);  // the second hub's destruction is swept
    ASSERT_EQ(EventManager::instance.Get(), hub);
    EXPECT_EQ(rt.FindObjectsOfType<EventManager>().size(), 1u);
    // The one entry left is the game scene's. It registered during the load, so the purge has to
    // drop the lobby's entry without touching it; a count of 2 would mean the old one stayed.
    EXPECT_EQ(hub->ListenerCount(EVENT_TYPE::Tutorial_Action_Done), 1);
    // Every receiver of that kind was in the lobby: the list is gone.
    EXPECT_EQ(hub->ListenerCount(EVENT_TYPE::AdRewardShopReset), -1);

    hub->PostNotification(EVENT_TYPE::Tutorial_Action_Done, nullptr);
    EXPECT_EQ(j, (std::vector<std::string>{"game:0"}));
}

}  // namespace
