/*
 * Keeps a study's cases in fixed blocks of records and their texts in an arena of length-prefixed
 * strings, so growing the store neither copies records nor grows a text block. Add fills one
 * record per row. It packs the status, failed flags and governing criterion into one 32-bit word
 * and stores each utilisation as ten-thousandths. Where UtilisationTenThousandths gives none, it
 * puts the value in a sorted side list instead. Each pump's cases are chained by record number
 * from its first to its last, so OfPump walks them in order without a vector per pump. KeptCase
 * reads everything back through At and Text, undoing the same packing.
 */
#include "kept_cases.h"

#include <algorithm>
#include <stdexcept>

#include "csv_cell.h"

namespace {

// Records per block; case n lives at block n / 4096, slot n % 4096, so case 5000 is block 1, slot
// 904.
constexpr std::size_t kBlockCases = 4096;
// Each text block reserves 1 MiB, unless a single text needs more.
constexpr std::size_t kTextBlockBytes = std::size_t{1} << 20;
// The ref of an empty text: Keep returns it without storing anything, and Text turns it back into
// an empty view.
constexpr std::uint64_t kNoText = UINT64_MAX;

// The flags of a record: the failed criteria in the low bits, then the governing criterion, then
// the status's slot (StatusSlot).
constexpr int kGoverningShift = kCriterionCount;
constexpr int kStatusShift = kGoverningShift + 5;
// Five bits hold the governing criterion's index and two the status slot, all within one 32-bit
// word.
static_assert(kCriterionCount < (1 << 5) && kStatusShift + 2 <= 32);

// Indexed by the slot StatusSlot gives each status, so this order must match StatusSlot's; Status
// decodes through it.
constexpr std::array<CaseStatus, kCaseStatusCount> kStatusOfSlot = {
    CaseStatus::Passed, CaseStatus::Failed, CaseStatus::Refused, CaseStatus::Invalid};

// A text's length before its bytes: seven bits a byte, the last byte below 0x80.
void AppendLength(std::string& strOut, std::size_t nLength) {
    // Example: 300 is written as 0xAC (its low seven bits, 44, with the top bit set), then 0x02;
    // Text reads it back as 44 + 2 × 128.
    while (nLength >= 0x80) {
        strOut += static_cast<char>(0x80 | (nLength & 0x7F));
        nLength >>= 7;
    }
    strOut += static_cast<char>(nLength);
}

}  // namespace

struct KeptCases::Record {
    std::array<std::uint32_t, kCriterionCount> nUtil{};  // ten-thousandths; kExactValue: m_exact
    std::uint32_t nFlags = 0;
    std::uint32_t nNext = kNone;  // the pump's next case
    TextRef name = kNoText;
    TextRef other = kNoText;  // checked: the report's file name; otherwise the message
};

void KeptUtilisation::AppendText(std::string& strOut) const {
    if (dExact) {
        AppendUtilisation(strOut, *dExact);
    } else {
        AppendTenThousandths(strOut, nTenThousandths);
    }
}

double KeptUtilisation::Value() const {
    return dExact ? *dExact : static_cast<double>(nTenThousandths) / 10000.0;
}

// Defaulted here, where Record is complete, because unique_ptr<Record[]> needs the full type to
// destroy its array.
KeptCases::KeptCases() = default;
KeptCases::~KeptCases() = default;
KeptCases::KeptCases(KeptCases&&) noexcept = default;
KeptCases& KeptCases::operator=(KeptCases&&) noexcept = default;

const KeptCases::Record& KeptCases::At(std::size_t nCase) const {
    return m_blocks[nCase / kBlockCases][nCase % kBlockCases];
}

KeptCases::TextRef KeptCases::Keep(std::string_view text) {
    if (text.empty()) return kNoText;
    const std::size_t nNeeded = text.size() + 10;  // the length takes ten bytes at most
    // A block is reserved once, and a text goes into it only while the rest of its capacity holds
    // the text. Appending therefore never reallocates a block, and the offset in every earlier
    // TextRef stays valid.
    if (m_text.empty() || m_text.back().capacity() - m_text.back().size() < nNeeded) {
        // A text longer than a block gets a block of its own size.
        m_text.emplace_back().reserve(std::max(kTextBlockBytes, nNeeded));
    }
    if (m_text.size() > UINT32_MAX) throw std::length_error("too many texts kept for the page");
    std::string& block = m_text.back();
    // For example, offset 100 in block 2 gives 0x2'00000064; Text splits it back with >> 32 and &
    // UINT32_MAX.
    const TextRef ref = static_cast<TextRef>(m_text.size() - 1) << 32 | block.size();
    AppendLength(block, text.size());
    block += text;
    return ref;
}

KeptCases::TextRef KeptCases::KeepRepeated(std::string_view text) {
    // A linear search over at most eight texts; once all eight slots are taken, any further new
    // text is kept again on every call.
    for (std::size_t i = 0; i < m_nRepeated; ++i) {
        if (m_repeated[i].first == text) return m_repeated[i].second;
    }
    const TextRef ref = Keep(text);
    if (m_nRepeated < m_repeated.size()) m_repeated[m_nRepeated++] = {std::string(text), ref};
    return ref;
}

