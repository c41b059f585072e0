// The check report of a case built from fuzz bytes, as a case file or a batch row would give it:
// plain ASCII, every line ended by CR LF, and one "Fail" for each failed criterion.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "check_case.h"
#include "evaluation.h"
#include "fuzz_check.h"
#include "report.h"
#include "utf8.h"

namespace {

// A size or allowable field as a person may fill it: empty, a Table 4 size or a near miss, any
// 32-bit number, or any text at all.
std::optional<std::wstring> FieldText(FuzzedDataProvider& fdp) {
    switch (fdp.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return std::nullopt;
        case 1:
            return std::to_wstring(fdp.ConsumeIntegralInRange(-2, 20));
        case 2:
            return std::to_wstring(fdp.ConsumeIntegral<int>());
        default:
            return fromUtf8(fdp.ConsumeRandomLengthString(12));
    }
}

void FillNozzle(FuzzedDataProvider& fdp, NozzleCase& nozzle) {
    nozzle.strSize = FieldText(fdp);
    for (int& nPos : nozzle.nPosition) nPos = fdp.ConsumeIntegral<int>();
    for (int& nLoad : nozzle.nApplied) nLoad = fdp.ConsumeIntegral<int>();
    for (auto& strAllow : nozzle.strAllowable) strAllow = FieldText(fdp);
}

bool EveryLineEndsInCrLf(std::string_view text) {
    if (!text.ends_with("\r\n")) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    }
    return true;
}

int CountOf(std::string_view text, std::string_view word) {
    int nCount = 0;
    for (std::size_t nPos = text.find(word); nPos != std::string_view::npos;
         nPos = text.find(word, nPos + word.size())) {
        ++nCount;
    }
    return nCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    CheckCase checkCase;
    checkCase.nPumpType = fdp.ConsumeIntegralInRange<int>(EndTop, SideSide);
    checkCase.nUnit = fdp.ConsumeIntegralInRange<int>(UnitKg, UnitUS);
    FillNozzle(fdp, checkCase.suction);
    FillNozzle(fdp, checkCase.discharge);
    checkCase.nResultants = fdp.ConsumeBool() ? ResultantsTable : ResultantsRss;

    const NozzleCheckInput input = ToNozzleCheckInput(checkCase);
    const NozzleCheckResult result = EvaluateNozzleLoads(input);
    const std::string strReport = ComposeCheckReport(input, result);

    bool bAscii = true;
    for (const char ch : strReport) bAscii &= static_cast<unsigned char>(ch) < 0x80;
    Require(bAscii, "the report is ASCII");
    Require(EveryLineEndsInCrLf(strReport), "every line of the report ends in CR LF");
    Require(CountOf(strReport, ". . . Fail") == result.nFail,
            "the report shows one Fail for each failed criterion");
    return 0;
}
