#include "opened_study.h"

#include <algorithm>

#include "check_pool.h"
#include "kept_case.h"

namespace {
// A block of the kept cases; a case larger than this gets a block of its own.
constexpr std::size_t kTextBlock = std::size_t{1} << 20;
}  // namespace

OpenedStudy::KeptRow OpenedStudy::Keep(const CheckCase& checkCase) {
    std::string& strKept = m_scratch;
    strKept.clear();
    AppendKeptCase(checkCase, strKept);
    if (m_text.empty() || m_text.back().size() + strKept.size() > m_text.back().capacity()) {
        m_text.emplace_back().reserve(std::max(kTextBlock, strKept.size()));
    }
    std::string& block = m_text.back();
    const KeptRow kept{static_cast<std::uint32_t>(m_text.size() - 1),
                       static_cast<std::uint32_t>(block.size()),
                       static_cast<std::uint32_t>(strKept.size())};
    block += strKept;
    return kept;
}

void OpenedStudy::Add(const BatchJob& job, const StudyRow& row) {
    const std::size_t nPump = m_fold.Add(row);
    m_pumps.push_back(static_cast<std::uint32_t>(nPump));
    // The refused and invalid rows in the study's order, as the summary lists them.
    if (!row.IsChecked()) {
        const std::size_t nCase = m_fold.Envelope().Pumps()[nPump].nCases - 1;
        m_unchecked.push_back(
            {static_cast<std::uint32_t>(nPump), static_cast<std::uint32_t>(nCase)});
    }
    m_lines.push_back(static_cast<std::uint32_t>(job.nLine));
    // An invalid row has no case to keep: what could be read of it is not what it says.
    m_kept.push_back(job.error ? KeptRow{} : Keep(job.checkCase));
}

void OpenedStudy::Finish() {
    m_pumpOrder = PumpsWorstFirst(m_fold.Envelope());
    const auto& pumps = m_fold.Envelope().Pumps();
    m_first.assign(pumps.size() + 1, 0);
    for (std::size_t nPump = 0; nPump < pumps.size(); ++nPump) {
        m_first[nPump + 1] = m_first[nPump] + pumps[nPump].nCases;
    }
    // The cases' own data, from the study's order into the fold's: by pump, each pump's cases
    // in the study's order.
    std::vector<std::size_t> next(m_first.begin(), m_first.end() - 1);
    std::vector<std::uint32_t> lines(m_lines.size());
    std::vector<KeptRow> kept(m_kept.size());
    for (std::size_t i = 0; i < m_pumps.size(); ++i) {
        const std::size_t nAt = next[m_pumps[i]]++;
        lines[nAt] = m_lines[i];
        kept[nAt] = m_kept[i];
    }
    m_lines = std::move(lines);
    m_kept = std::move(kept);
    m_pumps = {};
    m_pumps.shrink_to_fit();
    // The one place that reads the fold's kept rows.
    m_rows.clear();
    m_rows.reserve(m_lines.size());
    for (std::size_t nPump = 0; nPump < pumps.size(); ++nPump) {
        for (const KeptCase kase : m_fold.Cases().OfPump(nPump)) m_rows.push_back(kase);
    }
}

std::size_t OpenedStudy::CasesOfPump(std::size_t nPump) const {
    return m_first[nPump + 1] - m_first[nPump];
}

StudyRow OpenedStudy::Row(std::size_t nPump, std::size_t nCase) const {
    const KeptCase& kase = m_rows[At(nPump, nCase)];
    StudyRow row;
    row.strCase = kase.Name();
    row.status = kase.Status();
    row.strMessage = kase.Message();
    row.strReport = kase.ReportFile();
    if (kase.IsChecked()) {
        row.nGoverning = kase.Governing();
        for (int i = 0; i < kCriterionCount; ++i) {
            row.dUtil[static_cast<std::size_t>(i)] = kase.Utilisation(i).Value();
            row.bFailed[static_cast<std::size_t>(i)] = kase.Failed(i);
        }
    }
    return row;
}

std::size_t OpenedStudy::Line(std::size_t nPump, std::size_t nCase) const {
    return m_lines[At(nPump, nCase)];
}

std::optional<CheckCase> OpenedStudy::Case(std::size_t nPump, std::size_t nCase) const {
    const KeptRow& kept = m_kept[At(nPump, nCase)];
    if (kept.nBlock == kNoCase) return std::nullopt;
    return KeptCaseOf(std::string_view(m_text[kept.nBlock]).substr(kept.nOffset, kept.nLength));
}
