// The play window as loaded: its settings, every control's place, size,
// stacking and state, the captions' fonts, the load handler and MessageOff.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>

#include "qt_print.h"
#include "game_services.h"
#include "sprite_board.h"
#include "visual.h"
#include "window_fixture.h"

namespace {

// Checks the play window as its constructor leaves it, before Init or a game touches it. The table
// kRows, built of these rows, drives two tests: one compares parent, rectangle and shown flag, the
// other the stacking, so the order of the rows counts as much as their contents. Some entries are
// sprites that the board paints itself and not widgets, which is why both tests look into
// SpriteBoard too. The other tests read cursors, fonts, colours and pictures, call the window's
// setters directly, and try MessageOff on the WindowTest fixture, which keeps a journal.
struct Row {
    const char* name;
    const char* parent;
    QRect place;
    bool shown;
};

// Each parent's controls, topmost first.
const Row kRows[] = {
    {"message", "visual", {156, 16, 463, 440}, false},
    {"center", "visual", {165, 26, 297, 424}, true},
    {"emp", "visual", {728, 416, 41, 33}, false},
    {"v0", "visual", {656, 312, 41, 33}, false},
    {"V", "visual", {704, 488, 41, 33}, false},
    {"hv0", "visual", {640, 472, 41, 33}, false},
    {"hv", "visual", {680, 408, 41, 33}, false},
    {"h0v0", "visual", {704, 352, 41, 33}, false},
    {"h0v", "visual", {728, 296, 41, 33}, false},
    {"H0", "visual", {720, 256, 41, 33}, false},
    {"H", "visual", {662, 247, 41, 33}, false},
    {"p11", "visual", {792, 520, 40, 40}, true},
    {"p10", "visual", {832, 488, 40, 40}, true},
    {"p9", "visual", {792, 440, 40, 40}, true},
    {"p8", "visual", {816, 384, 40, 40}, true},
    {"p7", "visual", {816, 336, 40, 40}, true},
    {"p6", "visual", {816, 288, 40, 40}, true},
    {"p5", "visual", {808, 240, 40, 40}, true},
    {"p4", "visual", {824, 176, 40, 40}, true},
    {"p3", "visual", {816, 120, 40, 40}, true},
    {"p2", "visual", {824, 64, 40, 40}, true},
    {"p1", "visual", {824, 8, 40, 40}, false},
    {"quelmv", "visual", {681, 75, 4, 2}, false},
    {"quelmh", "visual", {676, 30, 2, 4}, false},
    {"waterf", "visual", {146, 488, 297, 424}, true},
    {"sheep", "visual", {463, 485, 297, 424}, true},
    {"eldfell", "visual", {43, 499, 297, 424}, true},
    {"geysir1", "visual", {445, 487, 297, 424}, false},
    {"geysir0", "visual", {90, 488, 297, 424}, false},
    {"help0", "visual", {23, 393, 84, 38}, false},
    {"help", "visual", {20, 391, 93, 43}, true},
    {"options0", "visual", {21, 231, 122, 36}, false},
    {"options", "visual", {17, 229, 131, 40}, true},
    {"exit0", "visual", {21, 286, 88, 36}, false},
    {"exit", "visual", {19, 283, 95, 42}, true},
    {"start0", "visual", {20, 171, 103, 40}, false},
    {"start", "visual", {18, 170, 109, 41}, true},
    {"hiscore", "visual", {505, 393, 107, 41}, true},
    {"level", "visual", {504, 200, 107, 41}, true},
    {"score", "visual", {504, 104, 107, 41}, true},
    {"Label7", "message", {5, 128, 460, 18}, true},
    {"Label6", "message", {5, 109, 460, 18}, true},
    {"Label5", "message", {5, 89, 460, 18}, true},
    {"Label4", "message", {5, 69, 131, 18}, true},
    {"Label1", "message", {5, 4, 446, 18}, true},
    {"gameOver", "center", {48, 110, 200, 200}, false},
    {"quelm(0)", "center", {295, 18, 4, 2}, false},
    {"boxtemp1", "center", {17, 87, 41, 41}, false},
    {"box1(1)", "center", {1, 0, 81, 65}, false},
};

// Builds a window without calling Init, attaching a game or showing it. services has to be
// declared before window, since members are constructed in order and the window's constructor is
// given services; destruction runs the other way round.
struct Loaded : ::testing::Test {
    GameServices services{QString()};
    visual window{QSize(1024, 768), services, Twips{}};
    QWidget* Control(const char* name) const { return window.Control(QLatin1String(name)); }
    // The cast is unchecked and relies on the control named center being a SpriteBoard.
    const SpriteBoard& Board() const { return *static_cast<SpriteBoard*>(Control("center")); }
};

TEST_F(Loaded, EveryControlHasItsPlaceSizeAndState) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // Painted sprites are looked up first because they are not widgets; a name the board does
        // not know goes on to the widget checks below.
        if (const BoardSprite* sprite = Board().Find(QLatin1String(row.name))) {
            // A sprite the board paints lies on the board.
            EXPECT_EQ(QLatin1String(row.parent), QLatin1String("center"));
            EXPECT_EQ(sprite->geometry(), row.place);
            EXPECT_EQ(!sprite->isHidden(), row.shown);
            continue;
        }
        QWidget* control = Control(row.name);
        // Stops the test here, as the lines below dereference control.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(control->geometry(), row.place);
        // isHidden tells whether the control itself was hidden; isVisible would be false for all
        // of them while the window is not on screen.
        EXPECT_EQ(!control->isHidden(), row.shown);
    }
    // Only the board starts disabled; the panel, like everything else, is enabled.
    EXPECT_FALSE(Control("center")->isEnabled());
    EXPECT_TRUE(Control("message")->isEnabled());
    EXPECT_FALSE(window.Timer1.isActive());
}

