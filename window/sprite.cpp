#include "sprite.h"

#include <QPixmap>

Sprite::Sprite(QWidget* parent, const QString& name, std::int16_t index) : QLabel(parent), iIndex(index) {
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hide();
}

void Sprite::SetPicture(const QPixmap& picture) {
    setPixmap(picture);
    if (!picture.isNull()) resize(picture.size());
}

bool Sprite::HasPicture() const { return !pixmap().isNull(); }
