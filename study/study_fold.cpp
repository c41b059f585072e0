/*
 * Folds each row into the pump envelope, a resultant count and, when kept, its pump's cases.
 */
#include "study_fold.h"

std::size_t StudyFold::Add(const StudyRow& row) {
    const std::size_t nPump = m_envelope.Add(row);
    m_nTableResultantRows += row.bTableResultants;
    if (m_bKeepCases) m_cases.Add(nPump, row);
    return nPump;
}
