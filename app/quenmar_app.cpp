#include "quenmar_app.h"

#include <QFile>

#include "about_dlg.h"
#include "fonts.h"
#include "quenmar_dlg.h"
#include "quenmar_resources.h"

CQuenmarApp::CQuenmarApp() { AfxSetBoxFont(QString::fromUtf8(kBoxFontFace), kBoxFontPointSize); }

bool CQuenmarApp::InitInstance() {
    CWinApp::InitInstance();
    // Named for the platform's sake only: the program keeps no settings, nothing is read or
    // written there.
    SetRegistryKey(QStringLiteral("Tolvash"));

    CQuenmarDlg dlg(&RunAboutBox);
    // `quenmar CASE.json` opens the form with the case entered, `quenmar --study FILE` the study
    // beside it.
    const auto path = [](const std::string& strArg) { return QFile::decodeName(strArg.c_str()); };
    if (!m_start.strCaseFile.empty()) dlg.SetCaseFileAtStart(path(m_start.strCaseFile));
    if (!m_start.strStudy.empty()) {
        dlg.SetStudyAtStart(path(m_start.strStudy),
                            m_start.strNodeLoads.empty() ? QString() : path(m_start.strNodeLoads));
    }
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // The form was the whole program: no event loop after it.
    return false;
}
