#include "game/shell/TutorialManager.h"

namespace dw {

// Out of line so that the class's virtual table lives in this library.
TutorialManager::~TutorialManager() = default;

}  // namespace dw
