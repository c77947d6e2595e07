#include "ui/fltk/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace ui::fltk {

namespace {

bool HasCacheDirectory(FcConfig* config) {
    FcStrList* directories = FcConfigGetCacheDirs(config);
    const bool any = FcStrListNext(directories) != nullptr;
    FcStrListDone(directories);
    return any;
}

}  // namespace

// FcInit would also parse every template in the templates' folder, only to
// list their descriptions for configuration tools. A configuration that fails
// to load, or names no cache, is left to FcInit with its fallbacks and
// warnings.
void LoadFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) {
        return;
    }
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && HasCacheDirectory(config) &&
        FcConfigBuildFonts(config)) {
        FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config);
}

}  // namespace ui::fltk
