// Drives the canvas with any int32 coordinates, any text, polygons, and pens of width 1 and 2.
#include "fuzz/FuzzInput.h"
#include "graphics/Canvas.h"

#include "graphics/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Plays the input as a list of drawing commands on one small bitmap, each chosen by a byte and
// followed by its arguments. Results are not compared with anything, so a run fails only by
// crashing, hanging or a sanitizer report. Settings such as the pen's width carry over to later
// commands.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput in(data, size);
    TBitmap bitmap;
    bitmap.SetSize(in.Byte() % 65, in.Byte() % 65);
    TCanvas& canvas = *bitmap.Canvas();
    int steps = 0;
    // At most 63 commands. One cut off by the end still runs: Byte then gives 0, which Int32 takes
    // as the tag for the smallest int32.
    while (in.More() && ++steps < 64) {
        switch (in.Byte() % 7) {
        case 0: {
            const std::int32_t x = in.Int32(), y = in.Int32();
            canvas.MoveTo(x, y);
            break;
        }
        case 1: {
            const std::int32_t x = in.Int32(), y = in.Int32();
            canvas.LineTo(x, y);
            break;
        }
        case 2: {
            const std::int32_t x1 = in.Int32(), y1 = in.Int32(), x2 = in.Int32(), y2 = in.Int32();
            canvas.Rectangle(x1, y1, x2, y2);
            break;
        }
        case 3: {
            const std::int32_t x = in.Int32(), y = in.Int32();
            canvas.TextOut(x, y, in.Text());
            break;
        }
        case 4:
            canvas.Pen->Width = 1 + in.Byte() % 2;
            canvas.Pen->Color = RGBColor(in.Byte(), in.Byte(), in.Byte());
            canvas.Brush->Color = RGBColor(in.Byte(), in.Byte(), in.Byte());
            canvas.Font->Color = RGBColor(in.Byte(), in.Byte(), in.Byte());
            break;
        case 5: {
            // From 0 to 8 points, so empty and one-point polygons come up too.
            std::vector<TPoint> polygon(in.Byte() % 9);
            for (TPoint& p : polygon)
                p = {in.Int32(), in.Int32()};
            canvas.TintPolygon(polygon);
            break;
        }
        default:
            bitmap.SetSize(in.Byte() % 65, in.Byte() % 65);
            break;
        }
    }
    return 0;
}
