#pragma once
// An automatic player that presses keys and works the mouse at random on the
// play window, through the window system as a player's input arrives: keys,
// the board (moves, clicks, double clicks, drags past its edges), the menu
// and the help panel. It never asks to quit: no Esc, and never a click on
// EXIT or its hover zone.

#include <QObject>
#include <QPoint>
#include <deque>
#include <random>
#include <string>

class visual;

class RandomPlayer : public QObject {
public:
    RandomPlayer(visual& window, std::mt19937& random);

    // The other player at the same window: while either holds the mouse in
    // the middle of an action, the other only presses keys.
    void SetPartner(const RandomPlayer& other) { partner = &other; }

    // One random action now; it returns when the window has taken it.
    // keysOnly: a key, because the mouse is in use.
    void Act(bool keysOnly = false);
    // One random action that waits in the event queue and is taken wherever
    // the event loop next runs: often inside a yield of a running tick.
    void Post();
    // A key press posted straight to the window, sometimes an auto-repeat.
    void PostKey();
    // Enter, as a player starts a game after game over.
    void Start();

    // Whether an action is under way (its events are being delivered), and
    // whether that action works the mouse.
    bool Busy() const { return depth > 0; }
    bool MouseBusy() const { return mouseDepth > 0; }
    // Whether this player or its partner is in the middle of a mouse action.
    bool MouseTaken() const { return MouseBusy() || (partner && partner->MouseBusy()); }
    // Window-system events sent (each press, release and move counts one) and keys posted.
    long events = 0;
    long posted = 0;
    // The last actions taken, oldest first, for a failure's message.
    std::string Recent() const;

protected:
    bool event(QEvent* event) override;

private:
    void Key(int key, Qt::KeyboardModifiers modifiers);
    void Move(QPoint at);
    void Click(QPoint at, Qt::MouseButton button);
    void DoubleClick(QPoint at);
    void Drag(QPoint from, int moves);
    QPoint OnBoard();
    QPoint Anywhere();
    void Note(std::string what);

    visual& window;
    std::mt19937& random;
    const RandomPlayer* partner = nullptr;
    int depth = 0;
    int mouseDepth = 0;
    std::deque<std::string> recent;
};
