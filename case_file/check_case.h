#pragma once
// One load case as a case file or a batch row describes it, before it becomes a NozzleCheckInput.

#include <array>
#include <optional>
#include <string>

#include "model_axes.h"
#include "nozzle_check_input.h"

// What a person would put into one nozzle's fields of the check form.
struct NozzleCase {
    std::optional<std::wstring> strSize;  // size field text, inch; nullopt = field left empty
    std::array<int, 3> nPosition{};       // x, y, z from the pump centre point, whole mm
    Loads nApplied{};                     // Fx, Fy, Fz, Mx, My, Mz in the case's unit
    // Allowables typed over the looked-up ones, Fx ... Mz; nullopt = keep the Table 4 value.
    std::array<std::optional<std::wstring>, 6> strAllowable;
};

struct CheckCase {
    std::string strName;  // UTF-8 name of the case in a batch; empty for a single case file
    int nPumpType = EndTop;
    int nUnit = UnitKg;
    int nResultants = ResultantsRss;  // Resultants: where FrT4 and MrT4 come from
    NozzleCase suction;
    NozzleCase discharge;
    std::optional<std::wstring> strOutput;  // report path as chosen in the file chooser
    // The pump study. Positions and applied loads stand as given and are carried into the pump's
    // axes, and onto the nozzle, when the case becomes a record.
    std::string strPump;                     // UTF-8 pump tag; empty = the case name
    std::optional<ModelAxes> axes;           // the stress model's axes; none = the pump's own
    bool bLoadsOnPipe = false;               // loads on the pipe's end: every one changes sign
    std::optional<double> dAllowableFactor;  // a contract's multiple of Table 4; none = 1
    // A pump list's row: the stress model's nodes of the two nozzles (trimmed when compared);
    // empty in a case.
    std::string strSuctionNode;
    std::string strDischargeNode;

    // The tag that groups the case with the other load cases of its pump.
    const std::string& PumpTag() const { return strPump.empty() ? strName : strPump; }
};

// The record the form would hold after a person entered the case: pump type, unit, the choice of
// resultants, size texts
// (each running the allowable refresh, then the contract factor), allowable overrides,
// positions and applied loads in the pump's axes and on the nozzle, and the chosen output file,
// in that order. The study keys must have passed CheckStudyKeys.
NozzleCheckInput ToNozzleCheckInput(const CheckCase& checkCase);

// The last path component of a path, as the file chooser gives it for strOutFileName.
std::wstring LastPathComponent(const std::wstring& strPath);

// "end-top", "top-top", "side-side"; "kg", "N", "lb"; "rss", "table"; nullopt for any other text.
std::optional<PumpType> PumpTypeFromName(std::string_view name);
std::optional<LoadUnit> LoadUnitFromName(std::string_view name);
std::optional<Resultants> ResultantsFromName(std::string_view name);
// The names of a valid type, unit or resultant source, as a case file writes them.
std::string_view PumpTypeName(PumpType type);
std::string_view LoadUnitName(LoadUnit unit);
std::string_view ResultantsName(Resultants resultants);

// The error texts for a name that is none of those; `echo` shows the name as it was given.
std::string UnknownPumpType(const std::string& echo);
std::string UnknownUnit(const std::string& echo);
std::string UnknownResultants(const std::string& echo);
