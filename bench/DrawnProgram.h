#pragma once
#include "ControlPanel.h"
#include "HeadlessBackend.h"

// The program after start-up and one press, as a user's second press finds it.
struct DrawnProgram {
    THeadlessBackend backend;
    TApplication app{backend};
    DrawnProgram() {
        StartLinearTransform(app);
        Control_Panel->Button1->Click();
    }
};
