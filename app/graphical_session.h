#pragma once
// Without a display Qt ends the program with a message about reinstalling it, which sends the
// user the wrong way; the program says instead what it needs before Qt starts.

// The one line the program prints, without its line end, when no session is there.
inline constexpr char kNoGraphicalSessionText[] =
    "quenmar needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.";

// true when the environment names no display and no Qt platform that works without one. The
// arguments are the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY; nullptr or empty
// means unset.
bool LacksGraphicalSession(const char* pszQpaPlatform, const char* pszDisplay,
                           const char* pszWaylandDisplay);
