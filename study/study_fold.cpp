#include "study_fold.h"

std::size_t StudyFold::Add(const StudyRow& row) {
    const std::size_t nPump = m_envelope.Add(row);
    if (!m_bKeepRows) return nPump;
    if (nPump == m_rowsByPump.size()) m_rowsByPump.emplace_back();
    StudyRow& kept = m_rowsByPump[nPump].emplace_back(row);
    if (kept.IsChecked()) kept.strMessage = std::string();
    return nPump;
}
