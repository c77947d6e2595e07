/* The least a Windows program can do to show a window: one message box. What
 * Setup.exe is measured against under Wine. */
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR command_line, int show) {
    (void)instance;
    (void)previous;
    (void)command_line;
    (void)show;
    MessageBoxW(NULL, L"Jazyk / Language", L"QX Setup", MB_OK);
    return 0;
}
