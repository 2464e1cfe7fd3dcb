// The Windows program's own start-up, ending once both windows have painted.
#include "app/LinearTransform.h"
#include "bench/windows/PaintedProbe.h"
#include "forms/win32/Win32Backend.h"
#include "numeric/X87Precision.h"

int wmain() {
    if (!UseX87ExtendedPrecision()) return 1;
    TWin32Backend backend;
    TApplication app(backend);
    QuitOnceWindowsPainted(2);
    return RunLinearTransform(app);
}
