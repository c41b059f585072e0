#include "study_fold.h"

void StudyFold::Add(const StudyRow& row) {
    const std::size_t nPump = m_envelope.Add(row);
    m_nTableResultantRows += row.bTableResultants;
    if (!m_bKeepRows) return;
    if (nPump == m_rowsByPump.size()) m_rowsByPump.emplace_back();
    StudyRow& kept = m_rowsByPump[nPump].emplace_back(row);
    if (kept.IsChecked()) kept.strMessage = std::string();
}
