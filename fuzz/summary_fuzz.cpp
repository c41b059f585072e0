// Summary rows of any case names, results and messages, read back through the CSV reader: each
// row is one record with the header's column count, and its text cells come back as written,
// apostrophe and blanks for line breaks apart.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "csv_reader.h"
#include "fuzz_check.h"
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

NozzleCheckResult AnyResult(FuzzedDataProvider& fdp) {
    NozzleCheckResult result;
    for (double& dVal : result.dRatioS) dVal = AnyDouble(fdp);
    for (double& dVal : result.dRatioD) dVal = AnyDouble(fdp);
    for (double* pVal : {&result.dSumS, &result.dSumD, &result.FrCA, &result.MyCA, &result.MrCA,
                         &result.dLimitFr, &result.dLimitMy, &result.dLimitMr}) {
        *pVal = AnyDouble(fdp);
    }
    result.nFail = fdp.ConsumeIntegralInRange(0, kCriterionCount);
    return result;
}

// What a text cell reads back as: CsvCell's apostrophe before a formula start, line breaks as
// blanks; bytes that are not UTF-8, and NUL, as U+FFFD but in the report's path.
std::string ReadBack(std::string text, bool bExactBytes = false) {
    if (!bExactBytes && !IsValidUtf8WithoutNul(text)) text = ReplaceInvalidUtf8(text);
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
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    SummaryRows rows;
    std::vector<Row> expected;
    while (fdp.remaining_bytes() > 0 && expected.size() < 16) {
        Row row;
        row.strCase = fdp.ConsumeRandomLengthString(64);
        const int nKind = fdp.ConsumeIntegralInRange(0, 2);
        if (nKind == 0) {
            const NozzleCheckResult result = AnyResult(fdp);
            row.strReport = fdp.ConsumeRandomLengthString(32);
            row.strMessage = Message(fdp, 32);
            row.strStatus = result.nFail == 0 ? "passed" : "failed";
            rows.AddChecked(row.strCase, row.strCase, result, row.strReport, row.strMessage);
        } else {
            row.strMessage = Message(fdp, 32);
            const CaseStatus status = nKind == 1 ? CaseStatus::Refused : CaseStatus::Invalid;
            row.strStatus = nKind == 1 ? "refused" : "invalid";
            rows.AddUnchecked(row.strCase, row.strCase, status, row.strMessage);
        }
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
    }
    Require(!reader.Next(record), "no record beyond the rows");
    return 0;
}
