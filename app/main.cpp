// linear-transform: the control panel and the drawing window, as real windows (Qt).
#include "app/LinearTransform.h"
#include "app/ProgramArguments.h"
#include "forms/qt/QtBackend.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // A status of 0 or more ends the program here, before any display is needed.
    if (const int status = TakeProgramArguments(argc, argv); status >= 0) return status;
    // Asked before the Qt backend is made, so that a display problem ends in a message on stderr
    // and exit code 1.
    const std::string problem = DisplayProblem();
    if (!problem.empty()) {
        std::fputs(
            Filled(_("linear-transform: %s; linear-transform-export writes the picture instead\n"),
                   {problem})
                .c_str(),
            stderr);
        return 1;
    }
    TQtBackend backend(argc, argv);
    TApplication app(backend);
    return RunLinearTransform(app);
}
