/*
 * Keeps the single box-font choice the application sets, and builds fonts from a face name with a
 * system fallback for a face that is not installed.
 */
#include "fonts.h"

#include <QApplication>

namespace {
struct BoxFontChoice {
    QString strFace;  // empty: the application's font
    int nPointSize = 0;
};

// Function-local: the application object sets it while globals are still being constructed.
BoxFontChoice& boxFontChoice() {
    static BoxFontChoice choice;
    return choice;
}
}  // namespace

QFont InstalledFontOr(const QString& strFace, int nPointSize, QFontDatabase::SystemFont fallback) {
    QFont font =
        QFontDatabase::hasFamily(strFace) ? QFont(strFace) : QFontDatabase::systemFont(fallback);
    // Size, weight and slant are set after the face or fallback is picked, so the fallback also
    // comes out at the requested size, normal and upright.
    font.setPointSize(nPointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

void AfxSetBoxFont(const QString& strFace, int nPointSize) {
    boxFontChoice() = {strFace, nPointSize};
}

QFont AfxGetBoxFont() {
    const BoxFontChoice& choice = boxFontChoice();
    // An empty face, as before AfxSetBoxFont is called, gives the application's font and ignores
    // any stored size.
    if (choice.strFace.isEmpty()) return QApplication::font();
    return InstalledFontOr(choice.strFace, choice.nPointSize, QFontDatabase::GeneralFont);
}
