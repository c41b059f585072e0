// Dialog template 102: the check form. Positions and sizes are dialog units; the order is the
// creation order and so the Tab order.

#include "command_ids.h"
#include "quenmar_templates.h"
#include "resource_ids.h"

namespace {
// The six nozzle positions and the twelve applied loads use these flags; unlike kAllowEdit they
// carry neither StyleDigitsOnly nor StyleCentred.
constexpr auto kNumberEdit = StyleTabStop;  // integer fields: any text, read on exchange
// Flags of the twelve allowable fields, Fx to Mz of the suction row and of the discharge row; the
// two nozzle-size fields have sets of their own, the suction one adding StyleNoScroll.
constexpr auto kAllowEdit = StyleDigitsOnly | StyleCentred | StyleTabStop;
// A short alias, so that each of the many label rows in the list below fits on one line.
constexpr auto L = ControlKind::Label;

// An edit field with the name a screen reader gives it, after the labels around it on the form.
constexpr ControlTemplate E(int nID, const char* szName, int x, int y, int cx, int cy,
                            std::uint32_t styles) {
    // The text is empty and the field after the styles is 0; in the icon and picture rows that
    // field carries IDR_MAINFRAME or IDB_PUMP_FIGURE. The name goes last, in the place the picture
    // row fills with its description.
    return {ControlKind::Edit, nID, "", x, y, cx, cy, styles, 0, szName};
}
}  // namespace

