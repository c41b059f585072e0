#pragma once
// What assistive technology (AT-SPI on Linux) is told about the layer's own controls: radio
// buttons as radio buttons labelled by their group frame, group frames as groupings, pictures
// as graphics. Qt's own controls describe themselves.

// Installs the layer's accessible interfaces; once, before the first control is asked about.
void InstallDialogAccessibility();
