#pragma once
// Fonts of the layer's windows. A face that is not installed gives way to the system's font of
// the same kind at the same size, so a missing font changes the looks, never the layout rules.

#include <QFont>
#include <QFontDatabase>
#include <QString>

// strFace at nPointSize, normal weight, upright; the system's `fallback` font when strFace is not
// installed.
QFont InstalledFontOr(const QString& strFace, int nPointSize, QFontDatabase::SystemFont fallback);

// The font of the boxes shown over a dialog: message boxes and the file chooser. Set once by the
// application; one face for every script in them, so a line that mixes Latin and Hangul does not
// mix two faces of two sizes. The system's general font stands in for a face that is missing.
void AfxSetBoxFont(const QString& strFace, int nPointSize);
// The application's font until AfxSetBoxFont has been called.
QFont AfxGetBoxFont();
