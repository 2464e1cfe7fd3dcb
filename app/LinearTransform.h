#pragma once
// The program's start: the design's two windows, and where the platform shows them, the picture's
// context menu and the Transform window.
#include "forms/Application.h"

// Set from the command line (--explore): the Transform window opens at start.
extern bool OpenTransformAtStart;

// Initialises the application and creates the control panel, which creates the drawing window.
void StartLinearTransform(TApplication& app);
// The program entry: start-up, then the message loop; returns the exit code.
int RunLinearTransform(TApplication& app);
