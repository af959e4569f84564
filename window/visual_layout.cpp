// The play window's settings, its controls with their places, looks and
// stacking, the load handler, and the controls the game sets or reads.
#include <cmath>

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QLabel>
#include <QPalette>

#include "control_events.h"
#include "key_preview.h"
#include "menu_items.h"
#include "pointers.h"
#include "quit_question.h"
#include "logic.h"
#include "sprite.h"
#include "sprite_board.h"
#include "visual.h"

#include "task_bar.h"

namespace {

const QColor kLightGreen(192, 255, 192);
const QColor kNavy(0, 0, 128);
const QColor kLightYellow(255, 255, 192);
const QColor kYellow(255, 255, 0);

QPixmap Picture(const char* name) { return QPixmap(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name))); }

QCursor Pointer(const char* name, pointers::HotSpot hotSpot) { return QCursor(Picture(name), hotSpot.x, hotSpot.y); }

// "MS Sans Serif" where it is installed; otherwise narrow sans-serifs that
// keep the captions inside their labels.
QFont MsSansSerif(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The window's own font, which the instruction lines use: small enough that
// each fits its 460-pixel label.
QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(10);
    return font;
}

void Colour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

// A picture box: its own background colour and picture, clipping what it holds.
Sprite* PictureBox(QWidget* parent, const char* name, QRect place) {
    auto* box = new Sprite(parent, QLatin1String(name), Sprite::Kind::pictureBox);
    box->setGeometry(place);
    box->show();
    return box;
}

Sprite* Image(QWidget* parent, const char* name, QRect place, bool shown) {
    auto* image = new Sprite(parent, QLatin1String(name));
    image->setGeometry(place);
    image->setVisible(shown);
    return image;
}

// An image holding one of the stored pictures, which has the size given.
Sprite* Store(QWidget* parent, const char* name, QRect place, bool shown) {
    Sprite* store = Image(parent, name, place, shown);
    store->SetPicture(Picture(name));
    return store;
}

Sprite* TileStore(QWidget* parent, const char* name, QPoint place) {
    Sprite* store = PictureBox(parent, name, QRect(place, QSize(41, 33)));
    store->SetPicture(Picture(name));
    store->hide();
    return store;
}

// A menu item's lit picture, over the patch of the background it was drawn for.
Sprite* LitMenuItem(QWidget* parent, const char* item) {
    for (const MenuItem& each : kMenuItems) {
        if (qstrcmp(each.name, item) != 0) continue;
        const QByteArray name = QByteArray(item) + '0';
        return Store(parent, name.constData(), each.lit, false);
    }
    qFatal("no menu item %s", item);
}

QLabel* Caption(QWidget* parent, const char* name, QRect place) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(MsSansSerif(18));
    Colour(label, QPalette::WindowText, kLightYellow);
    return label;  // no background of its own: the window's picture shows through
}

}  // namespace

visual::visual(QSize screenPixels, Services& services, Twips twips)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), Timer1(this), services(services), twips(twips) {
    setObjectName(QStringLiteral("visual"));
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &visual::Tick);

    askQuit = [this] { return AskQuit(this); };

    background = Picture("background");
    setAutoFillBackground(true);
    Colour(this, QPalette::Window, kLightGreen);
    setFont(WindowFont());
    setWindowIcon(QIcon(Picture("icon")));
    setCursor(Pointer("arrow", pointers::kArrow));  // hover zones and labels show it too
    BuildWindowControls();
    new KeyPreview(*this, [this](int key) { return KeyDown(key); });
    KeepOutOfTaskBar(*this);
    Load(screenPixels);
}

visual::~visual() {
    // The controls' handlers call the window's members: none may run on what
    // the controls' own ends send while the window is taken apart.
    for (ControlEvents* handler : findChildren<ControlEvents*>()) delete handler;
}

