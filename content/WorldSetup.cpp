/*
 * Enters the world's methods into the runtime's binding table under "Class::Method" names, so that
 * scene events and animation events can reach them by text. Plain methods are bound directly;
 * those that take a flag go through BindLook, which makes one entry for each value. The table is
 * filled in one go, and a second call changes nothing.
 */
#include "content/WorldSetup.h"

#include <string>
#include <string_view>

#include "engine/Bindings.h"
#include "engine/Runtime.h"
#include "game/monsters/SkeletonObject.h"
#include "game/monsters/WalkerPose.h"
#include "game/world/MapSelectionManager.h"
#include "game/world/MobileObject.h"
#include "game/world/NoMobileObject.h"

namespace dw {
namespace {

// The press-look handlers take the on/off flag the scene gives each event.
void BindLook(engine::Bindings& bindings, const std::string& name,
              void (MapSelectionManager::*method)(bool)) {
    // Each method gets two entries, for example "MapSelectionManager::ChangeQuitButton(true)" and
    // the same with "(false)", so the flag is part of the name that is looked up.
    for (const bool isOn : {true, false}) {
        // The method pointer and the flag are captured by value, because the handler outlives this
        // loop and its locals.
        bindings.Register("MapSelectionManager::" + name + (isOn ? "(true)" : "(false)"),
                          [method, isOn](engine::Component& c) {
                              // A component of another class gives null here: nothing is called
                              // and the handler returns false.
                              auto* manager = dynamic_cast<MapSelectionManager*>(&c);
                              if (manager != nullptr) {
                                  (manager->*method)(isOn);
                              }
                              return manager != nullptr;
                          });
    }
}

}  // namespace

void InstallWorld(engine::Runtime& runtime) {
    engine::Bindings& bindings = runtime.bindings();
    // This one name stands for the whole table, so it must stay among the names bound below and
    // must not be bound elsewhere first.
    if (bindings.Has("MapSelectionManager::OpenMapSelectionPanel")) {
        return;
    }
    using M = MapSelectionManager;
    bindings.Bind("MapSelectionManager::OpenMapSelectionPanel", &M::OpenMapSelectionPanel);
    bindings.Bind("MapSelectionManager::CloseMapSelectionPanel", &M::CloseMapSelectionPanel);
    bindings.Bind("MapSelectionManager::OnClickPlayButton", &M::OnClickPlayButton);
    bindings.Bind("MapSelectionManager::OnClickNextButton", &M::OnClickNextButton);
    bindings.Bind("MapSelectionManager::OnClickPreButton", &M::OnClickPreButton);
    bindings.Bind("MapSelectionManager::EnterTheInfinityMode", &M::EnterTheInfinityMode);
    BindLook(bindings, "ChangeQuitButton", &M::ChangeQuitButton);
    BindLook(bindings, "ChangePlayButton", &M::ChangePlayButton);
    BindLook(bindings, "ChangeNextButton", &M::ChangeNextButton);
    BindLook(bindings, "ChangePreButton", &M::ChangePreButton);
    // The stationary monsters' attack states call these at the blow and at
    // their end.
    bindings.Bind("NoMobileObject::Attack", &NoMobileObject::Attack);
    bindings.Bind("NoMobileObject::FinishAttacking", &NoMobileObject::FinishAttacking);
    // The walking monsters' attack states, likewise.
    bindings.Bind("MobileObject::Attack", &MobileObject::Attack);
    bindings.Bind("MobileObject::FinishAttacking", &MobileObject::FinishAttacking);
    // Raised by the skeleton's walk state, not by a strike.
    bindings.Bind("SkeletonObject::ShoutMoveSound", &SkeletonObject::ShoutMoveSound);
    // The three poses of a strike in order. For the skull they come at 0, 0.4 and 0.52 seconds,
    // the last being the blow plus the lunge hold of 0.12.
    bindings.Bind("WalkerPose::WindUp", &WalkerPose::WindUp);
    bindings.Bind("WalkerPose::Lunge", &WalkerPose::Lunge);
    bindings.Bind("WalkerPose::Recover", &WalkerPose::Recover);
}

}  // namespace dw
