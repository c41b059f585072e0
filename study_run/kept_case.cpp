/*
 * Turns a CheckCase into a flat byte string and back. Writer appends each value's in-memory bytes,
 * texts as a 32-bit length followed by their bytes, and optional wide texts with a presence byte
 * first. Reader reads the same shapes back from a position that only moves forward. AppendKeptCase
 * and KeptCaseOf must visit the fields in the same order and shape, since nothing in the bytes
 * names a field. The bytes follow the machine's byte order and the sizes of int, double and
 * wchar_t, so only code with the same layouts can read them back.
 */
#include "kept_case.h"

#include <cstdint>
#include <cstring>

namespace {

// A field added to CheckCase must be kept here too, or the window would open a case without it;
// the size of the record is what changes first.
static_assert(sizeof(CheckCase) == 864 || sizeof(void*) != 8,
              "CheckCase has changed: keep the new field in AppendKeptCase and KeptCaseOf");

class Writer {
  public:
    explicit Writer(std::string& strOut) : m_out(strOut) {}
    template <class T>
    void Raw(const T& value) {
        // Copies the object representation, so a type that held pointers would keep only their
        // addresses; only ints, arrays of them, doubles and plain records go through here.
        m_out.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Text(std::string_view text) {
        Raw(static_cast<std::uint32_t>(text.size()));
        m_out.append(text);
    }
    // Wide texts as their code units, so that no conversion can change one.
    void Text(const std::optional<std::wstring>& text) {
        // The presence byte tells an empty text from none, which a CSV row cannot.
        Raw(static_cast<std::uint8_t>(text.has_value()));
        if (!text) return;
        Raw(static_cast<std::uint32_t>(text->size()));
        m_out.append(reinterpret_cast<const char*>(text->data()), text->size() * sizeof(wchar_t));
    }

  private:
    std::string& m_out;
};

class Reader {
  public:
    explicit Reader(std::string_view in) : m_in(in) {}
    template <class T>
    T Raw() {
        // memcpy reads from any offset, where a cast pointer would need alignment.
        T value{};
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }
    std::string Text() {
        const auto nSize = Raw<std::uint32_t>();
        return std::string(Take(nSize), nSize);
    }
    std::optional<std::wstring> WideText() {
        if (Raw<std::uint8_t>() == 0) return std::nullopt;
        const auto nSize = Raw<std::uint32_t>();
        std::wstring text(nSize, L'\0');
        std::memcpy(text.data(), Take(nSize * sizeof(wchar_t)), nSize * sizeof(wchar_t));
        return text;
    }

  private:
    // Returns the bytes at the current position and moves past them; `kept` must be exactly what
    // AppendKeptCase wrote.
    const char* Take(std::size_t nBytes) {
        const char* p = m_in.data() + m_nAt;
        m_nAt += nBytes;
        return p;
    }
    std::string_view m_in;
    std::size_t m_nAt = 0;
};

void PutNozzle(Writer& out, const NozzleCase& nozzle) {
    out.Text(nozzle.strSize);
    out.Raw(nozzle.nPosition);
    out.Raw(nozzle.nApplied);
    // Each allowable has its own presence byte, so a missing allowable and an empty one stay
    // apart.
    for (const auto& strAllowable : nozzle.strAllowable) out.Text(strAllowable);
}

void GetNozzle(Reader& in, NozzleCase& nozzle) {
    nozzle.strSize = in.WideText();
    nozzle.nPosition = in.Raw<std::array<int, 3>>();
    nozzle.nApplied = in.Raw<Loads>();
    for (auto& strAllowable : nozzle.strAllowable) strAllowable = in.WideText();
}

}  // namespace

void AppendKeptCase(const CheckCase& checkCase, std::string& strOut) {
    Writer out(strOut);
    out.Text(checkCase.strName);
    out.Raw(checkCase.nPumpType);
    out.Raw(checkCase.nUnit);
    out.Raw(checkCase.nResultants);
    PutNozzle(out, checkCase.suction);
    PutNozzle(out, checkCase.discharge);
    out.Text(checkCase.strOutput);
    out.Text(checkCase.strPump);
    // An optional is a presence byte followed by the value only when it is present; KeptCaseOf
    // reads that byte before it decides to read the value.
    out.Raw(static_cast<std::uint8_t>(checkCase.axes.has_value()));
    if (checkCase.axes) out.Raw(*checkCase.axes);
    // A bool is written as one byte, so the layout does not rest on the size of bool.
    out.Raw(static_cast<std::uint8_t>(checkCase.bLoadsOnPipe));
    out.Raw(static_cast<std::uint8_t>(checkCase.dAllowableFactor.has_value()));
    if (checkCase.dAllowableFactor) out.Raw(*checkCase.dAllowableFactor);
    out.Text(checkCase.strSuctionNode);
    out.Text(checkCase.strDischargeNode);
}

CheckCase KeptCaseOf(std::string_view kept) {
    Reader in(kept);
    CheckCase checkCase;
    checkCase.strName = in.Text();
    // The order must match AppendKeptCase exactly: a field read out of turn would shift every
    // field after it.
    checkCase.nPumpType = in.Raw<int>();
    checkCase.nUnit = in.Raw<int>();
    checkCase.nResultants = in.Raw<int>();
    GetNozzle(in, checkCase.suction);
    GetNozzle(in, checkCase.discharge);
    checkCase.strOutput = in.WideText();
    checkCase.strPump = in.Text();
    if (in.Raw<std::uint8_t>() != 0) checkCase.axes = in.Raw<ModelAxes>();
    checkCase.bLoadsOnPipe = in.Raw<std::uint8_t>() != 0;
    if (in.Raw<std::uint8_t>() != 0) checkCase.dAllowableFactor = in.Raw<double>();
    checkCase.strSuctionNode = in.Text();
    checkCase.strDischargeNode = in.Text();
    return checkCase;
}
