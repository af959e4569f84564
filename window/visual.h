#pragma once
// The play window: one frameless 640 x 480 window kept out of the task bar.
// It draws everything the game object reports through the play-window
// contract, relays its tick timer to the game, turns keys and the mouse into
// the game's commands, and runs the menu and the help panel.

#include <QMessageBox>
#include <QPixmap>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "play_window.h"
#include "services.h"
#include "twips.h"

class QLabel;
class QMouseEvent;
class Sprite;
class SpriteBoard;
struct BoardSprite;

class visual : public QWidget, public PlayWindow {
    Q_OBJECT
public:
    // Builds every control and runs the load handler: 640 x 480 pixels,
    // centred on a screen of screenPixels, the first level picture on the
    // board, the board shown and disabled. The window stays hidden. It plays
    // its own cues and yields on services, and places itself and its sprites by twips.
    visual(QSize screenPixels, Services& services, Twips twips);
    ~visual() override;

    // PlayWindow: the drawing members, each keeping the promise stated in
    // play_window.h (which of them yield, and how often).
    void ClearBoxes() override;
    void ClearBugQuelms() override;
    void Init() override;
    void MessageOff() override;
    void MoveTemp(std::int16_t iY, std::int16_t iX) override;
    void Remove(std::int16_t iY, std::int16_t iX) override;
    void SaveTemp(std::int16_t iY, std::int16_t iX) override;
    void PaintTemp(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown,
                   std::int16_t iLeft, std::int16_t iRight) override;
    void PaintChange(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown,
                     std::int16_t iLeft, std::int16_t iRight) override;
    void RemoveTemp() override;
    void PaintQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) override;
    void ClearQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) override;
    void SetLogic(logic& game) override;

    // PlayWindow: the controls the game sets or reads.
    void SetTimer1Enabled(bool enabled) override;
    void SetTimer1Interval(std::int32_t milliseconds) override;
    std::int32_t Timer1Interval() const override;
    void SetScoreCaption(const std::string& text) override;
    void SetLevelCaption(const std::string& text) override;
    void SetHiscoreCaption(const std::string& text) override;
    void SetCenterPicture(LevelPicture picture) override;
    void SetCenterEnabled(bool enabled) override;
    void SetGameOverVisible(bool visible) override;
    bool MessageVisible() const override;
    void Show() override;

    // The tick timer: while enabled, each timeout runs one tick of the game,
    // unless a tick is already under way (its yields let timeouts in).
    QTimer Timer1;
    // The quit question that Esc asks, answered Yes or No. By default a modal
    // message box; a test may answer in its place.
    std::function<QMessageBox::StandardButton()> askQuit;

    // A control by its name ("center", "score", "start0", ...), or null.
    QWidget* Control(const QString& name) const;
    // Elements of the sprite arrays: box quarters 33 to 312 (1 is the
    // template), beam segments 33 to 312 (0 is the template); null for others.
    const BoardSprite* Box1(int index) const;
    const BoardSprite* Quelm(int index) const;
    const BoardSprite* Boxtemp1() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Layout and set-up.
    void BuildWindowControls();
    void BuildHelpPanel();
    void BuildBoard();
    void Load(QSize screenPixels);
    // The hidden store of the quarter tile called name ("emp", "H", ...).
    const Sprite* Tile(const char* name) const;
    // Sets a board sprite's place given in twips.
    void PlaceTwips(int sprite, std::int16_t leftTwips, std::int16_t topTwips) const;

    // Input: keys, the board's pointer, the tick relay.
    bool KeyDown(int key);
    bool BoardEvent(int sprite, QMouseEvent* event);
    void Tick();
    ::logic* Game() const { return pLogic; }

    // Menu and help panel.
    // Each control's own handlers, installed on it alone.
    void WatchMenu();
    void WatchHelpPanel(QWidget* part);
    // A hover zone's events: a move lights own and puts out the others.
    bool ZoneEvent(Sprite* own, std::array<Sprite*, 3> others, QEvent* event);
    bool ExitZoneEvent(QEvent* event);
    // A lit START or EXIT: a click puts the help panel out and runs command.
    bool CommandItemEvent(Sprite* item, QEvent* event, const std::function<void()>& command);
    // The button events a menu item or the help panel takes, so that none reaches the window.
    static bool TakesButton(QEvent* event);
    void Hover(Sprite* own, std::array<Sprite*, 3> others);
    void HelpToggle();
    bool IsClick(QObject* watched, QEvent* event);
    static bool LostDoubleClick(QEvent* event);
    static bool IsPress(QEvent* event);

    // The window's own cues and yields, on the services it was given.
    void PlayCue(const std::string& file, bool loop) { services.PlayCue(file, loop); }
    void Yield() { services.Yield(); }

    ::logic* pLogic = nullptr;
    Services& services;
    const Twips twips;
    QPixmap background;

    // The window's controls, owned by Qt's parent-child tree.
    Sprite* message = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    SpriteBoard* center = nullptr;
    Sprite* gameOver = nullptr;
    // The board's sprites by their slots in the board's array (-1: none).
    int boxtemp1 = -1;
    std::array<int, 313> box1 = Unset();
    std::array<int, 313> quelm = Unset();
    static std::array<int, 313> Unset() {
        std::array<int, 313> none{};
        none.fill(-1);
        return none;
    }
    // Quarter tiles, each in a hidden picture box of its name.
    Sprite* emp = nullptr;
    Sprite* v0 = nullptr;
    Sprite* V = nullptr;
    Sprite* hv0 = nullptr;
    Sprite* hv = nullptr;
    Sprite* h0v0 = nullptr;
    Sprite* h0v = nullptr;
    Sprite* H0 = nullptr;
    Sprite* H = nullptr;
    std::array<Sprite*, 12> p{};  // the pattern pictures p1 to p11
    Sprite* quelmv = nullptr;
    Sprite* quelmh = nullptr;
    std::array<Sprite*, kLevelPictures.size()> levelStores{};  // by LevelPicture
    Sprite* help0 = nullptr;
    Sprite* help = nullptr;
    Sprite* options0 = nullptr;
    Sprite* options = nullptr;
    Sprite* exit0 = nullptr;
    Sprite* exit = nullptr;
    Sprite* start0 = nullptr;
    Sprite* start = nullptr;
    QLabel* hiscore = nullptr;
    QLabel* level = nullptr;
    QLabel* score = nullptr;

    QObject* pressed = nullptr;          // the control a left button went down on, for its click
    std::uint32_t iFallingBoxHides = 0;  // RemoveTemp calls so far, for PaintTemp's yield
};
