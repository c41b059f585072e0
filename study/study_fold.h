#pragma once
// The rows of a study folded once each, in file order, into what the outputs written at its end
// read: the pumps' envelope always, and every case of each pump when an output shows them all
// (the page). Memory grows with the pumps, and with the cases only when they are kept.

#include "kept_cases.h"
#include "pump_envelope.h"
#include "study_row.h"

class StudyFold {
  public:
    explicit StudyFold(bool bKeepCases = false) : m_bKeepCases(bKeepCases) {}

    // Returns the row's pump: its place in Envelope().Pumps().
    std::size_t Add(const StudyRow& row);

    const PumpEnvelope& Envelope() const { return m_envelope; }
    // The cases of each pump, by the envelope's pump number; none unless cases are kept.
    const KeptCases& Cases() const { return m_cases; }

    // How many rows chose Table 4's printed resultants.
    std::size_t TableResultantRows() const { return m_nTableResultantRows; }

  private:
    bool m_bKeepCases;
    std::size_t m_nTableResultantRows = 0;
    PumpEnvelope m_envelope;
    KeptCases m_cases;
};
