// Drives the drawing window's public operations with arbitrary arguments.
#include "forms/HeadlessBackend.h"
#include "fuzz/FaultOracle.h"
#include "fuzz/FuzzInput.h"
#include "plot/Graph2d_2005.h"

#include <cstddef>
#include <cstdint>

// Plays the input as up to 63 operations on a new TDraw2D, while the backend and application
// persist from one input to the next. Each step takes an operation byte, three colour bytes and
// the operation's own arguments, and runs under a guard that aborts on a floating-point fault with
// an unknown message. Pen width and picture size carry over between steps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static THeadlessBackend backend;
    static TApplication app(backend);
    TFuzzInput in(data, size);
    TDraw2D d;
    d.SetPictureSize(in.Byte() % 65, in.Byte() % 65); // from 0 x 0 up
    d.ClearPicture(255, 255, 255);
    // Braced initializers are evaluated left to right, so the three coordinates take their bytes
    // in a fixed order.
    auto point = [&] { return TVector3{in.Double(), in.Double(), in.Double()}; };
    int steps = 0;
    while (in.More() && ++steps < 64) {
        const std::uint8_t op = in.Byte();
        // Read even by operations that use no colour, so arguments always start at the step's
        // fifth byte.
        const std::uint8_t r = in.Byte(), g = in.Byte(), b = in.Byte();
        // A fault ends this step alone; the loop goes on with whatever state it left.
        ExpectOnlyFloatFaults([&] {
            switch (op % 10) {
            case 0: {
                const double x0 = in.Double(), x1 = in.Double(), y0 = in.Double(), y1 = in.Double();
                d.SetWorldWindow(x0, x1, y0, y1);
                break;
            }
            case 1:
                d.ScreenX(in.Double());
                break;
            case 2:
                d.ScreenY(in.Double());
                break;
            case 3: {
                const TVector3 p = point(), q = point();
                d.Segment(p, q, r, g, b);
                break;
            }
            case 4: {
                const TVector3 p = point(), q = point(), s = point();
                d.Triangle(p, q, s, r, g, b);
                break;
            }
            case 5: {
                const double lo = in.Double(), hi = in.Double(), y = in.Double();
                d.AxisX(lo, hi, y, r, g, b);
                break;
            }
            case 6: {
                const double lo = in.Double(), hi = in.Double(), x = in.Double();
                d.AxisY(lo, hi, x, r, g, b);
                break;
            }
            case 7: {
                const TVector3 v = point();
                TMatrix3 m;
                for (auto& row : m.M)
                    for (double& e : row)
                        e = in.Double();
                // The second call has d.A1 on both sides of the matrix, so overlapping arguments
                // are tried too.
                d.PointTimesMatrix(v, m, d.A1);
                d.TransformTriangle(d.A1, v, d.A1, m, d.A1, d.B1, d.C1);
                break;
            }
            case 8:
                // The red byte picks the width: 4 gives 1, 7 gives 2.
                d.Image1->Canvas()->Pen->Width = 1 + r % 2;
                break;
            default:
                d.SetPictureSize(in.Byte() % 65, in.Byte() % 65);
                break;
            }
        });
    }
    return 0;
}
