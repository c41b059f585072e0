#pragma once
// API STD 610 (10th edition) Table 4: allowable nozzle loads.

#include <string>

#include "nozzle_check_input.h"

// Fills nF (Fx, Fy, Fz) and nM (Mx, My, Mz) for a nozzle of the given NozzleType and size (inch)
// in the given LoadUnit. Sizes of 2 inch and below take the 2-inch column, sizes above 16 the
// 16-inch column; the odd sizes 5 to 15 have no column: then it returns false and writes nothing.
bool GetNozzAllowLoads(NozzleType nozzType, int nSize, LoadUnit unit, int nF[3], int nM[3]);

// The resultant allowables FR and MR of the same nozzle: the root-sum-square of the components
// that GetNozzAllowLoads gives, rounded as the report prints it (ResultantsRss), or the values
// that Table 4 prints beside them (ResultantsTable; kg and kg-m derived from lb and ft-lb as the
// components are). Returns false and writes nothing where GetNozzAllowLoads does.
bool GetNozzAllowResultants(NozzleType nozzType, int nSize, LoadUnit unit, Resultants resultants,
                            int& nFr, int& nMr);

// A nozzle's six allowable texts after its size text changed, as the form has always kept them:
// an empty size text changes nothing and returns false. Otherwise nSize becomes the text's leading
// integer and the texts the Table 4 values ("%d"); a size without a column empties the size text
// and the six texts and sets nSize to 0. Returns true when anything was refreshed.
bool RefreshAllowables(std::wstring& strSize, int& nSize, NozzleType nozzType, LoadUnit unit,
                       LoadTexts& strAllow);

// A contract's multiple of Table 4: each of the six texts that the refresh filled becomes "%d" of
// the truncation of (value x dFactor + 0.5), the rounding of the kg conversion. Empty texts (a
// nozzle the refresh did not fill) stay empty. dFactor is finite, from 0.1 to 10.
void ApplyAllowableFactor(double dFactor, LoadTexts& strAllow);
