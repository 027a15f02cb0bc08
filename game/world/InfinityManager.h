#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/shell/PopUpPanelEffect.h"

namespace dw {

// The lobby's side of the endless mode: the endless-mode button, shown
// once stage 2 is unlocked, with a notice until the endless panel is first
// opened ("InfinityFirstUnlock"); the panel with the best metres; and the
// eight skill slots, refreshed each time the stat shop opens, which
// announce each newly owned skill once ("InfinitySlot" counts those
// announced). A skill counts as owned here when the saved best reaches its
// depth; the skills' own owned flags are not read. Every method but
// ActivateInfinitySlot is bound to the lobby's controls.
class InfinityManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<InfinityManager> instance;

    // Scene data: the open and close animations of the endless panel and
    // of the new-skill pop-up.
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;
    engine::Ref<PopUpPanelEffect> newItemPopUpPanelEffect;

    // Skills already announced; loaded from "InfinitySlot" at start-up.
    int currentSlotNum = 0;
    // The endless mode is unlocked and its panel was never opened.
    bool isFirst = false;

    // Lifts the lock cover once stage 2 is unlocked, shows each slot's
    // depth or picture, and announces the skills owned since the last call.
    void ActivateInfinitySlot();
    // Shows the panel and counts the best metres up from 0.
    void OpenInfinityPanel();
    void CloseInfinityPanel();
    // Press (true) and release (false) looks of the panel's buttons.
    void ChangeInfinityStartButton(bool value);
    void ChangeInfinityQuitButton(bool value);
    void ChangeInfinityGetItemButton(bool value);
    // Closes the new-skill pop-up.
    void GetInfinityItem();
    // The description bubble of slot idx, placed by the slot's column and row.
    void ShowInfo(int idx);
    void DontShowInfo();
    // The hint on how to unlock the endless mode.
    void ShowInfinityOpenInfo();
    void DontShowInfinityOpenInfo();

    // Registers, shows the button (with its notice) only while the endless
    // mode is unlocked, and loads the announced count. The widget manager
    // and the stage manager must have registered before.
    void Awake() override;
};

}  // namespace dw
