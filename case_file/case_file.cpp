#include "case_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "case_json.h"
#include "utf8.h"

using json = nlohmann::ordered_json;

namespace {

const char* PumpTypeName(int nPumpType) {
    switch (nPumpType) {
        case TopTop:
            return "top-top";
        case SideSide:
            return "side-side";
        default:
            return "end-top";
    }
}

const char* UnitName(int nUnit) {
    switch (nUnit) {
        case UnitSI:
            return "N";
        case UnitUS:
            return "lb";
        default:
            return "kg";
    }
}

json NozzleJson(const std::wstring& strSize, int nX, int nY, int nZ, const Loads& nApplied,
                const LoadTexts& strAllow) {
    json nozzle;
    if (!strSize.empty()) nozzle["size"] = toUtf8(strSize);
    nozzle["position_mm"] = {nX, nY, nZ};
    nozzle["applied"] = nApplied;
    json allowable = json::array();
    for (const std::wstring& strText : strAllow) allowable.push_back(toUtf8(strText));
    nozzle["allowable"] = std::move(allowable);
    return nozzle;
}

}  // namespace

std::optional<std::string> ReadCaseFile(const std::string& strPath, CheckCase& out) {
    std::ifstream in(strPath, std::ios::binary);
    if (!in) return std::string("cannot open: ") + std::strerror(errno);
    std::string strText(kMaxCaseFileBytes + 1, '\0');
    in.read(strText.data(), static_cast<std::streamsize>(strText.size()));
    strText.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::string("cannot read");
    if (strText.size() > kMaxCaseFileBytes)
        return std::string("larger than 1 MiB; not a case file");
    if (auto error = ParseCaseJson(strText, CaseJsonUse::SingleCase, out)) {
        return error->Describe();
    }
    return std::nullopt;
}

std::string FormCaseJson(const NozzleCheckInput& input) {
    json root;
    root["pump_type"] = PumpTypeName(input.nPumpType);
    root["unit"] = UnitName(input.nUnit);
    root["suction"] = NozzleJson(input.strSucSize, input.nXSuc, input.nYSuc, input.nZSuc,
                                 input.nAppliedSuc, input.strAllowSuc);
    root["discharge"] = NozzleJson(input.strDisSize, input.nXDis, input.nYDis, input.nZDis,
                                   input.nAppliedDis, input.strAllowDis);
    if (!input.strOutFile.empty()) root["output"] = toUtf8(input.strOutFile);
    // Texts from the form are valid Unicode; a byte that is not would otherwise throw here.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}