TEST_F(Loaded, ControlsStackAsListedTopmostFirst) {
    for (const char* parent : {"visual", "message", "center"}) {
        SCOPED_TRACE(parent);
        // Inserting at the front turns the table's order into bottom-first: for center, the rows
        // gameOver, quelm(0), boxtemp1, box1(1) become box1(1), boxtemp1, quelm(0), gameOver.
        std::vector<std::string> listed;
        for (const Row& row : kRows)
            if (QLatin1String(row.parent) == QLatin1String(parent)) listed.insert(listed.begin(), row.name);
        // The parent named visual is the window itself, so it is taken directly and not looked up
        // among its own controls.
        const QObject* holder = QLatin1String(parent) == QLatin1String("visual") ? &window : Control(parent);
        std::vector<std::string> stacked;  // bottom-most first, as Qt keeps children
        // The board's own sprites lie beneath its child controls.
        if (holder == &Board())
            for (int slot = 0; slot < Board().Count(); ++slot) stacked.push_back(Board().At(slot).name.toStdString());
        // children() can also hold objects that are not widgets, and these have no place in the
        // stacking.
        for (const QObject* child : holder->children())
            if (child->isWidgetType()) stacked.push_back(child->objectName().toStdString());
        EXPECT_EQ(stacked, listed);
    }
}

TEST_F(Loaded, WindowIsFramelessOutOfTheTaskBarAndHidden) {
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    // The mask leaves just the window type. Qt::Tool shares bits with Qt::Window and Qt::Dialog,
    // so the type is compared for equality and not tested with a single &.
    EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // no task-bar button
    EXPECT_EQ(window.size(), QSize(640, 480));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(192, 255, 192));
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_TRUE(window.isHidden());
}

