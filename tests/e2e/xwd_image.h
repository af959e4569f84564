#pragma once
// Reads the dump that `xwd` writes of a true-colour screen into a picture.

#include <QByteArray>
#include <QImage>
#include <QString>

// The screen in RGB32, or a null image with why set when the dump is not a
// true-colour ZPixmap of 24 or 32 bits a pixel, or is cut short.
QImage ReadXwd(const QByteArray& dump, QString& why);
