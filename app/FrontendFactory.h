#pragma once
// Chooses the front end for the options: a window, or headless.
#include <memory>

#include "app/Application.h"

std::unique_ptr<Frontend> MakeFrontend(const Options& options, engine::World& world);