TEST_F(Loaded, PointersOfTheWindowTheBoardAndTheHighlights) {
    EXPECT_EQ(window.cursor().hotSpot(), QPoint(6, 7));
    EXPECT_FALSE(window.cursor().pixmap().isNull());
    EXPECT_EQ(Control("center")->cursor().hotSpot(), QPoint(15, 7));
    for (const char* highlight : {"start0", "options0", "exit0", "help0"}) {
        EXPECT_EQ(Control(highlight)->cursor().hotSpot(), QPoint(6, 0)) << highlight;
    }
    // The rest take their parent's: the arrow, or the down arrow on the board.
    for (const char* inherits : {"start", "options", "exit", "help", "score", "level", "hiscore"}) {
        // cursor() would report the parent's pointer here, so the test asks whether the widget had
        // one set of its own.
        EXPECT_FALSE(Control(inherits)->testAttribute(Qt::WA_SetCursor)) << inherits;
    }
    // The falling box is painted by the board, so the pointer over it is the board's.
    const BoardSprite* falling = Board().Find(QStringLiteral("boxtemp1"));
    ASSERT_NE(falling, nullptr);
    // childAt finds child widgets, not painted sprites. The box's centre is (37, 107), to the left
    // of the hidden gameOver, which starts at x 48.
    EXPECT_EQ(Board().childAt(falling->geometry().center()), nullptr);
}

TEST(Load, CentresTheWindowOnTheScreen) {
    GameServices services{QString()};
    const struct {
        QSize screen;
        QPoint corner;
    } cases[] = {
        {{1024, 768}, {192, 144}},
        {{640, 480}, {0, 0}},
        {{600, 400}, {-20, -40}},  // larger than the screen: it overhangs every edge alike
        {{1920, 1080}, {640, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << " x " << c.screen.height());
        // The constructor does the placing, so each screen size needs a new window. A coordinate
        // is half the difference of the sizes: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144,
        // while a 600 x 400 screen gives -20 and -40.
        visual window(c.screen, services, Twips{});
        EXPECT_EQ(window.pos(), c.corner);
    }
}

TEST_F(Loaded, BoardShowsTheFirstLevelPicture) {
    const auto* center = static_cast<Sprite*>(Control("center"));
    const auto* geysir0 = static_cast<Sprite*>(Control("geysir0"));
    // Two empty pictures would compare equal, so the stored one must first be known to hold
    // something.
    ASSERT_FALSE(geysir0->pixmap().isNull());
    EXPECT_EQ(center->pixmap().toImage(), geysir0->pixmap().toImage());
}

TEST_F(Loaded, HelpPanelTextsAndColours) {
    const struct {
        const char* name;
        const char* text;
        QColor colour;
    } labels[] = {
        {"Label1", "PEXARA ver 1.2", {255, 255, 0}},
        {"Label4", "INSTRUCTIONS", {255, 255, 0}},
        {"Label5", "You have to destroy the blocks before the zone is full. You control them with the cursor",
         {255, 255, 192}},
        {"Label6", "keys or the mouse. Each block have a random number of pipes. If the pipes of three blocks are ",
         {255, 255, 192}},
        {"Label7", "connected in a straight line, they are destroyed by a quelm beam. Empty blocks disappear. ",
         {255, 255, 192}},
    };
    EXPECT_EQ(Control("message")->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(Control("message")->autoFillBackground());
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        const auto* label = static_cast<QLabel*>(Control(l.name));
        EXPECT_EQ(label->text(), QLatin1String(l.text));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 128));
        // Without the fill, the palette's Window colour would not be painted behind the text.
        EXPECT_TRUE(label->autoFillBackground());
        // alignment() also carries a vertical flag, so the left flag is tested on its own.
        EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
        // Every line fits its label, the title also with the text Init gives it.
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
        EXPECT_LE(metrics.height(), label->height());
        if (QLatin1String(l.name) == QLatin1String("Label1")) {
            EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("PEXARA ver 1.2 for Windows 95")), label->width());
        }
    }
    for (const char* heading : {"Label1", "Label4"}) {
        const QFont font = Control(heading)->font();
        EXPECT_TRUE(font.bold());
        // The size is fractional; pointSize() would round it to a whole number.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
        // families() holds the family asked for, installed or not, and value(0) gives an empty
        // string when the list is empty.
        EXPECT_EQ(font.families().value(0), QStringLiteral("MS Sans Serif"));
    }
}