std::string_view KeptCases::Text(TextRef ref) const {
    if (ref == kNoText) return {};
    const std::string& block = m_text[ref >> 32];
    std::size_t nAt = ref & UINT32_MAX;
    std::size_t nLength = 0;
    for (int nShift = 0;; nShift += 7) {
        const auto nByte = static_cast<unsigned char>(block[nAt++]);
        nLength |= static_cast<std::size_t>(nByte & 0x7F) << nShift;
        if (nByte < 0x80) break;
    }
    return std::string_view(block).substr(nAt, nLength);
}

void KeptCases::Add(std::size_t nPump, const StudyRow& row) {
    // kNone marks the end of a pump's chain, so case numbers must stay below it.
    if (m_nCases >= kNone) throw std::length_error("too many cases kept for the page");
    // make_unique value-initialises the block, so every Record starts with nNext = kNone, no texts
    // and zeroed flags.
    if (m_nCases % kBlockCases == 0) m_blocks.push_back(std::make_unique<Record[]>(kBlockCases));
    const auto nCase = static_cast<std::uint32_t>(m_nCases);
    Record& record = m_blocks.back()[m_nCases % kBlockCases];
    ++m_nCases;

    record.nFlags = static_cast<std::uint32_t>(StatusSlot(row.status)) << kStatusShift;
    record.name = Keep(row.strCase);
    if (row.IsChecked()) {
        // The page links the report from its own folder: the file's name is all it needs.
        const std::string_view report = row.strReport;
        // When the path holds no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path
        // is kept.
        record.other = Keep(report.substr(report.rfind('/') + 1));
        record.nFlags |= static_cast<std::uint32_t>(row.nGoverning) << kGoverningShift;
        for (std::size_t k = 0; k < record.nUtil.size(); ++k) {
            if (row.bFailed[k]) record.nFlags |= std::uint32_t{1} << k;
            // Ten-thousandths stop at 1e9, well below kExactValue.
            if (const auto nTenThousandths = UtilisationTenThousandths(row.dUtil[k])) {
                record.nUtil[k] = *nTenThousandths;
            } else {
                record.nUtil[k] = kExactValue;
                // Cases and their criteria are added in rising order, so m_exact stays sorted by
                // this key, as Utilisation's binary search needs.
                m_exact.emplace_back(std::uint64_t{nCase} * kCriterionCount + k, row.dUtil[k]);
            }
        }
    } else {
        record.other = KeepRepeated(row.strMessage);
    }

    // nPump must be at most the number of pumps so far. A new pump starts as a chain of one case;
    // otherwise the pump's previous last case is linked to this one.
    if (nPump == m_pumpEnds.size()) m_pumpEnds.emplace_back(nCase, nCase);
    auto& [nFirst, nLast] = m_pumpEnds[nPump];
    if (nLast != nCase) m_blocks[nLast / kBlockCases][nLast % kBlockCases].nNext = nCase;
    nLast = nCase;
}

KeptCases::PumpRange KeptCases::OfPump(std::size_t nPump) const {
    // For an unknown pump the range starts at kNone, which equals end(), so the range is empty.
    return PumpRange(*this, nPump < m_pumpEnds.size() ? m_pumpEnds[nPump].first : kNone);
}

KeptCases::PumpRange::Iterator& KeptCases::PumpRange::Iterator::operator++() {
    // The pump's last case keeps nNext = kNone, which makes the iterator equal to end().
    m_nCase = m_cases->At(m_nCase).nNext;
    return *this;
}

std::string_view KeptCase::Name() const { return m_cases->Text(m_cases->At(m_nCase).name); }

CaseStatus KeptCase::Status() const {
    return kStatusOfSlot[m_cases->At(m_nCase).nFlags >> kStatusShift & 3];
}

std::string_view KeptCase::Message() const {
    // One field serves both texts, and the status chooses which one it holds.
    return IsChecked() ? std::string_view() : m_cases->Text(m_cases->At(m_nCase).other);
}

std::string_view KeptCase::ReportFile() const {
    return IsChecked() ? m_cases->Text(m_cases->At(m_nCase).other) : std::string_view();
}

int KeptCase::Governing() const {
    return static_cast<int>(m_cases->At(m_nCase).nFlags >> kGoverningShift & 31);
}

bool KeptCase::Failed(int nCriterion) const {
    // Refused and invalid cases get no failed bits in Add, so this is false for them.
    return (m_cases->At(m_nCase).nFlags >> nCriterion & 1) != 0;
}

KeptUtilisation KeptCase::Utilisation(int nCriterion) const {
    const auto k = static_cast<std::size_t>(nCriterion);
    const std::uint32_t nTenThousandths = m_cases->At(m_nCase).nUtil[k];
    if (nTenThousandths != KeptCases::kExactValue) return {nTenThousandths, std::nullopt};
    const std::uint64_t nKey = std::uint64_t{m_nCase} * kCriterionCount + k;
    const auto it = std::lower_bound(m_cases->m_exact.begin(), m_cases->m_exact.end(), nKey,
                                     [](const std::pair<std::uint64_t, double>& exact,
                                        std::uint64_t n) { return exact.first < n; });
    // Add stored this key whenever the slot holds kExactValue, so the search lands on that entry.
    return {0, it->second};
}
