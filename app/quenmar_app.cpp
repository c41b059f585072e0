#include "quenmar_app.h"

#include <QCoreApplication>
#include <QStringList>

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
    // `quenmar CASE.json` opens the form with the case entered.
    if (const QStringList args = QCoreApplication::arguments(); args.size() > 1) {
        dlg.SetCaseFileAtStart(args.at(1));
    }
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // The form was the whole program: no event loop after it.
    return false;
}
