#pragma once
// The quit question Esc asks: a stop box with Yes and No, No the default.
// Only Yes and No answer it: Esc inside it does nothing, held or not. Should
// its window be closed or destroyed from outside, that counts as No.

#include <QMessageBox>

class QWidget;

// Runs the question modal over parent until it is answered.
QMessageBox::StandardButton AskQuit(QWidget* parent);
