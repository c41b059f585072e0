#pragma once
// The program's dialog templates and strings, by resource ID.

#include <QString>

#include "dialog_template.h"

// IDD_ABOUTBOX, IDD_QUENMAR_DIALOG or IDD_STUDY_PROGRESS.
const DialogTemplate& DialogTemplateOf(int nID);

// The string of that ID; empty when there is none.
QString LoadResourceString(int nID);

// The face of the message boxes, the file chooser and the About box, at 9 points: NanumGothic
// draws Latin and Hangul alike, so "Pump Nozzle Size를 입력하세요." reads as one line of one size.
inline constexpr const char* kBoxFontFace = "NanumGothic";
inline constexpr int kBoxFontPointSize = 9;
