#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphical_session.h"
#include "information_options.h"
#include "quenmar_app.h"
#include "start_arguments.h"

CQuenmarApp theApp;

int main(int argc, char* argv[]) {
    // A write past a file size limit (ulimit -f) then fails like a full disk and the check is
    // refused, instead of the signal ending the program with half a report on disk.
    std::signal(SIGXFSZ, SIG_IGN);
    if (AnswerInformationOption(argc, argv, stdout)) return 0;
    theApp.m_start = ParseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!theApp.m_start.strError.empty()) {
        std::fprintf(stderr, "quenmar: %s (see quenmar --help)\n", theApp.m_start.strError.c_str());
        return 64;
    }
    if (LacksGraphicalSession(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                              std::getenv("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", kNoGraphicalSessionText);
        return 1;
    }
    return AfxWinMain(argc, argv);
}
