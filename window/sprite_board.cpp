#include "sprite_board.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

SpriteBoard::SpriteBoard(QWidget* parent, const QString& name) : Sprite(parent, name, Kind::pictureBox) {}

void SpriteBoard::SetPicture(const QPixmap& picture) {
    Sprite::SetPicture(picture);
    const bool covers = !picture.hasAlphaChannel() && picture.width() >= width() && picture.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

int SpriteBoard::Add(const QString& name, std::int16_t index, QRect rect, bool tracksHover) {
    BoardSprite sprite;
    sprite.name = name;
    sprite.index = index;
    sprite.rect = rect;
    sprite.tracksHover = tracksHover;
    sprites.push_back(std::move(sprite));
    return int(sprites.size()) - 1;
}

const BoardSprite* SpriteBoard::Find(const QString& name) const {
    for (const BoardSprite& sprite : sprites)
        if (sprite.name == name) return &sprite;
    return nullptr;
}

void SpriteBoard::Repaint(int slot) {
    const BoardSprite& sprite = sprites[std::size_t(slot)];
    if (sprite.HasPicture()) update(sprite.rect);  // a sprite without a picture draws nothing
}

void SpriteBoard::SetShown(int slot, bool shown) {
    BoardSprite& sprite = sprites[std::size_t(slot)];
    if (sprite.shown == shown) return;
    sprite.shown = shown;
    Repaint(slot);
}

void SpriteBoard::Move(int slot, QPoint topLeft) {
    BoardSprite& sprite = sprites[std::size_t(slot)];
    if (sprite.rect.topLeft() == topLeft) return;
    if (sprite.shown) Repaint(slot);
    sprite.rect.moveTopLeft(topLeft);
    if (sprite.shown) Repaint(slot);
}

void SpriteBoard::SetPicture(int slot, const QPixmap& picture) {
    BoardSprite& sprite = sprites[std::size_t(slot)];
    if (sprite.shown) Repaint(slot);
    sprite.picture = picture;
    if (!picture.isNull()) sprite.rect.setSize(picture.size());
    if (sprite.shown) Repaint(slot);
}

int SpriteBoard::TopmostAt(QPoint point) const {
    for (int slot = int(sprites.size()) - 1; slot >= 0; --slot) {
        const BoardSprite& sprite = sprites[std::size_t(slot)];
        if (sprite.shown && sprite.rect.contains(point)) return slot;
    }
    return -1;
}

void SpriteBoard::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
    const QRect dirty = event->rect();
    for (const BoardSprite& sprite : sprites) {
        if (!sprite.shown || sprite.picture.isNull() || !sprite.rect.intersects(dirty)) continue;
        // Clipped to the sprite's own rectangle, as a control's picture is.
        painter.drawPixmap(sprite.rect.topLeft(), sprite.picture, QRect(QPoint(0, 0), sprite.rect.size()));
    }
}

void SpriteBoard::Deliver(int slot, QMouseEvent* event) {
    if (onPointer && onPointer(slot, event)) {
        event->accept();
    } else {
        event->ignore();  // on to the board's parent, as from a control that takes nothing
    }
}

void SpriteBoard::mouseMoveEvent(QMouseEvent* event) {
    int slot = -1;
    if (grabbing && event->buttons() != Qt::NoButton) {
        slot = grabbed;
    } else {
        slot = TopmostAt(event->position().toPoint());
        // A sprite that does not follow the hovering pointer leaves the move to the board beneath.
        if (slot >= 0 && !sprites[std::size_t(slot)].tracksHover) slot = -1;
    }
    Deliver(slot, event);
}

void SpriteBoard::mousePressEvent(QMouseEvent* event) {
    // The first button down picks the sprite that keeps the pointer until the last is up.
    if (event->buttons() == event->button() || !grabbing) {
        grabbed = TopmostAt(event->position().toPoint());
        grabbing = true;
    }
    Deliver(grabbed, event);
}

void SpriteBoard::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void SpriteBoard::mouseReleaseEvent(QMouseEvent* event) {
    const int slot = grabbing ? grabbed : TopmostAt(event->position().toPoint());
    if (event->buttons() == Qt::NoButton) grabbing = false;
    Deliver(slot, event);
}
