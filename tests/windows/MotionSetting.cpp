// Turns the system's client-area animation off or on, as the Ease of Access setting "Show
// animations in Windows" does, and says what it now is:
//   motion-setting off|on|show
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: motion-setting off|on|show\n", stderr);
        return 2;
    }
    const bool show = std::wcscmp(argv[1], L"show") == 0;
    if (!show) {
        const BOOL animate = std::wcscmp(argv[1], L"on") == 0;
        if (!SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0,
                                   reinterpret_cast<void*>(INT_PTR(animate)),
                                   SPIF_UPDATEINIFILE | SPIF_SENDCHANGE)) {
            std::fprintf(stderr, "motion-setting: SPI_SETCLIENTAREAANIMATION failed (%lu)\n",
                         GetLastError());
            return 1;
        }
    }
    BOOL animate = TRUE;
    SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animate, 0);
    std::printf("client-area animation %s\n", animate ? "on" : "off");
    return 0;
}
