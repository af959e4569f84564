// The program's bring-up as build/pexara runs it, with the play window
// subclassed here so that three moments can be read without touching the
// game's code: the end of Init, right after its VisualInitDone has started
// the splash timer; the splash timer's event as it arrives; and the splash's
// end, when the play window is shown.
//
//   bring_up_probe FILE   writes initdone_ns=, timer_ns= and show_ns= (steady clock) to FILE
#include <QApplication>
#include <QIcon>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "entry.h"
#include "forms.h"
#include "game_services.h"
#include "globals.h"
#include "program_folder.h"
#include "visual.h"

namespace {

std::string notesPath;

void Note(const char* name) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    if (std::FILE* file = std::fopen(notesPath.c_str(), "a")) {
        std::fprintf(file, "%s_ns=%lld\n", name,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fclose(file);
    }
}

class ProbedVisual : public visual {
public:
    using visual::visual;
    void Init() override {
        visual::Init();
        Note("initdone");
    }
    void Show() override {
        Note("show");
        visual::Show();
    }
};

// Notes the splash timer's event as it arrives, before its handler runs.
class TimerWatch : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) Note("timer");
        return false;
    }
};

Startup::PlayForm LoadProbed(QSize screen) {
    Startup::PlayForm loaded;
    loaded.services = std::make_unique<GameServices>(QString::fromStdString(ProgramFolder::TextSafe(Startup::sPath)));
    auto form =
        std::make_unique<ProbedVisual>(screen, *loaded.services, Twips{Startup::iTwipsX, Startup::iTwipsY});
    loaded.window = form.get();
    loaded.widget = std::move(form);
    return loaded;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bring_up_probe FILE\n");
        return 2;
    }
    notesPath = argv[1];
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    Startup::Main(Startup::MetricOf(*QGuiApplication::primaryScreen()), Startup::ExecBox, LoadProbed);
    TimerWatch splashTimer;
    if (Startup::oBlack) Startup::oBlack->Timer1.installEventFilter(&splashTimer);
    return application.exec();
}
