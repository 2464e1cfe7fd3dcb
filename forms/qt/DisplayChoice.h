#pragma once
#include <string>

// Chooses the platform Qt is to start on: X11 whenever an X server answers (there the program
// places its own windows, even under XWayland), else native Wayland when a compositor answers and
// Qt's Wayland plugin is installed. Returns why neither can be used, or empty when one can.
// Checked before Qt starts, because Qt aborts the process when its platform cannot start.
std::string DisplayProblem();
