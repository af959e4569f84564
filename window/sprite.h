#pragma once
// A control that shows a stored picture from its top-left corner: an image,
// which takes its picture's size, or a picture box, which keeps its own size
// and fills the rest with its background colour. Without a picture an image
// draws nothing but still takes pointer events over its rectangle. The
// picture looks the same whether the control is enabled or not.

#include <QPixmap>
#include <QString>
#include <QWidget>

class Sprite : public QWidget {
    Q_OBJECT
public:
    enum class Kind { image, pictureBox };

    // A hidden control called name.
    Sprite(QWidget* parent, const QString& name, Kind kind = Kind::image);

    // Gives the control a copy of picture; an image takes the picture's size.
    void SetPicture(const QPixmap& picture);
    const QPixmap& pixmap() const { return picture; }
    bool HasPicture() const { return !picture.isNull(); }

    // The control's free text; the falling box keeps its pattern number here.
    QString tag;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
    Kind kind;
};
