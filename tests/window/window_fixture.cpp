/*
 * Joins a real window and game object for the tests, records what they ask for, and sends them
 * input. SetUp wires cues and exits into one journal, so their relative order can be checked;
 * TakeJournal hands it over and empties it. Pointer helpers turn a control's point into a window
 * point and give it to the native window, which must exist by then, so tests show the window
 * first. YieldProbe works apart from this, through an event that reposts itself.
 */
#include "window_fixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "board_text.h"
#include "sprite_board.h"

namespace {
const QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::User + 1);
}

// Pair each Arm with a Disarm: a second event in the queue would make every round count twice.
void YieldProbe::Arm() {
    runs = 0;
    armed = true;
    QCoreApplication::postEvent(this, new QEvent(kProbe));
}

int YieldProbe::Disarm() {
    armed = false;
    QCoreApplication::removePostedEvents(this, kProbe);
    return runs;
}

// The next event is posted only after the watcher returns, so a yield inside the watcher neither
// counts nor re-enters it. An event arriving after Disarm is swallowed and not renewed.
bool YieldProbe::event(QEvent* event) {
    if (event->type() != kProbe) return QObject::event(event);
    if (!armed) return true;
    ++runs;
    if (watcher) watcher();
    QCoreApplication::postEvent(this, new QEvent(kProbe));
    return true;
}

void WindowTest::SetUp() {
    // Length of the directory plus its slash: for "/tmp/x" it is 7, and "/tmp/x/off.wav" is
    // journalled as "off.wav".
    const int folder = int(directory.path().size()) + 1;
    QObject::connect(&services.cues, &CuePlayer::cueAsked, [this, folder](const QString& path, bool loop) {
        journal.push_back(path.mid(folder).toStdString() + (loop ? " loop" : ""));
    });
    startUp.onWrite = [this](std::int16_t) { journal.push_back("ExitPressed"); };
    window.SetLogic(game);
    window.Init();
}

void WindowTest::TearDown() {
    // The game is declared after the window and destroyed before it, so the timer must not run on.
    window.Timer1.stop();
}

void WindowTest::ShowWindow() {
    window.Show();
    // A failed ASSERT leaves only this helper; the calling test continues.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void WindowTest::Falling(std::int16_t iY, std::int16_t iX, std::int16_t up, std::int16_t down, std::int16_t left,
                         std::int16_t right) {
    game.StartPressed();
    // Set after the game has started, and one day long, so no tick disturbs the placed box. The
    // codes then go to both game and window, which must agree.
    window.Timer1.setInterval(24 * 3600 * 1000);
    SetFalling(game, iY, iX, up, down, left, right);
    window.PaintTemp(iY, iX, up, down, left, right);
}

namespace {
QPoint InWindow(const QWidget& window, QWidget* control, QPoint at) { return control->mapTo(&window, at); }
}  // namespace

void WindowTest::Move(QWidget* control, QPoint at) {
    QTest::mouseMove(window.windowHandle(), InWindow(window, control, at));
}
void WindowTest::Press(QWidget* control, QPoint at, Qt::MouseButton button) {
    QTest::mousePress(window.windowHandle(), button, {}, InWindow(window, control, at));
}
void WindowTest::Release(QWidget* control, QPoint at, Qt::MouseButton button) {
    QTest::mouseRelease(window.windowHandle(), button, {}, InWindow(window, control, at));
}
void WindowTest::Click(QWidget* control, QPoint at, Qt::MouseButton button) {
    QTest::mouseClick(window.windowHandle(), button, {}, InWindow(window, control, at));
}
void WindowTest::DoubleClick(QWidget* control, QPoint at, Qt::MouseButton button) {
    QTest::mouseDClick(window.windowHandle(), button, {}, InWindow(window, control, at));
}
// Sprites are painted by the board and are not widgets, so their points are sent to "center",
// offset by the sprite's position.
void WindowTest::Move(const BoardSprite* sprite, QPoint at) { Move(Control("center"), sprite->pos() + at); }
void WindowTest::Press(const BoardSprite* sprite, QPoint at, Qt::MouseButton button) {
    Press(Control("center"), sprite->pos() + at, button);
}
void WindowTest::Release(const BoardSprite* sprite, QPoint at, Qt::MouseButton button) {
    Release(Control("center"), sprite->pos() + at, button);
}
void WindowTest::DoubleClick(const BoardSprite* sprite, QPoint at, Qt::MouseButton button) {
    DoubleClick(Control("center"), sprite->pos() + at, button);
}
void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

bool WindowTest::Shown(const char* name) const {
    const QWidget* control = Control(name);
    // Tests the control's own hidden flag: it can be true before the window is shown. An unknown
    // name gives false.
    return control && !control->isHidden();
}

std::vector<std::string> WindowTest::TakeJournal() { return std::exchange(journal, {}); }
