#include "ui/fltk/FontConfiguration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

std::vector<std::string> Strings(FcStrList* list) {
    std::vector<std::string> strings;
    while (const FcChar8* string = FcStrListNext(list)) {
        strings.emplace_back(reinterpret_cast<const char*>(string));
    }
    FcStrListDone(list);
    return strings;
}

// The dialog's font as a program drawing with Xft would get it.
std::string DialogFontMatch(FcConfig* config) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:pixelsize=11"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return "no match";
    }
    FcChar8* name = FcNameUnparse(match);
    std::string unparsed = reinterpret_cast<const char*>(name);
    FcStrFree(name);
    FcPatternDestroy(match);
    return unparsed;
}

int FileDescriptions(FcConfig* config) {
    FcConfigFileInfoIter files;
    FcConfigFileInfoIterInit(config, &files);
    int count = 0;
    do {
        FcChar8* name = nullptr;
        FcChar8* description = nullptr;
        FcBool enabled = FcFalse;
        if (FcConfigFileInfoIterGet(config, &files, &name, &description, &enabled)) {
            ++count;
            FcStrFree(name);
            FcStrFree(description);
        }
    } while (FcConfigFileInfoIterNext(config, &files));
    return count;
}

bool Antialiased(FcConfig* config) {
    return DialogFontMatch(config).find(":antialias=True") != std::string::npos;
}

// The user's own file, with a rule that turns antialiasing off.
void WriteUserConfiguration(const std::filesystem::path& home) {
    std::filesystem::create_directories(home / "fontconfig");
    std::ofstream(home / "fontconfig" / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig><match target=\"font\"><edit name=\"antialias\" mode=\"assign\">"
           "<bool>false</bool></edit></match></fontconfig>\n";
}

// Everything a font match depends on is what fontconfig's own start-up loads:
// the same active files, font and cache folders, and the same dialog font
// with the same rendering, the user's own rules included. Only the templates'
// descriptions are missing.
TEST(FontConfiguration, IsTheOneFontconfigWouldLoadLessTheTemplates) {
    TempDir home;
    WriteUserConfiguration(home.path());
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    ui::fltk::LoadFontConfiguration();
    FcConfig* loaded = FcConfigReference(nullptr);
    FcConfig* reference = FcInitLoadConfigAndFonts();
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(reference, nullptr);
    ASSERT_NE(loaded, reference);

    EXPECT_EQ(Strings(FcConfigGetConfigFiles(loaded)), Strings(FcConfigGetConfigFiles(reference)));
    EXPECT_EQ(Strings(FcConfigGetFontDirs(loaded)), Strings(FcConfigGetFontDirs(reference)));
    EXPECT_EQ(Strings(FcConfigGetCacheDirs(loaded)), Strings(FcConfigGetCacheDirs(reference)));
    EXPECT_EQ(DialogFontMatch(loaded), DialogFontMatch(reference));
    EXPECT_FALSE(Antialiased(loaded));
    EXPECT_LT(FileDescriptions(loaded), FileDescriptions(reference));

    FcConfigDestroy(reference);
    FcConfigDestroy(loaded);
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
