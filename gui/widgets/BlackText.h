#pragma once

class QWidget;

// Gives a control or a dialog the black text its design names (the answer
// choices, the settings dialog, the About box) on a background black reads
// on: the desktop's window colour where black reads there, otherwise a light
// background of the widget's own, its buttons and text boxes included. Under
// a dark desktop palette black text would otherwise sit on dark grey.
// Enabled texts only: a disabled control keeps its greyed look.
void setBlackText(QWidget* widget);
