#pragma once
// Chooses the front end for the options: a window, or headless.
#include <memory>

#include "app/Application.h"

std::unique_ptr<Frontend> MakeFrontend(const Options& options, engine::World& world);
// True when the front end (a finished script, a closed window) ends the run; sets the exit code.
bool FrontendWantsExit(Frontend& frontend, int& exitCode);
