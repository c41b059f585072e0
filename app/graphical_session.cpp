#include "graphical_session.h"

#include <string_view>

namespace {

bool IsSet(const char* psz) { return psz != nullptr && *psz != '\0'; }

// xcb and the wayland platforms talk to a display server; offscreen, minimal, vnc, linuxfb,
// eglfs and the like need none.
bool NeedsDisplayServer(std::string_view strPlatform) {
    return strPlatform == "xcb" || strPlatform.starts_with("wayland");
}

// QT_QPA_PLATFORM may list platforms to try in turn ("wayland;xcb"), each with options after a
// colon ("offscreen:size=800x600"); one that needs no display server is enough.
bool NamesPlatformWithoutDisplay(std::string_view strList) {
    while (!strList.empty()) {
        const std::size_t nEnd = strList.find(';');
        std::string_view strEntry = strList.substr(0, nEnd);
        strEntry = strEntry.substr(0, strEntry.find(':'));
        if (!strEntry.empty() && !NeedsDisplayServer(strEntry)) return true;
        if (nEnd == std::string_view::npos) break;
        strList.remove_prefix(nEnd + 1);
    }
    return false;
}

}  // namespace

bool LacksGraphicalSession(const char* pszQpaPlatform, const char* pszDisplay,
                           const char* pszWaylandDisplay) {
    if (IsSet(pszQpaPlatform) && NamesPlatformWithoutDisplay(pszQpaPlatform)) return false;
    return !IsSet(pszDisplay) && !IsSet(pszWaylandDisplay);
}
