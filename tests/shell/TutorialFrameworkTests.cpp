/*
 * Runs the lobby and in-game tutorial managers on an engine runtime and checks which step is
 * shown, when it is set up or reset, and what is left at the end. A finished step is reported as a
 * Tutorial_Action_Done notification through the EventManager that the fixture creates; tests post
 * it by hand, or count what a timed step posts. Journal steps append to a vector in the fixture,
 * so the order of operations can be compared as a list. Objects are wired while hidden or inside a
 * build, and frames have to run before a start or a destruction can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/shell/EventManager.h"
#include "game/shell/InGameTutorialActions.h"
#include "game/shell/InGameTutorialManager.h"
#include "game/shell/LobyTutorialManager.h"
#include "game/shell/TutorialAction.h"
#include "game/shell/TutorialButtonTrigger.h"
#include "game/shell/TutorialDescription.h"

namespace {

using dw::EVENT_TYPE;
using dw::EventManager;
using dw::LobyTutorialManager;
using dw::TutorialManager;

// A step that writes its three operations into a journal.
class JournalStep : public dw::TutorialAction {
public:
    // The journal is borrowed, not owned. It must outlive the step, because a shown step still
    // writes its reset while it is being destroyed.
    explicit JournalStep(std::vector<std::string>* journal) : journal_(journal) {}
    // Entries carry the object's name, so that one journal can hold the interleaved operations of
    // several steps.
    void InitOnce() override { journal_->push_back(gameObject().name + ":once"); }
    void Init() override { journal_->push_back(gameObject().name + ":init"); }
    void Reset() override { journal_->push_back(gameObject().name + ":reset"); }

private:
    std::vector<std::string>* journal_;
};

class TextBubble : public dw::TutorialDescription {
public:
    // The three numbers are the scale the bubble grows to: the test waits for x to reach 4 and y
    // to reach 2. The text has tags in it so that typing has to end with the markup intact.
    void ShowInfo() override { PopUp("Dig <b>down</b>", {4, 2, 0}, unscaled); }
    bool unscaled = false;
};

// Static tutorial state is per run of the app; each test starts a new run.
class TutorialFramework : public ::testing::Test {
protected:
    TutorialFramework() {
        // These fields are static and outlive the runtime, so a counter left at 1 by one test
        // would make the next one begin at its second step.
        TutorialManager::isOn = false;
        LobyTutorialManager::currentActionNum = 0;
        dw::InGameTutorialManager::currentActionNum = 0;
        // Post and ExpectWait go through EventManager::instance, so this component has to exist
        // before either is called.
        rt.CreateObject("EventManager").AddComponent<EventManager>();
    }
    // The body runs before the members are destroyed, so the objects that go down with the runtime
    // already see the tutorial as off.
    ~TutorialFramework() override {
        TutorialManager::isOn = false;
        LobyTutorialManager::currentActionNum = 0;
        dw::InGameTutorialManager::currentActionNum = 0;
    }

    // A lobby manager with `count` journal steps under one hidden parent.
    LobyTutorialManager& MakeLobby(int count) {
        // Made and wired first, then woken, as a scene builder does.
        rt.BeginBuild();
        engine::GameObject& parent = rt.CreateObject("Steps");
        // A hidden parent keeps its steps inactive whatever their own flag says, so nothing is
        // written to the journal until the manager starts the tutorial. It also gives the tests
        // one name, "Steps", under which the removal of all steps can be checked.
        parent.SetActive(false);
        engine::GameObject& overlay = rt.CreateObject("Overlay");
        auto& manager = rt.CreateObject("Lobby").AddComponent<LobyTutorialManager>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& step =
                rt.CreateObject("Step" + std::to_string(i), &parent.transform());
            step.AddComponent<JournalStep>(&journal);
            // Each step is switched off itself as well, otherwise showing the parent would show
            // all of them at once.
            step.SetActive(false);
            // The position in this list is what currentActionNum counts: Actions[1] is the object
            // named Step1.
            manager.Actions.push_back(step.ref());
        }
        manager.tutorialCanvas = overlay.ref();
        rt.EndBuild();
        return manager;
    }

    // Reports the current step as done, as the timed steps do for themselves when their wait ends.
    // With no step component at hand, the sender is null.
    void Post() {
        EventManager::instance->PostNotification(EVENT_TYPE::Tutorial_Action_Done, nullptr);
    }

    // Before the runtime: the steps still write into it when it goes.
    std::vector<std::string> journal;
    engine::Runtime rt{{}};
};

// One step is completed by a post, and the other is hidden and shown again by hand. Together these
// separate the set-up done once from the one repeated at each showing.
TEST_F(TutorialFramework, StepsRunSetUpOnceInitOnEveryShowingAndResetOnEveryHiding) {
    LobyTutorialManager& manager = MakeLobby(2);
    // The manager needs a frame to start. With nothing saved under "Tutorial" it turns the
    // tutorial on, but shows no step until StartTutorial is called.
    rt.RunFrames(1);
    ASSERT_TRUE(TutorialManager::isOn);
    EXPECT_TRUE(journal.empty()) << "no step before the title's pan ends";
    manager.StartTutorial();
    Post();
    // Back in the lobby with the counter on the second step: shown again.
    rt.FindObjectOfType<LobyTutorialManager>()->Actions[1]->SetActive(false);
    // Only the object is toggled here, with no post, so the counter has to stay on the second
    // step.
    rt.FindObjectOfType<LobyTutorialManager>()->Actions[1]->SetActive(true);
    // StartTutorial gives Step0:once and Step0:init. The post hides Step0 and shows Step1, which
    // adds Step0:reset, Step1:once and Step1:init. The toggle by hand adds Step1:reset and one
    // more Step1:init, without a second once.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Step0:once", "Step0:init", "Step0:reset", "Step1:once",
                                        "Step1:init", "Step1:reset", "Step1:init"}));
    EXPECT_EQ(LobyTutorialManager::currentActionNum, 1);
}

TEST_F(TutorialFramework, TheLastStepSavesTheTutorialAndDestroysTheStepsAndTheOverlay) {
    LobyTutorialManager& manager = MakeLobby(2);
    rt.RunFrames(1);
    manager.StartTutorial();
    Post();
    // After the first of two steps nothing is saved yet, so leaving the app here would not count
    // as a completed tutorial.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tutorial"));
    Post();
    EXPECT_FALSE(TutorialManager::isOn);
    EXPECT_EQ(engine::PlayerPrefs::GetBool("Tutorial"), true);
    // Destroyed objects are looked up only after a frame has run, since removal need not be
    // finished when the post returns.
    rt.RunFrames(1);
    EXPECT_EQ(rt.Find("Steps"), nullptr);
    EXPECT_EQ(rt.Find("Overlay"), nullptr);
    EXPECT_EQ(journal.back(), "Step1:reset") << "the shown step is reset as it is destroyed";
    // A trigger pressed afterwards posts nothing.
    auto& trigger = rt.CreateObject("Button").AddComponent<dw::TutorialButtonTrigger>();
    const std::size_t before = journal.size();
    trigger.DoTrigger();
    EXPECT_EQ(journal.size(), before);
}

TEST_F(TutorialFramework, ACompletedInstallDestroysTheStepsAtOnce) {
    // The flag must be saved before the lobby is woken, because the manager decides from it
    // whether the tutorial runs.
    engine::PlayerPrefs::SetBool("Tutorial", true);
    MakeLobby(3);
    rt.RunFrames(2);
    EXPECT_FALSE(TutorialManager::isOn);
    EXPECT_EQ(rt.Find("Steps"), nullptr);
    EXPECT_EQ(rt.Find("Overlay"), nullptr);
    // No step was ever shown, so its destruction writes no reset, unlike that of a step that is on
    // screen.
    EXPECT_TRUE(journal.empty());
}

TEST_F(TutorialFramework, ATutorialSavedWithAnotherTypeCountsAsAbsent) {
    // The completion flag is read as a bool, so an integer 1 under the same key is not taken for
    // true and the tutorial starts again.
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    MakeLobby(1);
    rt.RunFrames(1);
    EXPECT_TRUE(TutorialManager::isOn);
    EXPECT_FALSE(LobyTutorialManager::IsCompleted());
}

// Lists shorter than the counter, empty lists and steps already gone are
// logged and skipped, never followed into.
TEST_F(TutorialFramework, BrokenStepListsAreSkipped) {
    struct Case {
        int steps;
        // The value currentActionNum holds before the manager wakes, standing for progress made
        // earlier in the run.
        int counter;
        bool destroyFirst;
    };
    // In turn: an empty list, a counter of 5 with only steps 0 and 1 to point at, and a counter on
    // the last step, whose object is already gone.
    for (const Case c : {Case{0, 0, false}, Case{2, 5, false}, Case{2, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps, counter " + std::to_string(c.counter));
        // The cases share one runtime and its preferences. Each pass ends with "Tutorial" saved,
        // which would make the next manager remove its steps at once.
        engine::PlayerPrefs::DeleteAll();
        TutorialManager::isOn = false;
        LobyTutorialManager::currentActionNum = c.counter;
        LobyTutorialManager& manager = MakeLobby(c.steps);
        if (c.destroyFirst) {
            // The entry stays in the list and only its object goes, so the manager meets a
            // reference that leads nowhere instead of a shorter list.
            rt.Destroy(*manager.Actions[1]);
        }
        rt.RunFrames(1);
        manager.StartTutorial();
        Post();
        rt.RunFrames(1);
        // The counter pointed past the list or at the last step: the next
        // completion ends the tutorial.
        EXPECT_FALSE(TutorialManager::isOn);
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("Tutorial"));
        // Without this, the old manager would live on beside the next one and both would work on
        // the same static counter.
        rt.Destroy(manager.gameObject());
        rt.RunFrames(1);
    }
}

TEST_F(TutorialFramework, BubblesGrowThenTypeTheirTextOnTheirTimeBase) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        engine::GameObject& bubbleObject = rt.CreateObject("Bubble");
        // The bubble has to be hidden while it is wired: showing it starts the pop-up, which needs
        // both the label and the time base.
        bubbleObject.SetActive(false);
        auto& label = rt.CreateObject("Label").AddComponent<engine::Text>();
        auto& bubble = bubbleObject.AddComponent<TextBubble>();
        bubble.unscaled = unscaled;
        bubble.infoText = label.RefTo(&label);
        // With the game's clock stopped, only a bubble on unscaled time can grow. That is the
        // difference the check after 0.25 seconds looks for.
        rt.clock().SetTimeScale(0);
        bubbleObject.SetActive(true);
        EXPECT_EQ(bubbleObject.transform().localScale().x, 0);
        rt.RunSeconds(0.25);
        EXPECT_EQ(bubbleObject.transform().localScale().x > 0, unscaled);
        rt.clock().SetTimeScale(1);
        // Both kinds are brought to 0.55 seconds on their own time base. The unscaled one has
        // already used 0.25 and needs 0.3 more, while the scaled one stood still and needs all
        // 0.55.
        rt.RunSeconds(unscaled ? 0.3 : 0.55);
        EXPECT_FLOAT_EQ(bubbleObject.transform().localScale().x, 4);
        EXPECT_FLOAT_EQ(bubbleObject.transform().localScale().y, 2);
        EXPECT_NE(label.text(), "Dig <b>down</b>") << "still typing";
        rt.RunSeconds(0.6);
        EXPECT_EQ(label.text(), "Dig <b>down</b>");
        // Shown again: from nothing, typed anew.
        label.SetText("");
        bubbleObject.SetActive(false);
        bubbleObject.SetActive(true);
        EXPECT_EQ(bubbleObject.transform().localScale().x, 0);
        // Covers growth and typing in one go, which took 0.55 and 0.6 seconds in the first
        // showing.
        rt.RunSeconds(1.2);
        EXPECT_EQ(label.text(), "Dig <b>down</b>");
        rt.Destroy(bubbleObject);
        // The label is an object of its own and not a child of the bubble, so destroying the
        // bubble would leave it behind.
        rt.Destroy(label.gameObject());
        rt.RunFrames(1);
    }
}

// The timed in-game steps move on after their wait on the game's time, and
// not while the game is paused.
template <class Step>
void ExpectWait(engine::Runtime& rt, float seconds) {
    // The count lives on this stack frame and the component only points to it, so the component
    // must be gone before the function returns.
    int posted = 0;
    // Counts whatever reaches it without looking at the type, which works because it is registered
    // for a single event.
    struct Counter : engine::Component, dw::IListener {
        int* count = nullptr;
        void OnEvent(EVENT_TYPE, engine::Component*, const std::any&) override { ++*count; }
    };
    auto& counter = rt.CreateObject("Counter").AddComponent<Counter>();
    counter.count = &posted;
    // The reference is made through the component, as a pointer to its IListener part, because
    // that is the type the manager calls.
    EventManager::instance->AddListener(EVENT_TYPE::Tutorial_Action_Done,
                                        counter.RefTo(static_cast<dw::IListener*>(&counter)));
    engine::GameObject& object = rt.CreateObject("Step");
    // The step is added to a hidden object, so that its wait begins with the showing below and not
    // while it is being put together.
    object.SetActive(false);
    object.AddComponent<Step>();
    object.SetActive(true);
    rt.clock().SetTimeScale(0);
    // The pause is longer than the wait itself, so a step that counted real time would already
    // have posted.
    rt.RunSeconds(seconds + 1);
    EXPECT_EQ(posted, 0) << "paused";
    rt.clock().SetTimeScale(1);
    // The wait is pinned between two bounds: for 2.5 seconds nothing may have been posted at 2.4,
    // and exactly one notification must have arrived at 2.6.
    rt.RunSeconds(seconds - 0.1);
    EXPECT_EQ(posted, 0);
    rt.RunSeconds(0.2);
    EXPECT_EQ(posted, 1);
    // Leaves room for one more full wait, which would expose a timer that repeats.
    rt.RunSeconds(seconds + 1);
    EXPECT_EQ(posted, 1) << "once per showing";
    rt.Destroy(object);
    rt.Destroy(counter.gameObject());
    // Lets both removals take effect, so that the next call starts without an old listener holding
    // a pointer to this call's count.
    rt.RunFrames(1);
}

TEST_F(TutorialFramework, TimedInGameStepsWaitOnGameTime) {
    {
        // The trace ends with its block, so a failure names only the step it belongs to.
        SCOPED_TRACE("step 1");
        ExpectWait<dw::InGameTutorialAction1>(rt, 2.5f);
    }
    {
        SCOPED_TRACE("step 6");
        ExpectWait<dw::InGameTutorialAction6>(rt, 2.5f);
    }
    {
        SCOPED_TRACE("step 8");
        ExpectWait<dw::InGameTutorialAction8>(rt, 2);
    }
    {
        SCOPED_TRACE("step 9");
        ExpectWait<dw::InGameTutorialAction9>(rt, 2.5f);
    }
}

// The fixture leaves isOn false, which is the state of a game scene entered without a tutorial
// running.
TEST_F(TutorialFramework, WithoutATutorialTheGameSceneRemovesItsSteps) {
    rt.BeginBuild();
    engine::GameObject& parent = rt.CreateObject("InGameSteps");
    engine::GameObject& step = rt.CreateObject("Step", &parent.transform());
    step.SetActive(false);
    step.AddComponent<JournalStep>(&journal);
    engine::GameObject& overlay = rt.CreateObject("Overlay");
    auto& manager = rt.CreateObject("InGame").AddComponent<dw::InGameTutorialManager>();
    manager.Actions.push_back(step.ref());
    manager.tutorialCanvas = overlay.ref();
    rt.EndBuild();
    rt.RunFrames(2);
    EXPECT_EQ(rt.Find("InGameSteps"), nullptr);
    EXPECT_EQ(rt.Find("Overlay"), nullptr);
    // Here the manager's own object goes too, along with the steps and the overlay.
    EXPECT_EQ(rt.Find("InGame"), nullptr);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
