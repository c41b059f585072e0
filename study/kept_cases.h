#pragma once
// The load cases of a study kept until the batch ends, for what shows every case (the page; a
// study window may read them too): only what is shown, compactly. A checked case keeps its
// name, report file, failed flags, governing criterion and seventeen utilisations in about a
// hundred bytes and its texts, so that a run of a million cases stays well under 300 MiB; whole
// rows with their strings took 2.3 GB.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "criteria.h"
#include "study_row.h"

// A utilisation as kept: the ten-thousandths that the summary prints for it, or the value itself
// where those do not hold it (nan, infinities, negative values, 100,000 and above).
struct KeptUtilisation {
    std::uint32_t nTenThousandths = 0;
    std::optional<double> dExact;  // set for the values above; nTenThousandths is then 0

    // The utilisation's text, the summary's bytes for the same value (AppendUtilisation).
    void AppendText(std::string& strOut) const;
    // Its value as printed; the exact value where one is kept.
    double Value() const;
};

class KeptCases;

// One kept case, read from its KeptCases (which it must not outlive).
class KeptCase {
  public:
    std::string_view Name() const;
    CaseStatus Status() const;
    bool IsChecked() const {
        return Status() == CaseStatus::Passed || Status() == CaseStatus::Failed;
    }
    // A refused or invalid case's reason; empty for a checked case, whose status says it all.
    std::string_view Message() const;
    // A checked case's report, as its file name in the run's report folder; empty = none.
    std::string_view ReportFile() const;
    // Checked cases only: the case's own governing criterion, and each criterion's verdict and
    // utilisation.
    int Governing() const;
    bool Failed(int nCriterion) const;
    KeptUtilisation Utilisation(int nCriterion) const;

  private:
    friend class KeptCases;
    KeptCase(const KeptCases& cases, std::size_t nCase) : m_cases(&cases), m_nCase(nCase) {}
    const KeptCases* m_cases;
    std::size_t m_nCase;
};

// The cases of every pump, each pump's in the order they were added. Cases live in blocks, and
// texts in an arena of blocks, so that the store never copies itself to grow: a vector of a
// million cases would briefly hold three times its size.
class KeptCases {
  public:
    KeptCases();
    ~KeptCases();
    KeptCases(KeptCases&&) noexcept;
    KeptCases& operator=(KeptCases&&) noexcept;

    // Keeps row as the next case of the pump numbered nPump (0, 1, ... as pumps first appear).
    void Add(std::size_t nPump, const StudyRow& row);

    std::size_t Size() const { return m_nCases; }

    // The cases of one pump, in order: for (const KeptCase kase : cases.OfPump(n)).
    class PumpRange;
    PumpRange OfPump(std::size_t nPump) const;

  private:
    friend class KeptCase;
    struct Record;
    static constexpr std::uint32_t kNone = UINT32_MAX;        // no next case; also: no text
    static constexpr std::uint32_t kExactValue = UINT32_MAX;  // the utilisation is in m_exact
    using TextRef = std::uint64_t;  // block << 32 | offset in m_text; kNoText: empty

    const Record& At(std::size_t nCase) const;
    TextRef Keep(std::string_view text);
    TextRef KeepRepeated(std::string_view text);
    std::string_view Text(TextRef ref) const;

    std::vector<std::unique_ptr<Record[]>> m_blocks;
    std::size_t m_nCases = 0;
    std::vector<std::string> m_text;  // each block reserved once and never grown past it
    // The few texts that recur case after case (a refusal's reason), kept once.
    std::array<std::pair<std::string, TextRef>, 8> m_repeated;
    std::size_t m_nRepeated = 0;
    // Utilisations that ten-thousandths do not hold, by case * kCriterionCount + criterion, in
    // the order they were added.
    std::vector<std::pair<std::uint64_t, double>> m_exact;
    // Each pump's first and last case.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_pumpEnds;
};

class KeptCases::PumpRange {
  public:
    class Iterator {
      public:
        KeptCase operator*() const { return KeptCase(*m_cases, m_nCase); }
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return m_nCase != other.m_nCase; }

      private:
        friend class PumpRange;
        Iterator(const KeptCases& cases, std::uint32_t nCase) : m_cases(&cases), m_nCase(nCase) {}
        const KeptCases* m_cases;
        std::uint32_t m_nCase;
    };
    Iterator begin() const { return Iterator(*m_cases, m_nFirst); }
    Iterator end() const { return Iterator(*m_cases, kNone); }

  private:
    friend class KeptCases;
    PumpRange(const KeptCases& cases, std::uint32_t nFirst) : m_cases(&cases), m_nFirst(nFirst) {}
    const KeptCases* m_cases;
    std::uint32_t m_nFirst;
};
