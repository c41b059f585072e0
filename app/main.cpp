#include <cstdio>
#include <cstdlib>

#include "graphical_session.h"
#include "quenmar_app.h"

CQuenmarApp theApp;

int main(int argc, char* argv[]) {
    if (LacksGraphicalSession(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                              std::getenv("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", kNoGraphicalSessionText);
        return 1;
    }
    return AfxWinMain(argc, argv);
}
