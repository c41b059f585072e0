/*
 * Stamps a study's files and tells a pump list from a batch. Stamps lists the cases file first,
 * then the node-load table only when one is set. IsPumpList checks the extension, then the
 * content: a CSV header naming a node column, or a first non-blank JSON line that parses as a pump
 * line naming a node; any open or read failure gives false.
 */
#include "study_files.h"

#include <algorithm>
#include <filesystem>

#include "case_json.h"
#include "csv_reader.h"
#include "input_file.h"
#include "line_reader.h"

namespace fs = std::filesystem;

std::vector<std::optional<FileStamp>> StudyFiles::Stamps() const {
    std::vector<std::optional<FileStamp>> stamps = {StampOfFile(strCases)};
    if (strNodeLoads) stamps.push_back(StampOfFile(*strNodeLoads));
    return stamps;
}

bool IsPumpList(const std::string& strPath) {
    const std::string strExt = fs::path(strPath).extension().string();
    const bool bCsv = strExt == ".csv" || strExt == ".CSV";
    if (!bCsv && strExt != ".jsonl" && strExt != ".ndjson") return false;
    std::error_code ec;
    // The error_code form returns false for a missing path instead of throwing; directories and
    // pipes also stop here, before Open is called.
    if (!fs::is_regular_file(strPath, ec)) return false;
    InputFile file;
    std::string strError;
    if (!file.Open(strPath, strError)) return false;
    try {
        if (bCsv) {
            CsvReader reader(file.Stream());
            CsvRecord header;
            if (!reader.Next(header)) return false;
            return std::any_of(header.fields.begin(), header.fields.end(), [](const auto& name) {
                return name == "suction_node" || name == "discharge_node";
            });
        }
        LineReader reader(file.Stream());
        std::string strLine;
        bool bTooLong = false;
        while (reader.Next(strLine, bTooLong)) {
            if (bTooLong) return false;
            if (strLine.find_first_not_of(" \t") == std::string::npos) continue;
            CheckCase pump;
            return !ParseCaseJson(strLine, CaseJsonUse::PumpLine, pump) &&
                   (!pump.strSuctionNode.empty() || !pump.strDischargeNode.empty());
        }
    } catch (const std::ios_base::failure&) {
    }
    return false;
}
