#include "case_json.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "study_keys.h"
#include "user_text.h"
#include "utf8.h"

// Objects keep the order of the file, so that the first bad field named is the first one there.
using json = nlohmann::ordered_json;

namespace {

// Deeper nesting is no case, and would cost the parser's stack and the error text's recursion.
constexpr int kMaxNesting = 64;

constexpr std::size_t kMaxEchoBytes = 40;

// Short, printable echo of an offending value for an error line. Arrays and objects are only
// named: dumping one walks all of it.
std::string Echo(const json& value) {
    if (value.is_array()) return "an array of " + std::to_string(value.size()) + " values";
    if (value.is_object()) return "an object";
    if (value.is_string()) {
        const std::string& strValue = value.get_ref<const std::string&>();
        if (strValue.size() > kMaxEchoBytes) {
            const std::string strStart(CutOnCharacter(strValue, kMaxEchoBytes - 3));
            return json(strStart).dump(-1, ' ', true) + "...";
        }
    }
    std::string text = value.dump(-1, ' ', true, json::error_handler_t::replace);
    if (text.size() > kMaxEchoBytes) text = text.substr(0, kMaxEchoBytes - 3) + "...";
    return text;
}

// A key as part of a field name on one line.
std::string FieldName(const std::string& strKey) { return EscapeForLine(strKey); }

// True when arrays and objects nest deeper than nMax anywhere in the text; brackets inside
// strings do not count. A cheap pass before the parser sees the text.
bool NestsDeeperThan(std::string_view text, int nMax) {
    int nDepth = 0;
    bool bInString = false;
    bool bEscaped = false;
    for (const char ch : text) {
        if (bInString) {
            if (bEscaped) {
                bEscaped = false;
            } else if (ch == '\\') {
                bEscaped = true;
            } else if (ch == '"') {
                bInString = false;
            }
        } else if (ch == '"') {
            bInString = true;
        } else if (ch == '[' || ch == '{') {
            if (++nDepth > nMax) return true;
        } else if ((ch == ']' || ch == '}') && nDepth > 0) {
            --nDepth;
        }
    }
    return false;
}

std::optional<CaseError> ReadInt(const json& value, const std::string& strField, int& nOut) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto uVal = value.get<std::uint64_t>();
        if (uVal > static_cast<std::uint64_t>(kMax)) {
            return CaseError{strField, Echo(value) + " is beyond the signed 32-bit range"};
        }
        nOut = static_cast<int>(uVal);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto nVal = value.get<std::int64_t>();
        if (nVal < kMin || nVal > kMax) {
            return CaseError{strField, Echo(value) + " is beyond the signed 32-bit range"};
        }
        nOut = static_cast<int>(nVal);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        return CaseError{
            strField, "expected a whole number in the signed 32-bit range, found " + Echo(value)};
    }
    return CaseError{strField, "expected an integer, found " + Echo(value)};
}

// A size or allowable: an integer n stands for the text "n", a string for itself.
std::optional<CaseError> ReadText(const json& value, const std::string& strField,
                                  std::wstring& strOut) {
    if (value.is_string()) {
        strOut = fromUtf8(value.get_ref<const std::string&>());
        return std::nullopt;
    }
    int nVal = 0;
    if (value.is_number()) {
        if (auto error = ReadInt(value, strField, nVal)) return error;
        strOut = std::to_wstring(nVal);
        return std::nullopt;
    }
    return CaseError{strField, "expected an integer or a string, found " + Echo(value)};
}

std::optional<CaseError> ExpectArray(const json& value, const std::string& strField,
                                     std::size_t nLength) {
    if (!value.is_array()) {
        return CaseError{strField, "expected an array of " + std::to_string(nLength) +
                                       " values, found " + Echo(value)};
    }
    if (value.size() != nLength) {
        return CaseError{strField, "expected " + std::to_string(nLength) + " values, found " +
                                       std::to_string(value.size())};
    }
    return std::nullopt;
}