void visual::BuildWindowControls() {
    // Created from the bottom of the stack up: a later sibling lies above an earlier one.
    score = Caption(this, "score", QRect(504, 104, 107, 41));
    level = Caption(this, "level", QRect(504, 200, 107, 41));
    hiscore = Caption(this, "hiscore", QRect(505, 393, 107, 41));

    // Each highlight lies above its hover zone.
    start = Image(this, "start", QRect(18, 170, 109, 41), true);
    start0 = LitMenuItem(this, "start");
    exit = Image(this, "exit", QRect(19, 283, 95, 42), true);
    exit0 = LitMenuItem(this, "exit");
    options = Image(this, "options", QRect(17, 229, 131, 40), true);
    options0 = LitMenuItem(this, "options");
    help = Image(this, "help", QRect(20, 391, 93, 43), true);
    help0 = LitMenuItem(this, "help");

    // Stores: hidden, or outside the window's 640 x 480.
    for (const LevelPictureRow& row : kLevelPictures) {
        levelStores[std::size_t(row.picture)] =
            Store(this, row.name, QRect(row.storeLeft, row.storeTop, 297, 424), row.storeShown);
    }
    quelmh = Store(this, "quelmh", QRect(676, 30, 2, 4), false);
    quelmv = Store(this, "quelmv", QRect(681, 75, 4, 2), false);
    const std::array<QPoint, 12> patternPlaces{QPoint(), QPoint(824, 8), QPoint(824, 64), QPoint(816, 120),
                                               QPoint(824, 176), QPoint(808, 240), QPoint(816, 288),
                                               QPoint(816, 336), QPoint(816, 384), QPoint(792, 440),
                                               QPoint(832, 488), QPoint(792, 520)};
    for (int n = 1; n <= 11; ++n) {
        const QByteArray name = "p" + QByteArray::number(n);
        p[n] = Store(this, name.constData(), QRect(patternPlaces[n], QSize(40, 40)), n != 1);
    }
    H = TileStore(this, "H", QPoint(662, 247));
    H0 = TileStore(this, "H0", QPoint(720, 256));
    h0v = TileStore(this, "h0v", QPoint(728, 296));
    h0v0 = TileStore(this, "h0v0", QPoint(704, 352));
    hv = TileStore(this, "hv", QPoint(680, 408));
    hv0 = TileStore(this, "hv0", QPoint(640, 472));
    V = TileStore(this, "V", QPoint(704, 488));
    v0 = TileStore(this, "v0", QPoint(656, 312));
    emp = TileStore(this, "emp", QPoint(728, 416));

    for (Sprite* highlight : {start0, options0, exit0, help0}) highlight->setCursor(Pointer("hand", pointers::kHand));
    WatchMenu();
    BuildBoard();
    BuildHelpPanel();
}

void visual::BuildBoard() {
    center = new SpriteBoard(this, QStringLiteral("center"));
    center->setGeometry(QRect(165, 26, 297, 424));
    center->setEnabled(false);
    center->setMouseTracking(true);
    center->setCursor(Pointer("downarrow", pointers::kDownArrow));  // and every sprite on it
    center->SetPointerHandler([this](int sprite, QMouseEvent* event) { return BoardEvent(sprite, event); });

    // The board paints its sprites bottom first: the templates, then the cells' sprites that Init adds.
    box1[1] = center->Add(QStringLiteral("box1(1)"), QRect(1, 0, 81, 65), true);
    boxtemp1 = center->Add(QStringLiteral("boxtemp1"), QRect(17, 87, 41, 41));
    quelm[0] = center->Add(QStringLiteral("quelm(0)"), QRect(295, 18, 4, 2));
    center->SetPicture(quelm[0], quelmv->pixmap());

    gameOver = PictureBox(center, "gameOver", QRect(48, 110, 200, 200));
    // It takes its picture's size, which is its own.
    gameOver->SetPicture(Picture("gameover"));
    gameOver->hide();
}

