#pragma once
// An image control of the play window: it shows a copy of a stored picture
// from its top-left corner and takes the picture's size. Without a picture
// it draws nothing but still takes pointer events over its rectangle.

#include <QLabel>
#include <QString>
#include <cstdint>

class Sprite : public QLabel {
    Q_OBJECT
public:
    // A hidden image called name; index is its place in a sprite array (0 when none).
    Sprite(QWidget* parent, const QString& name, std::int16_t index = 0);

    // Gives the image a copy of picture and the picture's size.
    void SetPicture(const QPixmap& picture);
    // Whether the image holds a picture at all.
    bool HasPicture() const;
    // The element's index in its sprite array.
    std::int16_t Index() const { return iIndex; }

    // The control's free text; the falling box keeps its pattern number here.
    QString tag;

private:
    std::int16_t iIndex;
};
