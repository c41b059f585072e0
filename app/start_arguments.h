#pragma once
// What `quenmar` opens at its start: the form alone, a case file in it, or a study beside it.
//   quenmar [CASE.json | --study FILE [--node-loads LOADS]]

#include <string>
#include <vector>

struct StartArguments {
    std::string strCaseFile;   // empty: none
    std::string strStudy;      // a study batch, or a pump list; empty: none
    std::string strNodeLoads;  // the pump list's node-load table; empty: asked for when needed
    std::string strError;      // a command line the program cannot take, as one line; empty: none
};

// The arguments after the program's name. Anything but the study's options is a case file, as it
// has always been; a second case file, an option without its file, --node-loads without --study
// and a case file beside a study are errors.
StartArguments ParseStartArguments(const std::vector<std::string>& args);
