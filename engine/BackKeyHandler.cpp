/*
 * Each enable puts the handler last in the router's list; disabling removes it.
 */
#include "engine/BackKeyHandler.h"

#include "engine/BackKeyRouter.h"

namespace engine {

void BackKeyHandler::OnEnable() {
    BackKeyRouter::Of(runtime()).Register(*this);
}

void BackKeyHandler::OnDisable() {
    BackKeyRouter::Of(runtime()).Unregister(*this);
}

}  // namespace engine
