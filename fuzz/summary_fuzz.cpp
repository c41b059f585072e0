// Summary rows of any case names, results and messages, read back through the CSV reader: each
// row is one record with the header's column count, and its text cells come back as written,
// apostrophe and blanks for line breaks apart.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "csv_reader.h"
#include "fuzz_check.h"
#include "study_fold.h"
#include "summary.h"
#include "user_text.h"

namespace {

// Messages as the batch gives them, line breaks and all, so that rows repeat them.
const char* const kMessages[] = {
    "All Nozzle Loads are Passed.\nCheck result Output File.",
    "*** Failed ***\nCheck Result output as the File.",
    "suction.applied[2]: expected an integer, found \"1,5\"",
    "",
};

std::string Message(FuzzedDataProvider& fdp, std::size_t nMaxLength) {
    if (fdp.ConsumeBool()) return kMessages[fdp.ConsumeIntegralInRange<std::size_t>(0, 3)];
    return fdp.ConsumeRandomLengthString(nMaxLength);
}

// Any double, NaN and infinities included: an allowable of 0 gives them.
double AnyDouble(FuzzedDataProvider& fdp) {
    return std::bit_cast<double>(fdp.ConsumeIntegral<std::uint64_t>());
}

// A result whose criteria, the only part the summary reads, are made as the evaluation makes
// them: any value over any limit.
NozzleCheckResult AnyResult(FuzzedDataProvider& fdp) {
    NozzleCheckResult result;
    for (int i = 0; i < kCriterionCount; ++i) {
        const double dValue = AnyDouble(fdp);
        result.criteria[static_cast<std::size_t>(i)] = MakeCriterion(i, dValue, AnyDouble(fdp));
    }
    result.nFail = CountFailed(result.criteria);
    return result;
}

// A utilisation cell as the summary must print it.
std::string UtilisationText(double dVal) {
    std::string strOut;
    AppendUtilisation(strOut, dVal);
    return strOut;
}

// What a text cell reads back as: CsvCell's apostrophe before a formula start, line breaks as
// blanks; bytes that are not UTF-8, controls and direction marks as U+FFFD but in the report's
// path.
std::string ReadBack(std::string text, bool bExactBytes = false) {
    if (!bExactBytes) text = VisibleText(text);
    std::string strCell;
    if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos) {
        strCell = "'";
    }
    for (const char ch : text) strCell += ch == '\n' || ch == '\r' ? ' ' : ch;
    return strCell;
}

struct Row {
    std::string strCase;
    std::string strStatus;
    std::string strReport;
    std::string strMessage;
    std::vector<std::string> utilisations;  // governing, then each criterion; none unchecked
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    SummaryRows rows;
    StudyFold fold;
    std::vector<Row> expected;
    while (fdp.remaining_bytes() > 0 && expected.size() < 16) {
        Row row;
        row.strCase = fdp.ConsumeRandomLengthString(64);
        const int nKind = fdp.ConsumeIntegralInRange(0, 2);
        StudyRow studyRow;
        studyRow.strCase = studyRow.strPump = row.strCase;
        if (nKind == 0) {
            const NozzleCheckResult result = AnyResult(fdp);
            SetChecked(studyRow, result);
            studyRow.strReport = row.strReport = fdp.ConsumeRandomLengthString(32);
            studyRow.strMessage = row.strMessage = Message(fdp, 32);
            row.strStatus = result.nFail == 0 ? "passed" : "failed";
            const int nGoverning = GoverningCriterion(result.criteria);
            row.utilisations.push_back(UtilisationText(
                result.criteria[static_cast<std::size_t>(nGoverning)].dUtilisation));
            for (const Criterion& c : result.criteria) {
                row.utilisations.push_back(UtilisationText(c.dUtilisation));
            }
        } else {
            row.strMessage = Message(fdp, 32);
            const CaseStatus status = nKind == 1 ? CaseStatus::Refused : CaseStatus::Invalid;
            row.strStatus = nKind == 1 ? "refused" : "invalid";
            SetUnchecked(studyRow, status, row.strMessage);
        }
        rows.Add(studyRow);
        fold.Add(studyRow);
        expected.push_back(std::move(row));
    }

    std::istringstream in(SummaryRows::Header() + rows.Text());
    CsvReader reader(in);
    CsvRecord record;
    Require(reader.Next(record) && record.strError.empty(), "the header is a record");
    const std::size_t nColumns = record.fields.size();
    for (const Row& row : expected) {
        Require(reader.Next(record), "one record for each row");
        Require(record.strError.empty(), "a row is a well-formed record");
        Require(record.fields.size() == nColumns, "a row has the header's column count");
        Require(record.fields[0] == ReadBack(row.strCase), "the case cell reads back");
        Require(record.fields[1] == row.strStatus, "the status cell reads back");
        Require(record.fields[nColumns - 4] == ReadBack(row.strReport, true),
                "the report cell reads back");
        Require(record.fields[nColumns - 3] == ReadBack(row.strMessage),
                "the message cell reads back");
        Require(record.fields[nColumns - 2] == ReadBack(row.strCase), "the pump cell reads back");
        for (std::size_t i = 0; i < row.utilisations.size(); ++i) {
            // The governing utilisation at 4, then each criterion: past "governing" at 3.
            Require(record.fields[4 + i] == row.utilisations[i], "a utilisation reads back");
        }
        if (row.utilisations.empty()) {
            Require(record.fields[4].empty(), "an unchecked row has no utilisation");
        }
    }
    Require(!reader.Next(record), "no record beyond the rows");

    // The envelope shows each pump as the summary does, so that a join on the pump holds: its
    // rows, one a pump in the order of their first case, read back to the summary's pump cells.
    std::istringstream envelopeIn(PumpEnvelope::Header() + fold.Envelope().Rows());
    CsvReader envelope(envelopeIn);
    Require(envelope.Next(record) && record.strError.empty(), "the envelope has a header");
    std::vector<std::string> pumps;
    for (const Row& row : expected) {
        if (std::find(pumps.begin(), pumps.end(), row.strCase) == pumps.end()) {
            pumps.push_back(row.strCase);
        }
    }
    for (const std::string& strPump : pumps) {
        Require(envelope.Next(record) && record.strError.empty(), "one envelope row a pump");
        Require(record.fields[0] == ReadBack(strPump), "the envelope's pump cell reads back");
    }
    Require(!envelope.Next(record), "no envelope row beyond the pumps");
    return 0;
}
