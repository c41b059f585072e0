// Dialog template 103: how far a study has come while it is opened or its reports are written,
// with Cancel. The caption and the line of text are the window's to set.

#include "command_ids.h"
#include "quenmar_resources.h"
#include "quenmar_templates.h"
#include "resource_ids.h"

const DialogTemplate& StudyProgressTemplate() {
    static const DialogTemplate tmpl{
        IDD_STUDY_PROGRESS,
        "Quenmar",
        230,
        62,
        kBoxFontFace,
        kBoxFontPointSize,
        DialogSysMenu,
        {
            {ControlKind::Label, IDC_STUDY_PROGRESS_TEXT, "", 8, 7, 214, 10},
            {ControlKind::ProgressBar, IDC_STUDY_PROGRESS_BAR, "", 8, 21, 214, 9, StyleNone, 0,
             "Cases checked"},
            {ControlKind::PushButton, IDCANCEL, "Cancel", 172, 39, 50, 15,
             StyleDefault | StyleTabStop},
        }};
    return tmpl;
}