TEST_F(Loaded, ScoreColumnCaptionsFitTheirLabels) {
    for (const char* name : {"score", "level", "hiscore"}) {
        SCOPED_TRACE(name);
        const auto* label = static_cast<QLabel*>(Control(name));
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_EQ(label->font().families().value(0), QStringLiteral("MS Sans Serif"));
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 18);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 192));
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        EXPECT_FALSE(label->autoFillBackground());  // the background picture shows through
        // The widest captions: the high score's most, and a score of seven digits.
        const QFontMetrics metrics(label->font());
        for (const char* caption : {"32767", "8888888", "-1"}) {
            EXPECT_LE(metrics.horizontalAdvance(QLatin1String(caption)), label->width()) << caption;
        }
        EXPECT_LE(metrics.height(), label->height());
    }
}

TEST_F(Loaded, ControlsTheGameSetsShowAtOnce) {
    // The setters are called with no game attached and read back without running the event loop,
    // so a setter that put its work off would fail.
    window.SetScoreCaption("360");
    window.SetLevelCaption("2");
    window.SetHiscoreCaption("32767");
    EXPECT_EQ(static_cast<QLabel*>(Control("score"))->text(), QStringLiteral("360"));
    EXPECT_EQ(static_cast<QLabel*>(Control("level"))->text(), QStringLiteral("2"));
    EXPECT_EQ(static_cast<QLabel*>(Control("hiscore"))->text(), QStringLiteral("32767"));

    window.SetTimer1Interval(333);
    EXPECT_EQ(window.Timer1Interval(), 333);
    // Qt's default coarse timer may be off by five per cent, about 17 ms at this interval; the
    // precise one aims at the millisecond.
    EXPECT_EQ(window.Timer1.timerType(), Qt::PreciseTimer);
    window.SetTimer1Enabled(true);
    EXPECT_TRUE(window.Timer1.isActive());
    window.SetTimer1Enabled(false);
    EXPECT_FALSE(window.Timer1.isActive());

    window.SetCenterEnabled(true);
    EXPECT_TRUE(Control("center")->isEnabled());
    window.SetGameOverVisible(true);
    EXPECT_FALSE(Control("gameOver")->isHidden());

    const struct {
        LevelPicture picture;
        const char* store;
    } pictures[] = {{LevelPicture::geysir1, "geysir1"}, {LevelPicture::eldfell, "eldfell"},
                    {LevelPicture::sheep, "sheep"}, {LevelPicture::waterf, "waterf"},
                    {LevelPicture::geysir0, "geysir0"}};
    // The board already shows geysir0 after loading, so that picture comes last; this way each
    // call has to replace a different one.
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.store);
        window.SetCenterPicture(p.picture);
        EXPECT_EQ(static_cast<Sprite*>(Control("center"))->pixmap().toImage(),
                  static_cast<Sprite*>(Control(p.store))->pixmap().toImage());
    }
}

using MessageOffTest = WindowTest;

TEST_F(MessageOffTest, HidesThePanelAndPlaysOffOnEveryCallWithoutYielding) {
    YieldProbe probe;
    // The second pass hides the panel beforehand, and MessageOff must still play off.wav once.
    // TakeJournal empties the journal, so the passes do not add up.
    for (bool shownBefore : {true, false}) {
        SCOPED_TRACE(shownBefore);
        Control("message")->setVisible(shownBefore);
        // Armed after setVisible, so that the yields counted are those of MessageOff alone.
        probe.Arm();
        window.MessageOff();
        EXPECT_EQ(probe.Disarm(), 0);
        EXPECT_FALSE(window.MessageVisible());
        EXPECT_EQ(TakeJournal(), std::vector<std::string>{"off.wav"});
    }
}

}  // namespace
