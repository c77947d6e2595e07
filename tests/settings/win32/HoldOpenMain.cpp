// The test program's entry: with --hold-open FILE it only keeps FILE open for
// writing until it is terminated, as another program would; with --scan FILE
// MILLISECONDS it keeps FILE open for that long as a virus scanner does, for
// reading, sharing it for reading and writing but not for deleting.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

void HoldOpen(const wchar_t* file, DWORD access, DWORD sharing, DWORD milliseconds) {
    const HANDLE handle = ::CreateFileW(file, access, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE ready = ::CreateFileW((std::wstring(file) + L".ready").c_str(), GENERIC_WRITE, 0, nullptr,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ::CloseHandle(ready);
    if (handle != INVALID_HANDLE_VALUE) {
        ::Sleep(milliseconds);
        ::CloseHandle(handle);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int wideCount = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &wideCount);
    if (wideCount == 3 && std::wcscmp(wide[1], L"--hold-open") == 0) {
        HoldOpen(wide[2], GENERIC_WRITE, FILE_SHARE_READ, INFINITE);
        return 1;
    }
    if (wideCount == 4 && std::wcscmp(wide[1], L"--scan") == 0) {
        HoldOpen(wide[2], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                 static_cast<DWORD>(std::wcstoul(wide[3], nullptr, 10)));
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
