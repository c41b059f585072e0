#pragma once
// The rows of a study folded once each, in file order, into what the outputs written at its end
// read: the pumps' envelope always, and every row of each pump when an output shows them all (the
// page). Memory grows with the pumps, and with the rows only when they are kept.

#include <vector>

#include "pump_envelope.h"
#include "study_row.h"

class StudyFold {
  public:
    explicit StudyFold(bool bKeepRows = false) : m_bKeepRows(bKeepRows) {}

    // Returns the row's pump: its place in Envelope().Pumps().
    std::size_t Add(const StudyRow& row);

    const PumpEnvelope& Envelope() const { return m_envelope; }
    // The rows of each pump, in the envelope's pump order; empty unless rows are kept. A checked
    // row keeps no message: its closing message is its status.
    const std::vector<std::vector<StudyRow>>& RowsByPump() const { return m_rowsByPump; }

  private:
    bool m_bKeepRows;
    PumpEnvelope m_envelope;
    std::vector<std::vector<StudyRow>> m_rowsByPump;
};