// Built once, on the first call, as a function-local static, and handed out by reference after
// that. The form is 742 by 300 units. The pump figure fills x 228 to 730 and y 46 to 201, so the
// resultants group at x 616, y 205 sits just below it. Since the list's order is the Tab order,
// controls near its end follow Exit in that order, though they sit elsewhere on the form: Nozzle
// Load Check is to Exit's left and Input Data Clear is far left. StyleGroup marks the first button
// of each radio set: kg, End-Top and Root-sum-square.
const DialogTemplate& CheckFormTemplate() {
    // 굴림체 is not found on Linux; NanumGothicCoding is fixed-pitch too and has the Hangul, so
    // the blank-spaced column heads still stand over their fields.
    static const DialogTemplate tmpl{
        IDD_QUENMAR_DIALOG,
        "Ostrevin Quenmar",
        742,
        300,
        "NanumGothicCoding",
        9,
        DialogSysMenu | DialogMinimizeBox,
        {
            {ControlKind::GroupBox, kNoControlId, "Pump Configuration (mm)", 15, 10, 208, 43},
            {L, kNoControlId, "xSuc =", 21, 23, 26, 8},
            {L, kNoControlId, "ySuc =", 89, 23, 26, 8},
            {L, kNoControlId, "zSuc =", 156, 23, 26, 8},
            E(IDC_XSUC, "xSuc", 48, 21, 31, 12, kNumberEdit),
            E(IDC_YSUC, "ySuc", 117, 21, 31, 12, kNumberEdit),
            E(IDC_ZSUC, "zSuc", 183, 21, 31, 12, kNumberEdit),
            {L, kNoControlId, "xDis =", 21, 38, 26, 8},
            {L, kNoControlId, "yDis =", 90, 38, 26, 8},
            {L, kNoControlId, "zDis =", 157, 39, 28, 8},
            E(IDC_XDIS, "xDis", 48, 36, 32, 12, kNumberEdit),
            E(IDC_YDIS, "yDis", 117, 36, 32, 12, kNumberEdit),
            E(IDC_ZDIS, "zDis", 184, 36, 30, 12, kNumberEdit),
            {ControlKind::GroupBox, kNoControlId, "Nozzle Allowable(Table-4) Value", 15, 89, 206,
             100},
            {L, kNoControlId, "Suction Nozzle Size(inch) =", 24, 103, 111, 8},
            E(IDC_SUC_SIZE, "Suction Nozzle Size (inch)", 137, 101, 20, 12,
              StyleDigitsOnly | StyleNoScroll | StyleTabStop),
            {L, kNoControlId, "Fx      Fy      Fz       Mx      My      Mz", 36, 116, 173, 8},
            E(IDC_ALLOW_SUC[0], "Suction allowable Fx", 26, 127, 28, 12, kAllowEdit),
            E(IDC_ALLOW_SUC[1], "Suction allowable Fy", 57, 127, 28, 12, kAllowEdit),
            E(IDC_ALLOW_SUC[2], "Suction allowable Fz", 89, 127, 28, 12, kAllowEdit),
            E(IDC_ALLOW_SUC[3], "Suction allowable Mx", 125, 127, 28, 12, kAllowEdit),
            E(IDC_ALLOW_SUC[4], "Suction allowable My", 156, 127, 28, 12, kAllowEdit),
            E(IDC_ALLOW_SUC[5], "Suction allowable Mz", 188, 127, 28, 12, kAllowEdit),
            {L, kNoControlId, "Disch. Nozzle Size(inch) =", 25, 148, 108, 8},
            E(IDC_DIS_SIZE, "Discharge Nozzle Size (inch)", 136, 145, 20, 12,
              StyleDigitsOnly | StyleTabStop),
            E(IDC_ALLOW_DIS[0], "Discharge allowable Fx", 26, 171, 28, 12, kAllowEdit),
            E(IDC_ALLOW_DIS[1], "Discharge allowable Fy", 58, 171, 28, 12, kAllowEdit),
            E(IDC_ALLOW_DIS[2], "Discharge allowable Fz", 89, 171, 28, 12, kAllowEdit),
            E(IDC_ALLOW_DIS[3], "Discharge allowable Mx", 124, 171, 28, 12, kAllowEdit),
            E(IDC_ALLOW_DIS[4], "Discharge allowable My", 155, 171, 28, 12, kAllowEdit),
            E(IDC_ALLOW_DIS[5], "Discharge allowable Mz", 187, 171, 28, 12, kAllowEdit),
            {ControlKind::GroupBox, kNoControlId, "Applied(Computed) Nozzle Load", 15, 201, 222,
             84},
            E(IDC_APPLIED_SUC[0], "Applied suction Fx", 41, 225, 28, 12, kNumberEdit),
            E(IDC_APPLIED_SUC[1], "Applied suction Fy", 72, 225, 28, 12, kNumberEdit),
            E(IDC_APPLIED_SUC[2], "Applied suction Fz", 104, 225, 28, 12, kNumberEdit),
            E(IDC_APPLIED_SUC[3], "Applied suction Mx", 141, 225, 28, 12, kNumberEdit),
            E(IDC_APPLIED_SUC[4], "Applied suction My", 172, 225, 28, 12, kNumberEdit),
            E(IDC_APPLIED_SUC[5], "Applied suction Mz", 204, 225, 28, 12, kNumberEdit),
            E(IDC_APPLIED_DIS[0], "Applied discharge Fx", 41, 244, 28, 12, kNumberEdit),
            E(IDC_APPLIED_DIS[1], "Applied discharge Fy", 73, 244, 28, 12, kNumberEdit),
            E(IDC_APPLIED_DIS[2], "Applied discharge Fz", 104, 244, 28, 12, kNumberEdit),
            E(IDC_APPLIED_DIS[3], "Applied discharge Mx", 141, 244, 28, 12, kNumberEdit),
            E(IDC_APPLIED_DIS[4], "Applied discharge My", 172, 244, 28, 12, kNumberEdit),
            E(IDC_APPLIED_DIS[5], "Applied discharge Mz", 203, 244, 28, 12, kNumberEdit),
            {ControlKind::Picture, kNoControlId, "", 228, 46, 502, 155, StyleNone, IDB_PUMP_FIGURE,
             "Pump figure: the End-Top, Top-Top and Side-Side arrangements with their axes and "
             "nozzle dimensions"},
            {L, kNoControlId, "Result:", 248, 212, 30, 8},
            E(IDC_RESULT, "Result", 286, 210, 279, 12, StyleReadOnly | StyleTabStop),
            {L, kNoControlId, "Check Result Output File:", 248, 233, 102, 8},
            E(IDC_OUT_FILE, "Check Result Output File", 353, 231, 212, 13, StyleTabStop),
            {ControlKind::PushButton, IDC_BROWSE, "...", 576, 230, 30, 15, StyleTabStop},
            {ControlKind::PushButton, IDC_EXIT, "Exit", 489, 259, 60, 17, StyleTabStop},
            {ControlKind::RadioButton, IDC_UNIT_KG, "kg, kg-m", 37, 68, 46, 8, StyleGroup},
            {ControlKind::RadioButton, IDC_UNIT_SI, "N, N-m", 105, 68, 38, 8},
            {ControlKind::RadioButton, IDC_UNIT_US, "lb, ft-lb", 165, 68, 47, 8},
            {ControlKind::GroupBox, kNoControlId, "Applied Unit", 15, 59, 207, 22},
            {ControlKind::PushButton, IDC_NOZZLE_LOAD_CHECK, "Nozzle Load Check", 381, 257, 84, 20,
             StyleTabStop},
            {ControlKind::PushButton, IDC_INPUT_DATA_CLEAR, "Input Data Clear", 83, 262, 85, 17,
             StyleTabStop},
            {L, kNoControlId, "Fx      Fy      Fz       Mx     My      Mz", 38, 160, 169, 8},
            {L, kNoControlId, "Suc:", 22, 227, 16, 8},
            {L, kNoControlId, "Dis:", 23, 246, 16, 8},
            {L, kNoControlId, "Fx      Fy      Fz       Mx     My      Mz", 52, 213, 169, 8},
            {ControlKind::GroupBox, kNoControlId, "Pump Type", 274, 12, 419, 30},
            {ControlKind::RadioButton, IDC_END_TOP, "End-Top Nozzle", 293, 26, 71, 8, StyleGroup},
            {ControlKind::RadioButton, IDC_TOP_TOP, "Top-Top Nozzle", 452, 26, 72, 8},
            {ControlKind::RadioButton, IDC_SIDE_SIDE, "Side-Side Nozzle", 601, 26, 79, 8},
            // Below the figure, right of the output file: the report's own root-sum-square first.
            {ControlKind::GroupBox, kNoControlId, "Resultants FrT4, MrT4", 616, 205, 114, 44},
            {ControlKind::RadioButton, IDC_RESULTANTS_RSS, "Root-sum-square", 624, 219, 92, 8,
             StyleGroup},
            {ControlKind::RadioButton, IDC_RESULTANTS_TABLE, "As Table-4 prints", 624, 234, 92, 8},
        }};
    // Every call returns this same const object. A change to the form is therefore a change to the
    // list above. Its control IDs must stay the ones in resource_ids.h, because the form's
    // handlers are wired to those numbers.
    return tmpl;
}
