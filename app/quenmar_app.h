#pragma once
// The application object: runs the check form and ends the program when it closes.

#include "start_arguments.h"
#include "win_app.h"

class CQuenmarApp : public CWinApp {
  public:
    CQuenmarApp();
    bool InitInstance() override;

    // What the command line asks to open; main() sets it before the application starts.
    StartArguments m_start;
};
