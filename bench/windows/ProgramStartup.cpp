// The Windows program's own start-up, ending once both windows have painted.
#include "LinearTransform.h"
#include "PaintedProbe.h"
#include "Win32Backend.h"
#include "X87Precision.h"

int wmain() {
    if (!UseX87ExtendedPrecision()) return 1;
    TWin32Backend backend;
    TApplication app(backend);
    QuitOnceWindowsPainted(2);
    return RunLinearTransform(app);
}
