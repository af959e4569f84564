#pragma once
// The board: a picture box that paints its own image sprites from one array,
// bottom of the stack first, and finds the topmost shown sprite under the
// pointer. A sprite is a plain item, not a control: changing one marks only
// its rectangle for repainting. Child controls of the board lie above all
// of its sprites. The pictures look the same whether the board is enabled.

#include <QPixmap>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "sprite.h"

class QMouseEvent;

// One image sprite on the board: it takes its picture's size; without a
// picture it draws nothing but still takes pointer events over its rectangle.
struct BoardSprite {
    QString name;  // "box1(33)", "boxtemp1", ...
    QRect rect;              // in board pixels
    QPixmap picture;
    bool shown = false;
    bool tracksHover = false;  // takes moves with no button held; others leave them to the board
    QString tag;               // the free text; the falling box keeps its pattern number here

    QPoint pos() const { return rect.topLeft(); }
    int x() const { return rect.x(); }
    int y() const { return rect.y(); }
    QRect geometry() const { return rect; }
    QSize size() const { return rect.size(); }
    bool isHidden() const { return !shown; }
    const QPixmap& pixmap() const { return picture; }
    bool HasPicture() const { return !picture.isNull(); }
};

class SpriteBoard : public Sprite {
    Q_OBJECT
public:
    // Where a pointer event goes: the sprite it is routed to (-1: the bare board).
    using PointerHandler = std::function<bool(int slot, QMouseEvent* event)>;

    SpriteBoard(QWidget* parent, const QString& name);

    // Adds a sprite above all others; returns its slot, which never changes.
    int Add(const QString& name, QRect rect, bool tracksHover = false);
    void Reserve(int count) { sprites.reserve(std::size_t(count)); }

    const BoardSprite& At(int slot) const { return sprites[std::size_t(slot)]; }
    const BoardSprite* Find(const QString& name) const;
    int Count() const { return int(sprites.size()); }
    int SlotOf(const BoardSprite* sprite) const { return int(sprite - sprites.data()); }

    void SetShown(int slot, bool shown);
    void Move(int slot, QPoint topLeft);
    // The board's own picture, behind every sprite. One that covers the
    // board opaquely spares the window painting its background beneath.
    void SetPicture(const QPixmap& picture);
    // Gives the sprite a copy of picture and, when there is one, its size.
    void SetPicture(int slot, const QPixmap& picture);
    void SetTag(int slot, const QString& tag) { sprites[std::size_t(slot)].tag = tag; }

    // While one lives, the board gathers the rectangles its changes mark and
    // marks them all at once when it ends: a cell's four sprites cost one mark.
    class Batch {
    public:
        explicit Batch(SpriteBoard& board) : board(board) { ++board.batches; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    private:
        SpriteBoard& board;
    };

    // The topmost shown sprite whose rectangle holds point, or -1.
    int TopmostAt(QPoint point) const;

    // Called for every move, press, double click and release the board
    // takes, with the sprite the event belongs to; false leaves the event
    // to the board's parent.
    void SetPointerHandler(PointerHandler handler) { onPointer = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Deliver(int slot, QMouseEvent* event);
    void Repaint(int slot);
    // The board is cut into squares of one cell pitch; each holds the slots,
    // in stacking order, of the sprites that reach into it, so a paint looks
    // only at the sprites near what it paints.
    static constexpr int kSquare = 42;
    QRect SquaresOf(const QRect& rect) const;
    void File(int slot, bool in);

    std::vector<BoardSprite> sprites;
    int squaresAcross = 0, squaresDown = 0;
    std::vector<std::vector<int>> squares;
    std::vector<int> nearby;  // the slots a paint looks at, reused
    PointerHandler onPointer;
    // The sprite a button went down on, which takes every event until the
    // last button is released, as a control would (-1: the bare board).
    int grabbed = -1;
    bool grabbing = false;
    int batches = 0;
    QRect gathered;  // what the open batch has marked so far
};
