/*
 * Tests three small shell parts on bare runtimes: the life cycle of a tutorial step, the locks on
 * the game's buttons and the scrollbar reset. Each test builds its objects by hand and wires them
 * before EndBuild, when components come alive. The tutorial step is a subclass that writes its
 * calls to a journal, so their order can be compared as one list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/EventTrigger.h"
#include "engine/Runtime.h"
#include "engine/Scrollbar.h"
#include "game/shell/ButtonInteractionManager.h"
#include "game/shell/ButtonInteractionUIManager.h"
#include "game/shell/ScrollToTop.h"
#include "game/shell/TutorialAction.h"

namespace {

class RecordingStep : public dw::TutorialAction {
public:
    // The journal is borrowed and must outlive the component, whose destruction can still write to
    // it.
    explicit RecordingStep(std::vector<std::string>* journal) : journal_(journal) {}
    void InitOnce() override { journal_->push_back("InitOnce"); }
    void Init() override { journal_->push_back("Init"); }
    void Reset() override { journal_->push_back("Reset"); }

private:
    std::vector<std::string>* journal_;
};

TEST(TutorialAction, SetUpOnceThenOnEveryShowAndResetOnEveryHideAndOnDestruction) {
    engine::Runtime rt({});
    std::vector<std::string> j;
    rt.BeginBuild();
    engine::GameObject& step = rt.CreateObject("Step");
    step.SetActive(false);  // steps wait hidden until the tutorial shows them
    step.AddComponent<RecordingStep>(&j);
    rt.EndBuild();
    EXPECT_TRUE(j.empty());
    step.SetActive(true);
    step.SetActive(false);
    step.SetActive(true);
    // Destroyed and ticked here while the journal is alive: j is declared after rt, so it would be
    // gone before the runtime takes down a remaining step.
    rt.Destroy(step);
    rt.Tick(1.0 / 60);
    // The first activation gives InitOnce and Init, hiding gives Reset, the second activation
    // gives Init alone, and destroying the visible step gives the last Reset.
    EXPECT_EQ(j, (std::vector<std::string>{"InitOnce", "Init", "Reset", "Init", "Reset"}));
}

TEST(ButtonInteractionManager, LocksAndUnlocksTheGameButtons) {
    engine::Runtime rt({});
    rt.BeginBuild();
    auto& option = rt.CreateObject("Option").AddComponent<engine::Button>();
    auto& bag = rt.CreateObject("Bag").AddComponent<engine::Button>();
    auto& stick = rt.CreateObject("Stick").AddComponent<engine::EventTrigger>();
    engine::GameObject& managers = rt.CreateObject("Managers");
    auto& ui = managers.AddComponent<dw::ButtonInteractionUIManager>();
    ui.optionButton = option.RefTo(&option);
    ui.bagButton = bag.RefTo(&bag);
    ui.screenJoyStickButton = stick.RefTo(&stick);
    auto& locks = managers.AddComponent<dw::ButtonInteractionManager>();
    rt.EndBuild();
    ASSERT_EQ(dw::ButtonInteractionManager::instance.Get(), &locks);

    // One lock must leave the others alone, so the option button is read before its own turn.
    locks.ActivateBagButton(false);
    EXPECT_FALSE(bag.interactable());
    EXPECT_TRUE(option.interactable());
    locks.ActivateOptionButton(false);
    EXPECT_FALSE(option.interactable());
    // The stick is an EventTrigger, so its lock shows in the component's enabled flag instead of
    // interactable.
    locks.ActivateScreenJoyStickButton(false);
    EXPECT_FALSE(stick.enabled());
    locks.ActivateBagButton(true);
    locks.ActivateOptionButton(true);
    locks.ActivateScreenJoyStickButton(true);
    EXPECT_TRUE(bag.interactable() && option.interactable() && stick.enabled());
}

TEST(ScrollToTop, PutsItsOwnScrollbarAtTheTop) {
    engine::Runtime rt({});
    rt.BeginBuild();
    engine::GameObject& o = rt.CreateObject("Scrollbar");
    auto& bar = o.AddComponent<engine::Scrollbar>();
    auto& reset = o.AddComponent<dw::ScrollToTop>();
    rt.EndBuild();
    bar.SetValue(0.3f);
    reset.repositionScrollbar();
    // The top of the bar is value 1, not 0.
    EXPECT_FLOAT_EQ(bar.value(), 1);
    EXPECT_FLOAT_EQ(bar.size(), 0.08560523f);
}

}  // namespace
