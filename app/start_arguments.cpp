/*
 * Walks the arguments once: the word after --study or --node-loads is that option's file, and any
 * other word is the case file. The first error returns at once; the combinations are checked after
 * the walk.
 */
#include "start_arguments.h"

StartArguments ParseStartArguments(const std::vector<std::string>& args) {
    StartArguments start;
    bool bNodeLoads = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& strArg = args[i];
        if (strArg == "--study" || strArg == "--node-loads") {
            if (i + 1 == args.size()) {
                start.strError = strArg + " needs a file";
                return start;
            }
            (strArg == "--study" ? start.strStudy : start.strNodeLoads) = args[++i];
            // Kept apart so that an empty LOADS still counts as given.
            bNodeLoads |= strArg == "--node-loads";
        } else if (start.strCaseFile.empty()) {
            start.strCaseFile = strArg;
        } else {
            start.strError = "one case file at a time";
            return start;
        }
    }
    if (bNodeLoads && start.strStudy.empty()) {
        start.strError = "--node-loads goes with --study";
    } else if (!start.strStudy.empty() && !start.strCaseFile.empty()) {
        start.strError = "a case file or --study, not both";
    }
    return start;
}
