/*
 * Prints the usage text for --help or -h, or one version line for --version, only when that word
 * is the sole argument; anything else returns false.
 */
#include "information_options.h"

#include <cstring>

#include "quenmar_version.h"

bool AnswerInformationOption(int argc, char* argv[], std::FILE* out) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kQuenmarUsage, out);
        return true;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::fprintf(out, "quenmar %s\n", kQuenmarVersion);
        return true;
    }
    return false;
}
