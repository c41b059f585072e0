#pragma once
// The envelope of a pump study: one row per pump over all its load cases, with the worst status,
// the governing case and criterion, and the greatest utilisation of each criterion.

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "criteria.h"
#include "study_row.h"

// Folds the rows of a batch, in file order, into one row a pump; memory grows with the number of
// pumps, not of cases.
class PumpEnvelope {
  public:
    struct Pump {
        std::string strPump;
        std::size_t nCases = 0;
        std::array<std::size_t, kCaseStatusCount> nByStatus{};  // by StatusSlot
        std::size_t nChecked = 0;                               // passed and failed rows
        std::string strGoverningCase;    // the rest is set once a row was checked
        std::size_t nGoverningCase = 0;  // its place among the pump's rows
        int nGoverning = 0;
        double dGoverning = 0;
        std::array<double, kCriterionCount> dMax{};
        bool bAllWithinTable4 = true;

        CaseStatus WorstStatus() const;
    };

    // Returns the pump's place in Pumps().
    std::size_t Add(const StudyRow& row);
    static std::string Header();
    // The CSV rows, in the order of each pump's first row in the batch.
    std::string Rows() const;
    const std::vector<Pump>& Pumps() const { return m_pumps; }

  private:
    std::vector<Pump> m_pumps;
    std::unordered_map<std::string, std::size_t> m_index;
    std::size_t m_nLast = 0;  // the pump of the row added last
};

// The pumps' places in Pumps(), worst first, as the page and the study window list them: pumps
// with an invalid row, then with a refused row, then by governing utilisation, nan greatest; a
// tie keeps the batch's order.
std::vector<std::size_t> PumpsWorstFirst(const PumpEnvelope& envelope);