template <std::size_t N>
std::optional<CaseError> ReadIntArray(const json& value, const std::string& strField,
                                      std::array<int, N>& nOut) {
    if (auto error = ExpectArray(value, strField, N)) return error;
    for (std::size_t i = 0; i < N; ++i) {
        if (auto error = ReadInt(value[i], strField + "[" + std::to_string(i) + "]", nOut[i])) {
            return error;
        }
    }
    return std::nullopt;
}

// A key given twice: the object that holds it, by the keys that lead to it ("" for the case,
// "suction"), and how many other keys of that object come before its second appearance, which is
// where it is reported, so that the first bad field named is still the first in the file.
struct DuplicateKey {
    std::string strObject;
    std::size_t nPosition = 0;
    std::string strField;  // as an error names it
};

// nlohmann keeps the last of two equal keys without a word; a case with two "applied" arrays is
// more likely a slip than an intent, so the parse callback looks for them.
class DuplicateKeyFinder {
  public:
    bool operator()(int depth, json::parse_event_t event, json& parsed) {
        const auto nDepth = static_cast<std::size_t>(depth);
        switch (event) {
            case json::parse_event_t::object_start:
                m_keys.resize(nDepth + 1);
                m_keys[nDepth].clear();
                m_path.resize(nDepth + 1);
                break;
            case json::parse_event_t::key: {
                // Keys are reported one level deeper than the object that holds them.
                const std::size_t nObject = nDepth - 1;
                const auto& key = parsed.get_ref<const std::string&>();
                if (nObject < m_keys.size()) {
                    // A key already there leaves the count of keys before it unchanged.
                    if (!m_keys[nObject].insert(key).second && !m_duplicate) {
                        m_duplicate = DuplicateKey{ObjectPath(nObject), m_keys[nObject].size(),
                                                   PathTo(nObject, key)};
                    }
                    m_path[nObject] = key;
                }
                break;
            }
            default:
                break;
        }
        return true;
    }
    const std::optional<DuplicateKey>& Duplicate() const { return m_duplicate; }

  private:
    std::string ObjectPath(std::size_t nObject) const {
        std::string strPath;
        for (std::size_t i = 0; i < nObject; ++i) strPath += (i > 0 ? "." : "") + m_path[i];
        return strPath;
    }
    std::string PathTo(std::size_t nObject, const std::string& key) const {
        std::string strPath;
        for (std::size_t i = 0; i < nObject; ++i) strPath += FieldName(m_path[i]) + ".";
        return strPath + FieldName(key);
    }
    std::vector<std::set<std::string>> m_keys;
    std::vector<std::string> m_path;
    std::optional<DuplicateKey> m_duplicate;
};

// The duplicate as the error of the key at nIndex of the object at strObject, when it is there.
std::optional<CaseError> DuplicateAt(const std::optional<DuplicateKey>& dup,
                                     std::string_view strObject, std::size_t nIndex) {
    if (dup && dup->strObject == strObject && dup->nPosition == nIndex) {
        return CaseError{dup->strField, "key given twice"};
    }
    return std::nullopt;
}

