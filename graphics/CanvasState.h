#pragma once
// The canvas's pen, brush, font and current position: taken as a value, put back at once, or kept
// for a scope and put back at its end.
#include "graphics/Canvas.h"

struct TCanvasState {
    TPen pen;
    TBrush brush;
    TFont font;
    TPoint position{0, 0};

    // The state a new canvas starts in.
    static TCanvasState Initial() { return {}; }
    static TCanvasState Of(const TCanvas& canvas) {
        return {*canvas.Pen, *canvas.Brush, *canvas.Font, canvas.PenPos()};
    }
    void RestoreTo(TCanvas& canvas) const {
        *canvas.Pen = pen;
        *canvas.Brush = brush;
        *canvas.Font = font;
        canvas.MoveTo(position.X, position.Y);
    }
};

// Puts the canvas back, at the end of the scope, as it found it.
class TCanvasStateSaver {
public:
    explicit TCanvasStateSaver(TCanvas& canvas)
        : canvas_(canvas), saved_(TCanvasState::Of(canvas)) {}
    ~TCanvasStateSaver() { saved_.RestoreTo(canvas_); }
    TCanvasStateSaver(const TCanvasStateSaver&) = delete;
    TCanvasStateSaver& operator=(const TCanvasStateSaver&) = delete;

private:
    TCanvas& canvas_;
    TCanvasState saved_;
};
