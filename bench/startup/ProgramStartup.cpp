// The program's own start-up, ending once both windows have painted.
#include "app/LinearTransform.h"
#include "bench/startup/PaintedProbe.h"
#include "forms/qt/QtBackend.h"

int main(int argc, char** argv) {
    TQtBackend backend(argc, argv);
    TApplication app(backend);
    QuitOnceWindowsPainted(2);
    return RunLinearTransform(app);
}
