// The test program's entry: with --hold-open FILE it only keeps FILE open for
// writing until it is terminated, as another program would.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

void HoldOpen(const wchar_t* file) {
    const HANDLE handle =
        ::CreateFileW(file, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE ready = ::CreateFileW((std::wstring(file) + L".ready").c_str(), GENERIC_WRITE, 0, nullptr,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ::CloseHandle(ready);
    if (handle != INVALID_HANDLE_VALUE) {
        ::Sleep(INFINITE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int wideCount = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &wideCount);
    if (wideCount == 3 && std::wcscmp(wide[1], L"--hold-open") == 0) {
        HoldOpen(wide[2]);
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
