#pragma once
// The envelope of a pump study: one row per pump over all its load cases, with the worst status,
// the governing case and criterion, and the greatest utilisation of each criterion.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "criteria.h"
#include "summary.h"

// One checked or unchecked row of the batch, as the envelope needs it.
struct EnvelopeCase {
    std::string_view strPump;  // the pump tag, or the case name where none was given
    std::string_view strCase;
    CaseStatus status = CaseStatus::Invalid;
    // Passed and failed rows only:
    std::array<double, kCriterionCount> dUtil{};
    int nGoverning = 0;  // the row's own governing criterion
    bool bWithinTable4 = false;
};

// Folds the rows of a batch, in file order, into one row a pump; memory grows with the number of
// pumps, not of cases.
class PumpEnvelope {
  public:
    struct Pump {
        std::string strPump;
        std::size_t nCases = 0;
        std::array<std::size_t, 4> nByStatus{};  // passed, failed, refused, invalid
        std::size_t nChecked = 0;                // passed and failed rows
        std::string strGoverningCase;            // the rest is set once a row was checked
        int nGoverning = 0;
        double dGoverning = 0;
        std::array<double, kCriterionCount> dMax{};
        bool bAllWithinTable4 = true;

        CaseStatus WorstStatus() const;
    };

    // Returns the pump's place in Pumps().
    std::size_t Add(const EnvelopeCase& row);
    static std::string Header();
    // The CSV rows, in the order of each pump's first row in the batch.
    std::string Rows() const;
    const std::vector<Pump>& Pumps() const { return m_pumps; }

  private:
    std::vector<Pump> m_pumps;
    std::unordered_map<std::string, std::size_t> m_index;
    std::size_t m_nLast = 0;  // the pump of the row added last
};
