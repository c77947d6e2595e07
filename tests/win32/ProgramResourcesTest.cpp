// What Explorer and Windows read from Setup.exe without running it: the
// version, the icon and the manifest.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

std::wstring g_program;

std::wstring VersionString(const wchar_t* name) {
    const DWORD size = GetFileVersionInfoSizeW(g_program.c_str(), nullptr);
    std::string data(size, '\0');
    if (size == 0 || !GetFileVersionInfoW(g_program.c_str(), 0, size, data.data())) {
        return L"(no version resource)";
    }
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(data.data(), key.c_str(), &value, &length) || length == 0) {
        return L"(missing)";
    }
    return static_cast<const wchar_t*>(value);
}

// The program's resources, loaded as data.
class ProgramResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExW(g_program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << "cannot load the program: " << GetLastError();
    }
    void TearDown() override {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    std::string Resource(const wchar_t* name, const wchar_t* type) {
        const HRSRC found = FindResourceW(module_, name, type);
        if (found == nullptr) {
            return {};
        }
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return std::string(bytes, SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST_F(ProgramResourcesTest, VersionNamesTheProduct) {
    EXPECT_EQ(VersionString(L"ProductName"), L"QX Setup");
    EXPECT_EQ(VersionString(L"OriginalFilename"), L"Setup.exe");
    EXPECT_EQ(VersionString(L"FileVersion"), QX_VERSION);
    EXPECT_EQ(VersionString(L"ProductVersion"), QX_VERSION);
    EXPECT_NE(VersionString(L"FileDescription").find(L"QX Setup"), std::wstring::npos);
}

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(ProgramResourcesTest, MainIconIsOne32By32In256Colours) {
    const std::string group = Resource(L"MAINICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_EQ(group.size(), 6 + sizeof(IconGroupEntry));
    IconGroupEntry entry{};
    memcpy(&entry, group.data() + 6, sizeof entry);
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.bitCount, 8);
}

TEST_F(ProgramResourcesTest, ManifestAsksForStylesAndDpiButNoElevationLevel) {
    const std::string manifest = Resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("<dpiAware"), std::string::npos);
    EXPECT_EQ(manifest.find("requestedExecutionLevel"), std::string::npos);
    EXPECT_NE(manifest.find(QX_VERSION_A ".0"), std::string::npos) << "the manifest's version";
}

}  // namespace

// Usage: resources_test PATH-OF-SETUP.EXE
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    std::string path = argv[1];
    if (path.front() == '/') {
        path = "Z:" + path;  // Wine's drive for the Unix root
    }
    g_program.assign(path.begin(), path.end());
    return RUN_ALL_TESTS();
}
