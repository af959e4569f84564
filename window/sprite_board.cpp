/*
 * Paints a stack of sprites over one background picture and routes pointer events to them. A
 * sprite's index in the vector is both its slot and its stacking order, and a grid of squares
 * lists the slots that reach into each square. Moving or resizing a sprite takes it out of the
 * grid, changes its rectangle and files it again, so that painting reads only the squares it
 * needs. Pointer events find their sprite through TopmostAt or a held grab, then go out through
 * Deliver.
 */
#include "sprite_board.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

SpriteBoard::SpriteBoard(QWidget* parent, const QString& name) : Sprite(parent, name, Kind::pictureBox) {}

void SpriteBoard::SetPicture(const QPixmap& picture) {
    Sprite::SetPicture(picture);
    // Qt does not clear beneath an opaque widget, so the picture must have no alpha and fill the
    // board at its present size, or stale pixels would show.
    const bool covers = !picture.hasAlphaChannel() && picture.width() >= width() && picture.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

int SpriteBoard::Add(const QString& name, QRect rect, bool tracksHover) {
    BoardSprite sprite;
    sprite.name = name;
    sprite.rect = rect;
    sprite.tracksHover = tracksHover;
    sprites.push_back(std::move(sprite));
    const int slot = int(sprites.size()) - 1;
    File(slot, true);
    return slot;
}

QRect SpriteBoard::SquaresOf(const QRect& rect) const {
    // The squares that rect reaches into, clipped to the board; empty when it lies outside.
    const QRect inside = rect & QRect(0, 0, squaresAcross * kSquare, squaresDown * kSquare);
    if (inside.isEmpty()) return {};
    // QRect's right and bottom are inclusive, so both corners divide to the squares they lie in: a
    // 41 x 41 sprite at (17, 87) ends at (57, 127) and reaches columns 0 to 1, rows 2 to 3.
    return QRect(QPoint(inside.left() / kSquare, inside.top() / kSquare),
                 QPoint(inside.right() / kSquare, inside.bottom() / kSquare));
}

void SpriteBoard::File(int slot, bool in) {
    if (squares.empty() || squaresAcross * kSquare < width() || squaresDown * kSquare < height()) {
        // First use, or the board has grown: file every sprite anew.
        squaresAcross = std::max(1, (width() + kSquare - 1) / kSquare);
        squaresDown = std::max(1, (height() + kSquare - 1) / kSquare);
        squares.assign(std::size_t(squaresAcross * squaresDown), {});
        // These calls find the grid large enough and do not rebuild it; slot itself is left to the
        // code below, which files it only when in is true.
        for (int other = 0; other < int(sprites.size()); ++other)
            if (other != slot) File(other, true);
    }
    const QRect reach = SquaresOf(sprites[std::size_t(slot)].rect);
    for (int y = reach.top(); y <= reach.bottom() && !reach.isEmpty(); ++y) {
        for (int x = reach.left(); x <= reach.right(); ++x) {
            std::vector<int>& square = squares[std::size_t(y * squaresAcross + x)];
            const auto at = std::lower_bound(square.begin(), square.end(), slot);
            if (in && (at == square.end() || *at != slot)) square.insert(at, slot);
            if (!in && at != square.end() && *at == slot) square.erase(at);
        }
    }
}

// Returns the first match, or null. The pointer goes into the vector, so an Add that reallocates
// it leaves the pointer dangling.
const BoardSprite* SpriteBoard::Find(const QString& name) const {
    for (const BoardSprite& sprite : sprites)
        if (sprite.name == name) return &sprite;
    return nullptr;
}

void SpriteBoard::Repaint(int slot) {
    const BoardSprite& sprite = sprites[std::size_t(slot)];
    if (!sprite.HasPicture()) return;  // a sprite without a picture draws nothing
    if (batches > 0) {
        gathered |= sprite.rect;
    } else {
        update(sprite.rect);
    }
}

SpriteBoard::Batch::~Batch() {
    if (--board.batches > 0 || board.gathered.isEmpty()) return;
    board.update(board.gathered);
    board.gathered = QRect();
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
    // Unfiled while rect still holds the old place, since File works out the squares from it;
    // after the move the old entries would be missed.
    File(slot, false);
    sprite.rect.moveTopLeft(topLeft);
    File(slot, true);
    if (sprite.shown) Repaint(slot);
}

void SpriteBoard::SetPicture(int slot, const QPixmap& picture) {
    BoardSprite& sprite = sprites[std::size_t(slot)];
    // This first mark is what erases the old picture when the new one is null, for then the later
    // Repaint does nothing.
    if (sprite.shown) Repaint(slot);
    File(slot, false);
    sprite.picture = picture;
    if (!picture.isNull()) sprite.rect.setSize(picture.size());
    File(slot, true);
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
    // Only what is to be painted anew is copied from the board's picture.
    for (const QRect& part : event->region()) painter.drawPixmap(part.topLeft(), pixmap(), part);
    const QRect dirty = event->rect();
    nearby.clear();
    const QRect reach = SquaresOf(dirty);
    for (int y = reach.top(); y <= reach.bottom() && !reach.isEmpty(); ++y)
        for (int x = reach.left(); x <= reach.right(); ++x) {
            const std::vector<int>& square = squares[std::size_t(y * squaresAcross + x)];
            nearby.insert(nearby.end(), square.begin(), square.end());
        }
    std::sort(nearby.begin(), nearby.end());  // bottom of the stack first
    // A sprite spanning several squares was collected from each; unique drops only equal
    // neighbours, so the sort must come first.
    nearby.erase(std::unique(nearby.begin(), nearby.end()), nearby.end());
    for (const int slot : nearby) {
        const BoardSprite& sprite = sprites[std::size_t(slot)];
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
        // buttons() already includes the button just pressed, so equality means no other is held;
        // a grab left over from an unseen release is then replaced.
        grabbed = TopmostAt(event->position().toPoint());
        grabbing = true;
    }
    Deliver(grabbed, event);
}

// Qt sends this in place of the second press, so it must take the grab as a press does.
void SpriteBoard::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void SpriteBoard::mouseReleaseEvent(QMouseEvent* event) {
    const int slot = grabbing ? grabbed : TopmostAt(event->position().toPoint());
    // Cleared only after slot is read, so the last release still goes to the grabbed sprite: with
    // left and then right pressed on slot 5, both releases reach 5.
    if (event->buttons() == Qt::NoButton) grabbing = false;
    Deliver(slot, event);
}
