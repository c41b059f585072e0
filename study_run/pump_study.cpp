#include "pump_study.h"

#include <filesystem>
#include <unordered_set>
#include <vector>

#include "case_csv.h"
#include "case_json.h"
#include "csv_reader.h"
#include "exit_codes.h"
#include "input_file.h"
#include "line_reader.h"
#include "node_loads.h"
#include "pump_join.h"
#include "study_watch.h"
#include "watched_input.h"

namespace fs = std::filesystem;

namespace {

// The pumps of a list in CSV: a header row, one pump a row; blank rows are skipped. A record past
// the reader's bound ends the list with an error line, as it ends a batch.
std::optional<std::string> ReadPumpCsv(std::istream& in, std::vector<PumpListRow>& pumps) {
    CsvReader reader(in);
    CsvRecord record;
    if (!reader.Next(record)) return "no header row";
    CaseCsvHeader header;
    if (auto error = CaseCsvHeader::Read(record, header, CaseCsvUse::PumpList)) {
        return "line " + std::to_string(record.nLine) + ": " + error->Describe();
    }
    while (reader.Next(record)) {
        if (reader.StoppedAtLimit()) return reader.StopReason();
        if (IsBlankRecord(record)) continue;
        PumpListRow& row = pumps.emplace_back();
        row.nLine = record.nLine;
        row.error = header.ReadRow(record, row.pump);
    }
    return std::nullopt;
}

// The pumps of a list in JSON Lines: one pump object a line; blank lines are skipped. A line past
// the reader's bound ends the list with an error line, as it ends a batch.
std::optional<std::string> ReadPumpJsonLines(std::istream& in, std::vector<PumpListRow>& pumps) {
    LineReader reader(in);
    std::string strLine;
    bool bTooLong = false;
    while (reader.Next(strLine, bTooLong)) {
        if (bTooLong) return reader.StopReason();
        if (strLine.find_first_not_of(" \t") == std::string::npos) continue;
        PumpListRow& row = pumps.emplace_back();
        row.nLine = reader.LineNumber();
        row.error = ParseCaseJson(strLine, CaseJsonUse::PumpLine, row.pump);
    }
    return std::nullopt;
}

// A file of the study, opened; its error line told to the watch when it cannot be.
bool OpenInput(const std::string& strPath, InputFile& file, std::vector<StudyInput>& inputs,
               StudyWatch& watch) {
    std::error_code ec;
    if (fs::is_directory(strPath, ec)) {
        watch.Error(strPath + ": is a folder, not a file");
        return false;
    }
    std::string strError;
    if (!file.Open(strPath, strError)) {
        watch.Error(strPath + ": " + strError);
        return false;
    }
    if (const auto id = file.Id()) inputs.push_back({strPath, *id});
    return true;
}

}  // namespace

int RunPumpStudy(const PumpStudyOptions& options, StudyWatch& watch) {
    const std::string& strPumpsPath = options.batch.strCasesPath;
    const std::string strExt = fs::path(strPumpsPath).extension().string();
    const bool bCsv = strExt == ".csv" || strExt == ".CSV";
    if (!bCsv && strExt != ".jsonl" && strExt != ".ndjson") {
        watch.Error(strPumpsPath + ": unknown pump list type (.csv, .jsonl or .ndjson)");
        return kExitUsage;
    }
    std::vector<StudyInput> inputs;
    InputFile pumpsFile;
    InputFile loadsFile;
    std::vector<PumpListRow> pumps;
    NodeLoadTable table;
    try {
        if (!OpenInput(strPumpsPath, pumpsFile, inputs, watch)) return kExitUsage;
        WatchedInput pumpsText(pumpsFile.Stream(), watch);
        const auto strError = bCsv ? ReadPumpCsv(pumpsText.Stream(), pumps)
                                   : ReadPumpJsonLines(pumpsText.Stream(), pumps);
        if (strError) {
            watch.Error(strPumpsPath + ": " + *strError);
            return kExitUsage;
        }
        // Only the rows of the nodes that the pumps use are kept from the table.
        std::unordered_set<std::string> usedNodes;
        for (const PumpListRow& row : pumps) {
            if (row.error) continue;
            usedNodes.insert(TrimmedText(row.pump.strSuctionNode));
            usedNodes.insert(TrimmedText(row.pump.strDischargeNode));
        }
        if (!OpenInput(options.strNodeLoads, loadsFile, inputs, watch)) return kExitUsage;
        WatchedInput loadsText(loadsFile.Stream(), watch);
        if (std::string strError; !table.Read(loadsText.Stream(), usedNodes, strError)) {
            watch.Error(options.strNodeLoads + ": " + strError);
            return kExitUsage;
        }
    } catch (const std::ios_base::failure& e) {
        watch.Error(strPumpsPath + ", " + options.strNodeLoads + ": cannot read: " + e.what());
        return kExitUsage;
    } catch (const StudyCancelled&) {
        return kExitCancelled;
    }
    ExtraOutput writeBatch;
    std::vector<ExtraOutput*> extras;
    if (options.strWriteBatch) {
        writeBatch.strOption = "--write-batch";
        writeBatch.strPath = *options.strWriteBatch;
        extras.push_back(&writeBatch);
    }
    if (watch.WantsTotal()) {
        PumpJoinCases counted(pumps, table, nullptr);
        if (!CountCases(counted, watch)) return kExitCancelled;
    }
    PumpJoinCases cases(pumps, table, options.strWriteBatch ? &writeBatch.file : nullptr);
    return RunStudy(options.batch, cases, inputs, extras, watch);
}