std::optional<CaseError> ReadNozzle(const json& value, const std::string& strField,
                                    const std::optional<DuplicateKey>& dup, CaseJsonUse use,
                                    NozzleCase& nozzle) {
    if (!value.is_object()) return CaseError{strField, "expected an object, found " + Echo(value)};
    std::size_t nIndex = 0;
    for (const auto& [key, item] : value.items()) {
        if (auto error = DuplicateAt(dup, strField, nIndex++)) return error;
        const std::string strItemField = strField + "." + FieldName(key);
        if (key == "size") {
            std::wstring strSize;
            if (auto error = ReadText(item, strItemField, strSize)) return error;
            nozzle.strSize = std::move(strSize);
        } else if (key == "position_mm") {
            if (auto error = ReadIntArray(item, strItemField, nozzle.nPosition)) return error;
        } else if (key == "applied" && use == CaseJsonUse::PumpLine) {
            return CaseError{strItemField,
                             "not used in a pump list: the loads come from the "
                             "node-load table"};
        } else if (key == "applied") {
            if (auto error = ReadIntArray(item, strItemField, nozzle.nApplied)) return error;
        } else if (key == "allowable") {
            if (auto error = ExpectArray(item, strItemField, 6)) return error;
            for (std::size_t i = 0; i < 6; ++i) {
                std::wstring strText;
                const std::string strElement = strItemField + "[" + std::to_string(i) + "]";
                if (auto error = ReadText(item[i], strElement, strText)) return error;
                nozzle.strAllowable[i] = std::move(strText);
            }
        } else {
            return CaseError{strItemField, "unknown key (size, position_mm, applied, allowable)"};
        }
    }
    return DuplicateAt(dup, strField, nIndex);
}

// "axes": {"shaft": S, "up": U}, both given.
std::optional<CaseError> ReadAxes(const json& value, ModelAxes& axes) {
    if (!value.is_object()) return CaseError{"axes", "expected an object, found " + Echo(value)};
    bool bShaft = false;
    bool bUp = false;
    for (const auto& [key, item] : value.items()) {
        const std::string strField = "axes." + FieldName(key);
        if (key != "shaft" && key != "up") return CaseError{strField, "unknown key (shaft, up)"};
        if (!item.is_string()) return CaseError{strField, "expected a string, found " + Echo(item)};
        const auto axis = SignedAxisFromName(item.get_ref<const std::string&>());
        if (!axis) return CaseError{strField, UnknownAxis(Echo(item))};
        (key == "shaft" ? axes.shaft : axes.up) = *axis;
        (key == "shaft" ? bShaft : bUp) = true;
    }
    if (!bShaft || !bUp) return CaseError{"axes", "expected both \"shaft\" and \"up\""};
    return std::nullopt;
}

// The keys of a pump study: pump, axes, loads_on, allowable_factor. False for any other key.
bool ReadStudyKey(const std::string& key, const json& item, CheckCase& out,
                  std::optional<CaseError>& error) {
    if (key == "pump" || key == "loads_on") {
        if (!item.is_string()) {
            error = CaseError{key, "expected a string, found " + Echo(item)};
        } else if (key == "pump") {
            out.strPump = item.get<std::string>();
        } else if (const auto bPipe = LoadsOnPipeFromName(item.get_ref<const std::string&>())) {
            out.bLoadsOnPipe = *bPipe;
        } else {
            error = CaseError{key, UnknownLoadsOn(Echo(item))};
        }
    } else if (key == "axes") {
        ModelAxes axes;
        error = ReadAxes(item, axes);
        if (!error) out.axes = axes;
    } else if (key == "allowable_factor") {
        if (!item.is_number()) {
            error = CaseError{key, "expected a number, found " + Echo(item)};
        } else {
            error = CheckAllowableFactor(item.get<double>(), key);
            if (!error) out.dAllowableFactor = item.get<double>();
        }
    } else {
        return false;
    }
    return true;
}

