#pragma once
// The whole program started headlessly, as the export tool starts it.
#include "HeadlessBackend.h"
#include "LinearTransform.h"

struct HeadlessProgram {
    THeadlessBackend backend;
    TApplication app{backend};

    HeadlessProgram() { StartLinearTransform(app); }
    void PressDraw(int times = 1) {
        for (int i = 0; i < times; ++i)
            Control_Panel->Button1->Click();
    }
    TBitmap& Picture() { return *Draw2D->Image1->Picture->Bitmap(); }
};
