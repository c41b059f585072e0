#pragma once
// The program's message box: modal over the dialog in front, captioned with the application name.

#include <QString>
#include <string_view>

// Shows strText with the exclamation icon and an OK button, the one kind of box the program
// shows, in the box font (fonts.h). A non-empty strInformativeText is a line of its own below the
// text, in the platform's informative style. Returns the button that closed the box (IDOK).
int AfxMessageBox(const QString& strText, const QString& strInformativeText = {});
int AfxMessageBox(std::wstring_view strText, std::wstring_view strInformativeText = {});
