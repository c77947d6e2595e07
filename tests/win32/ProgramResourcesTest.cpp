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

TEST_F(ProgramResourcesTest, ManifestAsksForStylesDpiAndTheHighestLevelAvailable) {
    const std::string manifest = Resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("<dpiAware"), std::string::npos);
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"highestAvailable\" uiAccess=\"false\"/>"),
              std::string::npos);
    EXPECT_NE(manifest.find(QX_VERSION_A ".0"), std::string::npos) << "the manifest's version";
}

// What the loader takes from the manifest, read through the system's own
// parser: a setting in the wrong namespace would be silently ignored.
class ProgramManifestTest : public testing::Test {
protected:
    void SetUp() override {
        ACTCTXW context{};
        context.cbSize = sizeof context;
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = g_program.c_str();
        context.lpResourceName = MAKEINTRESOURCEW(1);
        context_ = CreateActCtxW(&context);
        ASSERT_NE(context_, INVALID_HANDLE_VALUE) << "the manifest does not parse: " << GetLastError();
    }
    void TearDown() override {
        if (context_ != INVALID_HANDLE_VALUE) {
            ReleaseActCtx(context_);
        }
    }
    template <typename Information>
    Information Query(ULONG informationClass) {
        std::string buffer(4096, '\0');
        SIZE_T written = 0;
        EXPECT_TRUE(QueryActCtxW(0, context_, nullptr, informationClass, buffer.data(), buffer.size(), &written))
            << GetLastError();
        Information information{};
        memcpy(&information, buffer.data(), sizeof information);
        buffer_ = buffer;
        return information;
    }
    std::wstring Setting(const wchar_t* settingsNamespace, const wchar_t* name) {
        wchar_t value[256] = L"";
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, context_, settingsNamespace, name, value, 256, &written)) {
            return L"(missing)";
        }
        return value;
    }

    HANDLE context_ = INVALID_HANDLE_VALUE;
    std::string buffer_;
};

TEST_F(ProgramManifestTest, RunsAtTheHighestLevelAvailableWithoutUiAccess) {
    const auto runLevel = Query<ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION>(RunlevelInformationInActivationContext);
    EXPECT_EQ(runLevel.RunLevel, ACTCTX_RUN_LEVEL_HIGHEST_AVAILABLE);
    EXPECT_EQ(runLevel.UiAccess, 0u);
}

// Elements are laid out differently before and after Windows 10 1903, so
// each GUID is looked for in the answer's bytes.
TEST_F(ProgramManifestTest, SupportsWindows7To11) {
    EXPECT_EQ(Query<DWORD>(CompatibilityInformationInActivationContext), 4u);
    for (const wchar_t* system : {L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                                  L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}", L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        GUID id{};
        CLSIDFromString(system, &id);
        const std::string bytes(reinterpret_cast<const char*>(&id), sizeof id);
        EXPECT_NE(buffer_.find(bytes), std::string::npos) << "not supported: " << testing::PrintToString(std::wstring(system));
    }
}

TEST_F(ProgramManifestTest, AwareOfEachMonitorsDpiWithFallbacks) {
    EXPECT_EQ(Setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
              L"PerMonitorV2, PerMonitor");
    EXPECT_EQ(Setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"), L"true/pm");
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
