/*
 * Turns random draws into key and mouse events for the play window. Act draws a weighted kind of
 * action and passes it to a sender such as Click or Drag, which notes it, counts its events and
 * sends them through QTest. Delivering an event can run game code that yields and lets another
 * action start, so depth and mouseDepth stay raised until the action is over. Post defers an
 * action: it queues an event to this object, and event() calls Act when the loop delivers it.
 */
#include "random_player.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <utility>

#include "visual.h"

namespace {

// Marks the events that Post queues, so that event() can tell them from QObject's own.
const QEvent::Type kLater = static_cast<QEvent::Type>(QEvent::User + 7);
// Window places.
const QRect kBoard(165, 26, 297, 424);
const QRect kExitZone(19, 283, 95, 42);  // EXIT's hover zone, its highlight inside it
// A zone point lights a menu item and the matching lit point is where it is then clicked.
// kExitHover lies inside kExitZone and is only ever moved to.
const QPoint kStartZone(70, 175), kStartLit(70, 190), kOptionsZone(80, 250), kOptionsLit(80, 248);
const QPoint kHelpZone(60, 395), kHelpLit(60, 412), kExitHover(100, 322);
// On the help panel, beside the board and on its title; the window's score column and the board when it is closed.
const QPoint kPanel(540, 420), kPanelTitle(216, 28);

// Both ends are included.
int Pick(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Keys and how often each comes, out of the sum.
struct Weighted {
    int key;
    int weight;
};
const Weighted kKeys[] = {
    {Qt::Key_Left, 400}, {Qt::Key_Right, 400}, {Qt::Key_Up, 320}, {Qt::Key_Down, 440},
    {Qt::Key_Return, 1}, {Qt::Key_Enter, 1}, {Qt::Key_Space, 20}, {Qt::Key_A, 10}, {Qt::Key_Shift, 10},
};

int RandomKey(std::mt19937& random) {
    int total = 0;
    for (const Weighted& k : kKeys) total += k.weight;
    // Starting at 1 gives each key exactly as many values as its weight. With at = 810, Left
    // leaves 410, Right leaves 10 and Up goes below 0, so Up is chosen.
    int at = Pick(random, 1, total);
    for (const Weighted& k : kKeys) {
        if ((at -= k.weight) <= 0) return k.key;
    }
    return Qt::Key_Left;
}

Qt::KeyboardModifiers RandomModifiers(std::mt19937& random) {
    switch (Pick(random, 0, 19)) {
    case 0: return Qt::ShiftModifier;
    case 1: return Qt::ControlModifier;
    case 2: return Qt::ShiftModifier | Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

const char* KeyName(int key) {
    switch (key) {
    case Qt::Key_Left: return "Left";
    case Qt::Key_Right: return "Right";
    case Qt::Key_Up: return "Up";
    case Qt::Key_Down: return "Down";
    case Qt::Key_Return: return "Enter";
    case Qt::Key_Enter: return "keypad Enter";
    case Qt::Key_Space: return "Space";
    case Qt::Key_A: return "A";
    // Covers Shift, the one key of kKeys not named above; a key added there needs a case here, or
    // the notes will call it Shift.
    default: return "Shift";
    }
}

std::string PointText(QPoint at) { return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")"; }

}  // namespace

RandomPlayer::RandomPlayer(visual& window, std::mt19937& random) : window(window), random(random) {}

void RandomPlayer::Note(std::string what) {
    recent.push_back(std::move(what));
    if (recent.size() > 24) recent.pop_front();
}

std::string RandomPlayer::Recent() const {
    std::string text;
    for (const std::string& what : recent) text += "  " + what + "\n";
    return text;
}

QPoint RandomPlayer::OnBoard() {
    return kBoard.topLeft() + QPoint(Pick(random, 0, kBoard.width() - 1), Pick(random, 0, kBoard.height() - 1));
}

QPoint RandomPlayer::Anywhere() {
    // Draws again until the point is clear of EXIT's zone, widened by 2 pixels on each side.
    for (;;) {
        const QPoint at(Pick(random, 0, 639), Pick(random, 0, 479));
        if (!kExitZone.adjusted(-2, -2, 2, 2).contains(at)) return at;
    }
}

void RandomPlayer::Key(int key, Qt::KeyboardModifiers modifiers) {
    Note(std::string("key ") + KeyName(key) + (modifiers ? " with a modifier" : ""));
    int held = 0;
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) held += (modifiers & m) != 0;
    // The key's press and release, plus a press and release for each modifier held: Shift with Alt
    // makes 6.
    events += 2 + 2 * held;
    QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);
}

void RandomPlayer::Move(QPoint at) {
    Note("move to " + PointText(at));
    ++events;
    QTest::mouseMove(window.windowHandle(), at);
}

void RandomPlayer::Click(QPoint at, Qt::MouseButton button) {
    Note(std::string(button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle") +
         " click at " + PointText(at));
    events += 2;
    QTest::mouseClick(window.windowHandle(), button, {}, at);
}

void RandomPlayer::DoubleClick(QPoint at) {
    Note("double click at " + PointText(at));
    // Two presses and two releases.
    events += 4;
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

void RandomPlayer::Drag(QPoint from, int moves) {
    const Qt::MouseButton button = Pick(random, 0, 3) ? Qt::LeftButton : Qt::RightButton;
    Note("drag from " + PointText(from) + " with " + std::to_string(moves) + " moves");
    ++events;
    QTest::mousePress(window.windowHandle(), button, {}, from);
    for (int i = 0; i < moves; ++i) {
        // Past the board's edges too: a held button keeps the moves on the board.
        const QPoint to(Pick(random, kBoard.left() - 60, kBoard.right() + 60), Pick(random, 0, 479));
        // Moves reach left to x = 105 and the zone ends at x = 113, so a few land in it and are
        // dropped; a drag can make fewer moves than its note says.
        if (kExitZone.contains(to)) continue;
        ++events;
        QTest::mouseMove(window.windowHandle(), to);
    }
    ++events;
    // Released where it was pressed, not at the last move, so the button never comes up over a
    // menu item.
    QTest::mouseRelease(window.windowHandle(), button, {}, from);
}

void RandomPlayer::Act(bool keysOnly) {
    ++depth;
    // What a player does, and how often, out of 4000.
    enum Kind { key, boardMove, drop, turn, doubleClick, middle, drag, light, start, help, options, panel, anywhere };
    static const std::pair<Kind, int> kinds[] = {
        {key, 1800}, {boardMove, 400}, {drop, 880}, {turn, 240}, {doubleClick, 100}, {middle, 20}, {drag, 80},
        {light, 160}, {start, 1}, {help, 24}, {options, 56}, {panel, 88}, {anywhere, 151},
    };
    // The weights above must add up to 4000, or high rolls would fall back to key. A roll of 2500
    // leaves 700 after key and 300 after boardMove, then drop takes it.
    int roll = Pick(random, 1, 4000);
    Kind kind = key;
    for (const auto& [k, weight] : kinds) {
        if ((roll -= weight) <= 0) {
            kind = k;
            break;
        }
    }
    if (keysOnly) kind = key;
    // Comes after keysOnly is applied, so a forced key does not mark the mouse as taken. These are
    // counters rather than flags because a queued action can be delivered inside a running one.
    if (kind != key) ++mouseDepth;
    switch (kind) {
    case key: Key(RandomKey(random), RandomModifiers(random)); break;
    case boardMove: Move(OnBoard()); break;
    case drop: Click(OnBoard(), Qt::RightButton); break;  // the drop on the bare board, a step on a box
    case turn: Click(OnBoard(), Qt::LeftButton); break;
    case doubleClick: DoubleClick(OnBoard()); break;
    case middle: Click(OnBoard(), Qt::MiddleButton); break;
    case drag: Drag(OnBoard(), Pick(random, 1, 5)); break;
    case light: {
        // Light a menu item; EXIT too, which only lights up.
        const QPoint zones[] = {kStartZone, kOptionsZone, kHelpZone, kExitHover};
        Move(zones[Pick(random, 0, 3)]);
        break;
    }
    case start:
        Move(kStartZone);  // START, lit then clicked
        Click(kStartLit, Qt::LeftButton);
        break;
    case help:
        Move(kHelpZone);  // HELP: the panel opens, or closes when open
        Click(kHelpLit, Qt::LeftButton);
        break;
    case options:
        Move(kOptionsZone);
        Click(kOptionsLit, Qt::LeftButton);
        break;
    case panel: Click(Pick(random, 0, 1) ? kPanel : kPanelTitle, Qt::LeftButton); break;  // or what lies there when it is closed
    case anywhere: Click(Anywhere(), Pick(random, 0, 1) ? Qt::LeftButton : Qt::RightButton); break;
    }
    if (kind != key) --mouseDepth;
    --depth;
}

void RandomPlayer::Start() {
    // Start goes around Act, so it has to raise depth itself for Busy to hold while Enter is
    // delivered.
    ++depth;
    Key(Qt::Key_Return, Qt::NoModifier);
    --depth;
}

// The event queue takes ownership of the event and deletes it after delivery.
void RandomPlayer::Post() { QCoreApplication::postEvent(this, new QEvent(kLater)); }

void RandomPlayer::PostKey() {
    const int key = RandomKey(random);
    const bool repeat = Pick(random, 0, 3) == 0;
    Note(std::string("posted key ") + KeyName(key) + (repeat ? " (repeat)" : ""));
    ++posted;
    // Goes straight to the window's queue with no release to follow, and is counted in posted, not
    // in events.
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat));
}

bool RandomPlayer::event(QEvent* event) {
    if (event->type() != kLater) return QObject::event(event);
    // The mouse is checked on delivery, not when the action was posted, because either player may
    // have started a mouse action in between.
    Act(MouseTaken());
    return true;
}
