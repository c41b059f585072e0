#include "dialog_controls.h"

DialogRadioButton::DialogRadioButton(const QString& strCaption, QWidget* pParent)
    : QRadioButton(strCaption, pParent) {}
