#include "pump_envelope.h"

#include <algorithm>
#include <numeric>

#include "csv_cell.h"

namespace {

// True when pump a comes before pump b in the worst-first order.
bool WorseThan(const PumpEnvelope::Pump& a, const PumpEnvelope::Pump& b) {
    const auto rank = [](const PumpEnvelope::Pump& pump) {
        return pump.nByStatus[StatusSlot(CaseStatus::Invalid)] > 0   ? 3
               : pump.nByStatus[StatusSlot(CaseStatus::Refused)] > 0 ? 2
               : pump.nChecked > 0                                   ? 1
                                                                     : 0;
    };
    const int nRankA = rank(a), nRankB = rank(b);
    if (nRankA != nRankB) return nRankA > nRankB;
    return nRankA == 1 && RanksAbove(a.dGoverning, b.dGoverning);
}

}  // namespace

// The worst status among the counts: invalid, then refused, then failed, then passed.
CaseStatus PumpEnvelope::Pump::WorstStatus() const {
    if (nByStatus[3] > 0) return CaseStatus::Invalid;
    if (nByStatus[2] > 0) return CaseStatus::Refused;
    if (nByStatus[1] > 0) return CaseStatus::Failed;
    return CaseStatus::Passed;
}

std::size_t PumpEnvelope::Add(const StudyRow& row) {
    // A study lists a pump's load cases one after another: the pump of the row before is the
    // likeliest, and costs no look-up.
    if (m_nLast >= m_pumps.size() || m_pumps[m_nLast].strPump != row.strPump) {
        auto [it, bNew] = m_index.try_emplace(std::string(row.strPump), m_pumps.size());
        if (bNew) {
            m_pumps.emplace_back();
            m_pumps.back().strPump = row.strPump;
        }
        m_nLast = it->second;
    }
    Pump& pump = m_pumps[m_nLast];
    ++pump.nCases;
    ++pump.nByStatus[StatusSlot(row.status)];
    if (!row.IsChecked()) return m_nLast;

    const double dRowGoverning = row.GoverningUtilisation();
    // The earlier row keeps a tie.
    if (pump.nChecked == 0 || RanksAbove(dRowGoverning, pump.dGoverning)) {
        pump.strGoverningCase = row.strCase;
        pump.nGoverningCase = pump.nCases - 1;
        pump.nGoverning = row.nGoverning;
        pump.dGoverning = dRowGoverning;
    }
    for (std::size_t i = 0; i < row.dUtil.size(); ++i) {
        if (pump.nChecked == 0 || RanksAbove(row.dUtil[i], pump.dMax[i]))
            pump.dMax[i] = row.dUtil[i];
    }
    pump.bAllWithinTable4 = pump.bAllWithinTable4 && row.bWithinTable4;
    ++pump.nChecked;
    return m_nLast;
}

std::string PumpEnvelope::Header() {
    std::string strHeader =
        "pump,cases,status,passed,failed,refused,invalid,governing_case,governing,utilisation";
    for (int i = 0; i < kCriterionCount; ++i) {
        strHeader += ',';
        strHeader += CriterionName(i);
    }
    return strHeader + ",within_table4\n";
}

std::string PumpEnvelope::Rows() const {
    std::string strRows;
    for (const Pump& pump : m_pumps) {
        AppendTextCell(strRows, pump.strPump);
        strRows += ',' + std::to_string(pump.nCases) + ',' + StatusName(pump.WorstStatus());
        for (const std::size_t n : pump.nByStatus) strRows += ',' + std::to_string(n);
        strRows += ',';
        if (pump.nChecked == 0) {
            // Nothing was checked: no governing case, no utilisations, no verdict on Table 4.
            strRows.append(3 + kCriterionCount, ',');
            strRows += '\n';
            continue;
        }
        AppendTextCell(strRows, pump.strGoverningCase);
        strRows += ',';
        strRows += CriterionName(pump.nGoverning);
        strRows += ',';
        AppendUtilisation(strRows, pump.dGoverning);
        for (const double dVal : pump.dMax) {
            strRows += ',';
            AppendUtilisation(strRows, dVal);
        }
        strRows += pump.bAllWithinTable4 ? ",yes\n" : ",no\n";
    }
    return strRows;
}

std::vector<std::size_t> PumpsWorstFirst(const PumpEnvelope& envelope) {
    const auto& pumps = envelope.Pumps();
    std::vector<std::size_t> order(pumps.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so that equals keep the batch's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return WorseThan(pumps[a], pumps[b]); });
    return order;
}
