/*
 * Reads a single case file from disk into a CheckCase through ParseCaseJson, and writes what the
 * form holds back out in the same JSON. ReadCaseFile reads at most one byte past the size limit,
 * so an oversized file is caught without reading all of it. FormCaseJson builds the text by hand:
 * nozzleJson builds each nozzle object, listOf builds its lists, and quoted makes each text into a
 * JSON string.
 */
#include "case_file.h"

#include <nlohmann/json.hpp>

#include "case_json.h"
#include "input_file.h"
#include "utf8.h"

using json = nlohmann::ordered_json;

namespace {

// A JSON string; texts from the form are valid Unicode, and a byte that is not would otherwise
// throw here.
std::string quoted(const std::wstring& strText) {
    return json(toUtf8(strText)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// "[a, b, c]" on one line, as the examples are written.
template <typename Range, typename Format>
std::string listOf(const Range& values, Format format) {
    std::string strList = "[";
    for (const auto& value : values) {
        // Anything past the opening bracket means a value is already there, so every value but the
        // first gets a separator: {1, 2} gives "[1, 2]".
        if (strList.size() > 1) strList += ", ";
        strList += format(value);
    }
    return strList + "]";
}

std::string nozzleJson(const std::wstring& strSize, const std::array<int, 3>& nPosition,
                       const Loads& nApplied, const LoadTexts& strAllow) {
    const auto number = [](int n) { return std::to_string(n); };
    std::string strNozzle = "{\n";
    if (!strSize.empty()) strNozzle += "    \"size\": " + quoted(strSize) + ",\n";
    strNozzle += "    \"position_mm\": " + listOf(nPosition, number) + ",\n";
    strNozzle += "    \"applied\": " + listOf(nApplied, number) + ",\n";
    // The last field takes no comma, and the brace is indented two spaces because the nozzle sits
    // one level inside the case.
    strNozzle += "    \"allowable\": " + listOf(strAllow, quoted) + "\n  }";
    return strNozzle;
}

}  // namespace

std::optional<std::string> ReadCaseFile(const std::string& strPath, CheckCase& out) {
    InputFile file;
    if (std::string strError; !file.Open(strPath, strError)) return strError;
    std::istream& in = file.Stream();
    // Asking for one byte more than the limit tells a file at the limit from a larger one.
    std::string strText(kMaxCaseFileBytes + 1, '\0');
    in.read(strText.data(), static_cast<std::streamsize>(strText.size()));
    strText.resize(static_cast<std::size_t>(in.gcount()));
    // A short file sets eof and fail but not bad, so only bad marks a failed read.
    if (in.bad()) return std::string("cannot read");
    if (strText.size() > kMaxCaseFileBytes)
        return std::string("larger than 1 MiB; not a case file");
    if (auto error = ParseCaseJson(strText, CaseJsonUse::SingleCase, out)) {
        return error->Describe();
    }
    return std::nullopt;
}

std::string FormCaseJson(const NozzleCheckInput& input) {
    std::string strJson = "{\n";
    // The form's radio groups hold only valid types, units and choices of resultants.
    strJson += "  \"pump_type\": \"";
    strJson += PumpTypeName(static_cast<PumpType>(input.nPumpType));
    strJson += "\",\n  \"unit\": \"";
    strJson += LoadUnitName(static_cast<LoadUnit>(input.nUnit));
    strJson += "\",\n  \"resultants\": \"";
    strJson += ResultantsName(static_cast<Resultants>(input.nResultants));
    strJson += "\",\n";
    strJson +=
        "  \"suction\": " + nozzleJson(input.strSucSize, {input.nXSuc, input.nYSuc, input.nZSuc},
                                       input.nAppliedSuc, input.strAllowSuc);
    strJson += ",\n  \"discharge\": " + nozzleJson(input.strDisSize,
                                                   {input.nXDis, input.nYDis, input.nZDis},
                                                   input.nAppliedDis, input.strAllowDis);
    // ParseCaseJson takes "output" only for a single case, so this text reads back as a case file,
    // not as a batch line.
    if (!input.strOutFile.empty()) strJson += ",\n  \"output\": " + quoted(input.strOutFile);
    return strJson + "\n}\n";
}
