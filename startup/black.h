#pragma once
// The backdrop: a black, borderless window over the whole screen, out of the
// task bar, showing the splash picture in its middle while the play window is
// built and for 1.5 s after. Then it stays behind the play window, disabled,
// for the rest of the run. It takes no input: no mouse or key handler, and a
// click on it neither raises it nor takes the focus.

#include <QLabel>
#include <QTimer>
#include <QWidget>

class logic;

class black : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSplashWidth = 293;
    static constexpr int kSplashHeight = 221;
    static constexpr int kSplashInterval = 1500;  // ms

    // Hidden, black, caption "Form1"; the splash hidden; Timer1 disabled at 1500 ms.
    explicit black(QWidget* parent = nullptr);

    // Puts the splash in the middle of the backdrop (the lower pixel of an
    // odd difference: the half is dropped) and shows it.
    void ShowSplash();
    // The write-only property black.logic: the game object splashDone hands over to.
    void SetLogic(logic& game);
    // Stops Timer1, disables the backdrop, then calls logic.splashDone.
    void splashDone();

    QTimer Timer1;  // fires once: its event is the only handler of the backdrop
    QLabel splash;

private:
    logic* pLogic = nullptr;
};
