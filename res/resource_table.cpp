/*
 * Maps resource IDs to templates and strings; any ID other than the About box's and the progress
 * dialog's gets the check form.
 */
#include "quenmar_resources.h"
#include "quenmar_templates.h"
#include "resource_ids.h"

const DialogTemplate& DialogTemplateOf(int nID) {
    if (nID == IDD_ABOUTBOX) return AboutBoxTemplate();
    if (nID == IDD_STUDY_PROGRESS) return StudyProgressTemplate();
    return CheckFormTemplate();
}

QString LoadResourceString(int nID) {
    if (nID == IDS_ABOUTBOX) return QStringLiteral("Quenmar 정보(&A)...");
    return {};
}
