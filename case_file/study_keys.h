#pragma once
// The keys of a pump study, read alike from a case object and from CSV cells: the stress model's
// axes, whether the loads act on the pipe, and a contract's multiple of Table 4.

#include <optional>
#include <string>
#include <string_view>

#include "case_error.h"
#include "check_case.h"
#include "model_axes.h"

// "+X", "-x", "Y" (a bare letter is +), ...; nullopt for any other text. Blanks around it are
// allowed, as in every CSV cell.
std::optional<SignedAxis> SignedAxisFromName(std::string_view name);

// The error for an axis name that is none of those; `echo` shows the name as it was given.
std::string UnknownAxis(const std::string& echo);

// "nozzle" or "pipe": whether the loads are those on the pipe's end. Blanks around it are
// allowed, as for an axis.
std::optional<bool> LoadsOnPipeFromName(std::string_view name);
std::string UnknownLoadsOn(const std::string& echo);

// A factor must be finite and from 0.1 to 10; the error names `strField`.
std::optional<CaseError> CheckAllowableFactor(double dFactor, const std::string& strField);

// The factor as the decimal text of a CSV cell ("1.25", " 2 "); no hexadecimal, inf or nan.
std::optional<double> DecimalFromText(std::string_view text);

// What the study keys ask of the rest of the case, tested once the whole case is read: square
// axes, values that can be carried into the pump's axes and turned onto the nozzle, and no
// factor together with an allowable override. Field names are those of the case's own format.
struct StudyFieldNames {
    const char* szAxes;
    const char* szLoadsOn;
    const char* szFactor;
};
inline constexpr StudyFieldNames kJsonStudyFields{"axes", "loads_on", "allowable_factor"};
inline constexpr StudyFieldNames kCsvStudyFields{"shaft_axis", "loads_on", "allowable_factor"};
std::optional<CaseError> CheckStudyKeys(const CheckCase& checkCase, const StudyFieldNames& names);