void visual::BuildHelpPanel() {
    message = PictureBox(this, "message", QRect(156, 16, 463, 440));
    message->setAutoFillBackground(true);
    Colour(message, QPalette::Window, kNavy);
    message->hide();
    WatchHelpPanel(message);

    struct Line {
        QLabel** label;
        const char* name;
        QRect place;
        const char* text;
        bool heading;
    };
    // Bottom of the stack first. The two middle lines end with a blank.
    const Line lines[] = {
        {&Label1, "Label1", QRect(5, 4, 446, 18), "PEXARA ver 1.2", true},
        {&Label4, "Label4", QRect(5, 69, 131, 18), "INSTRUCTIONS", true},
        {&Label5, "Label5", QRect(5, 89, 460, 18),
         "You have to destroy the blocks before the zone is full. You control them with the cursor", false},
        {&Label6, "Label6", QRect(5, 109, 460, 18),
         "keys or the mouse. Each block have a random number of pipes. If the pipes of three blocks are ", false},
        {&Label7, "Label7", QRect(5, 128, 460, 18),
         "connected in a straight line, they are destroyed by a quelm beam. Empty blocks disappear. ", false},
    };
    for (const Line& line : lines) {
        auto* label = new QLabel(QString::fromLatin1(line.text), message);
        label->setObjectName(QLatin1String(line.name));
        label->setGeometry(line.place);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAutoFillBackground(true);
        Colour(label, QPalette::Window, kNavy);
        Colour(label, QPalette::WindowText, line.heading ? kYellow : kLightYellow);
        if (line.heading) label->setFont(MsSansSerif(9.75));
        WatchHelpPanel(label);
        *line.label = label;
    }
}

void visual::Load(QSize screenPixels) {
    const double screenHeight = double(screenPixels.height()) * twips.y;
    const double screenWidth = double(screenPixels.width()) * twips.x;
    setFixedSize(640, 480);
    const double top = (screenHeight - 480.0 * twips.y) / 2;
    const double left = (screenWidth - 640.0 * twips.x) / 2;
    // Half a pixel goes up and to the left.
    move(static_cast<int>(std::floor(left / twips.x)), static_cast<int>(std::floor(top / twips.y)));
    SetCenterPicture(LevelPicture::geysir0);
    center->show();
}

void visual::PlaceTwips(int sprite, std::int16_t leftTwips, std::int16_t topTwips) const {
    center->Move(sprite, QPoint(leftTwips / twips.x, topTwips / twips.y));
}

void visual::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
}

void visual::SetLogic(::logic& game) { pLogic = &game; }

void visual::MessageOff() {
    message->hide();
    PlayCue("off.wav", false);
}

void visual::SetTimer1Enabled(bool enabled) {
    // Enabling a running timer leaves its interval running, as turning it off and on does not.
    if (!enabled) {
        Timer1.stop();
    } else if (!Timer1.isActive()) {
        Timer1.start();
    }
}

void visual::SetTimer1Interval(std::int32_t milliseconds) { Timer1.setInterval(milliseconds); }
std::int32_t visual::Timer1Interval() const { return Timer1.interval(); }

void visual::SetScoreCaption(const std::string& text) { score->setText(QString::fromStdString(text)); }
void visual::SetLevelCaption(const std::string& text) { level->setText(QString::fromStdString(text)); }
void visual::SetHiscoreCaption(const std::string& text) { hiscore->setText(QString::fromStdString(text)); }

void visual::SetCenterPicture(LevelPicture picture) {
    center->SetPicture(levelStores[std::size_t(picture)]->pixmap());
}

void visual::SetCenterEnabled(bool enabled) { center->setEnabled(enabled); }
void visual::SetGameOverVisible(bool visible) { gameOver->setVisible(visible); }
bool visual::MessageVisible() const { return !message->isHidden(); }

void visual::Show() {
    show();
    raise();
    activateWindow();
}

QWidget* visual::Control(const QString& name) const { return findChild<QWidget*>(name); }

namespace {
const BoardSprite* Element(const SpriteBoard& board, const std::array<int, 313>& spriteOf, int index) {
    if (index < 0 || index >= int(spriteOf.size()) || spriteOf[std::size_t(index)] < 0) return nullptr;
    return &board.At(spriteOf[std::size_t(index)]);
}
}  // namespace

const BoardSprite* visual::Box1(int index) const { return Element(*center, box1, index); }
const BoardSprite* visual::Quelm(int index) const { return Element(*center, quelm, index); }
const BoardSprite* visual::Boxtemp1() const { return &center->At(boxtemp1); }