std::optional<CaseError> ReadCase(const json& value, CaseJsonUse use,
                                  const std::optional<DuplicateKey>& dup, CheckCase& out) {
    if (!value.is_object()) return CaseError{"", "expected a JSON object, found " + Echo(value)};
    std::size_t nIndex = 0;
    for (const auto& [key, item] : value.items()) {
        if (auto error = DuplicateAt(dup, "", nIndex++)) return error;
        if (key == "pump_type" || key == "unit" || key == "resultants" || key == "case" ||
            key == "output") {
            if (!item.is_string()) {
                return CaseError{key, "expected a string, found " + Echo(item)};
            }
        }
        const std::string strField = FieldName(key);
        if (std::optional<CaseError> error; ReadStudyKey(key, item, out, error)) {
            if (error) return error;
        } else if (key == "pump_type") {
            const auto nType = PumpTypeFromName(item.get_ref<const std::string&>());
            if (!nType) {
                return CaseError{key, UnknownPumpType(Echo(item))};
            }
            out.nPumpType = *nType;
        } else if (key == "unit") {
            const auto nUnit = LoadUnitFromName(item.get_ref<const std::string&>());
            if (!nUnit) return CaseError{key, UnknownUnit(Echo(item))};
            out.nUnit = *nUnit;
        } else if (key == "resultants") {
            const auto resultants = ResultantsFromName(item.get_ref<const std::string&>());
            if (!resultants) return CaseError{key, UnknownResultants(Echo(item))};
            out.nResultants = *resultants;
        } else if (key == "suction") {
            if (auto error = ReadNozzle(item, key, dup, use, out.suction)) return error;
        } else if (key == "discharge") {
            if (auto error = ReadNozzle(item, key, dup, use, out.discharge)) return error;
        } else if ((key == "suction_node" || key == "discharge_node") &&
                   use == CaseJsonUse::PumpLine) {
            std::string& strNode =
                key == "suction_node" ? out.strSuctionNode : out.strDischargeNode;
            if (item.is_string()) {
                strNode = item.get<std::string>();
            } else if (item.is_number_integer()) {
                strNode = item.dump();
            } else {
                return CaseError{key, "expected a node name or number, found " + Echo(item)};
            }
        } else if ((key == "case" || key == "output") && use == CaseJsonUse::PumpLine) {
            return CaseError{key,
                             "not used in a pump list: each load case of the node-load table "
                             "makes a case"};
        } else if (key == "case") {
            // A single case file may carry its name too, so that a batch line can be saved as one.
            out.strName = item.get<std::string>();
        } else if (key == "output" && use == CaseJsonUse::SingleCase) {
            out.strOutput = fromUtf8(item.get_ref<const std::string&>());
        } else if (key == "output") {
            return CaseError{key, "not used in a batch: each report goes to the --out-dir folder"};
        } else {
            return CaseError{strField,
                             "unknown key (pump_type, unit, resultants, suction, discharge, "
                             "case, output, pump, axes, loads_on, allowable_factor)"};
        }
    }
    return DuplicateAt(dup, "", nIndex);
}

CaseError SyntaxError(std::string_view text, std::size_t nByte) {
    // nlohmann counts the byte after the offending one; show the line and column a person sees.
    std::size_t nLine = 1;
    std::size_t nColumn = 1;
    const std::size_t nEnd = nByte == 0 ? 0 : std::min(nByte - 1, text.size());
    for (std::size_t i = 0; i < nEnd; ++i) {
        if (text[i] == '\n') {
            ++nLine;
            nColumn = 1;
        } else {
            ++nColumn;
        }
    }
    return CaseError{"", "not valid JSON at line " + std::to_string(nLine) + ", column " +
                             std::to_string(nColumn)};
}

}  // namespace

std::optional<CaseError> ParseCaseJson(std::string_view text, CaseJsonUse use, CheckCase& out) {
    if (NestsDeeperThan(text, kMaxNesting)) {
        return CaseError{"", "not a case: arrays and objects nested deeper than " +
                                 std::to_string(kMaxNesting) + " levels"};
    }
    DuplicateKeyFinder finder;
    json value;
    try {
        value = json::parse(text.begin(), text.end(), std::ref(finder));
    } catch (const json::parse_error& e) {
        return SyntaxError(text, e.byte);
    } catch (const json::out_of_range&) {
        // Thrown for a number such as 1e400 that no double holds.
        return CaseError{"", "not valid JSON: a number beyond the range of a double"};
    }
    if (auto error = ReadCase(value, use, finder.Duplicate(), out)) return error;
    // A key given twice where no field is read (in an object inside an array, say).
    if (const auto& dup = finder.Duplicate()) return CaseError{dup->strField, "key given twice"};
    return CheckStudyKeys(out, kJsonStudyFields);
}
