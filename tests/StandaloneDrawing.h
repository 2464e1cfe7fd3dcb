#pragma once
// A drawing window on its own, with a white picture, for tests of its operations.
#include "forms/HeadlessBackend.h"
#include "plot/Graph2d_2005.h"

struct StandaloneDrawing {
    THeadlessBackend backend;
    TApplication app{backend};
    TDraw2D d;

    explicit StandaloneDrawing(int width = 500, int height = 500) {
        d.SetPictureSize(width, height);
        d.ClearPicture(255, 255, 255);
    }
    const std::vector<std::uint8_t>& Pixels() { return d.Image1->Picture->Bitmap()->Bytes(); }
};
