/*
 * Registers the loading panel and gives it a 0.1 s wait.
 */
#include "island/LoadingUI.h"

#include "engine/core/ComponentRegistry.h"

QF_REGISTER_COMPONENT(LoadingUI);

engine::Routine LoadingUI::Wait() { co_await engine::WaitSeconds{0.1f}; }
