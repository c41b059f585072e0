// The JSON case reader, as a single case file and as a batch line: every error is one line, and
// every accepted case becomes a record without undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "case_json.h"
#include "check_case.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const CaseJsonUse use : {CaseJsonUse::SingleCase, CaseJsonUse::BatchLine}) {
        CheckCase checkCase;
        if (const auto error = ParseCaseJson(text, use, checkCase)) {
            Require(IsOneLine(error->Describe()), "a case error is one line");
            continue;
        }
        Require(use == CaseJsonUse::SingleCase || !checkCase.strOutput,
                "a batch line never names an output file");
        const NozzleCheckInput input = ToNozzleCheckInput(checkCase);
        Require(input.nPumpType >= EndTop && input.nPumpType <= SideSide, "a known pump type");
        Require(input.nUnit >= UnitKg && input.nUnit <= UnitUS, "a known unit");
    }
    return 0;
}
