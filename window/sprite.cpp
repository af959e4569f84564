#include "sprite.h"

#include <QPainter>

Sprite::Sprite(QWidget* parent, const QString& name, Kind kind) : QWidget(parent), kind(kind) {
    setObjectName(name);
    hide();
}

void Sprite::SetPicture(const QPixmap& newPicture) {
    picture = newPicture;
    if (kind == Kind::image && !picture.isNull()) resize(picture.size());
    update();
}

void Sprite::paintEvent(QPaintEvent*) {
    // Drawn by hand: a label would grey its picture while a parent is disabled.
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
