#pragma once
// The browser's way to run the game: the page's main loop calls one frame per animation frame
// (the browser cannot be made to wait inside a frame), with the run's state on the heap.
#include "app/Options.h"

// Starts the run and hands the loop to the browser; returns at once. The page learns the exit
// code through Module.qfExited when the run ends (a failed start included).
void RunInBrowser(Options options);
