/*
 * Layers logging over the real window and its services: each override adds its entry first and
 * then passes the call to the class below. Yield, Init and SaveTemp add a second entry on return,
 * so whatever happens inside them stands between the two. LoadTraced joins both layers and needs
 * Startup::sPath and the twips set beforehand. Tests compare the entry texts exactly, so a changed
 * text breaks them.
 */
#pragma once
// A play window that logs, into TheTrace(), the calls the start-up code and
// the tick make on it, then does what the window itself does.

#include <cstdint>
#include <string>

#include "forms.h"
#include "game_services.h"
#include "globals.h"
#include "start_up_fixture.h"
#include "logic.h"
#include "play_window.h"
#include "services.h"
#include "trace.h"

// The real services, with their yields logged.
class TracingServices : public GameServices {
public:
    using GameServices::GameServices;
    // A start command handled inside the yield logs its Timer1.Enabled=1 before "Yield returned";
    // an exit there leaves that second entry out.
    void Yield() override {
        TheTrace().Add("Yield");
        GameServices::Yield();
        TheTrace().Add("Yield returned");
    }
};

template <class Base>
class Tracing : public Base {
public:
    // Calls that Base's constructor makes on itself are not logged, since these overrides are not
    // yet in force then.
    Tracing(QSize screen, Services& services, Twips twips) : Base(screen, services, twips) {}

    void SetLogic(logic& game) override {
        TheTrace().Add("visual.logic");
        Base::SetLogic(game);
    }
    void Init() override {
        TheTrace().Add("Init");
        Base::Init();
        TheTrace().Add("Init returned");
    }
    void Show() override {
        TheTrace().Add("Show");
        Base::Show();
    }
    void ClearBoxes() override {
        TheTrace().Add("visual.ClearBoxes");
        Base::ClearBoxes();
    }
    // Says what HI.SCO holds at that moment, line ends left out.
    void MessageOff() override {
        // Line ends are dropped because ReadFile splits at them: " 900 \r\n" is logged as ' 900 '
        // within one entry.
        std::string held;
        for (char c : Contents(Startup::sPath + "HI.SCO")) {
            if (c != '\r' && c != '\n') held += c;
        }
        TheTrace().Add("MessageOff, HI.SCO holds '" + held + "'");
        Base::MessageOff();
    }
    void SetTimer1Enabled(bool enabled) override {
        TheTrace().Add(std::string("Timer1.Enabled=") + (enabled ? "1" : "0"));
        Base::SetTimer1Enabled(enabled);
    }
    void SetHiscoreCaption(const std::string& text) override {
        TheTrace().Add("hiscore=" + text);
        Base::SetHiscoreCaption(text);
    }
    // An exit taken while the base call yields means the "returned" entry is never written, which
    // shows where the tick stopped.
    void SaveTemp(std::int16_t iY, std::int16_t iX) override {
        TheTrace().Add("visual.SaveTemp");
        Base::SaveTemp(iY, iX);
        TheTrace().Add("visual.SaveTemp returned");
    }
    void RemoveTemp() override {
        TheTrace().Add("RemoveTemp");
        Base::RemoveTemp();
    }
    void PaintTemp(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown, std::int16_t iLeft,
                   std::int16_t iRight) override {
        TheTrace().Add("PaintTemp");
        Base::PaintTemp(iY, iX, iUp, iDown, iLeft, iRight);
    }
    void PaintChange(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown, std::int16_t iLeft,
                     std::int16_t iRight) override {
        TheTrace().Add("PaintChange");
        Base::PaintChange(iY, iX, iUp, iDown, iLeft, iRight);
    }
    void PaintQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) override {
        TheTrace().Add("PaintQuelmCorr");
        Base::PaintQuelmCorr(iY, iX, iNr);
    }
};

// Loads a traced play window of type Window, as the game object's constructor would.
template <class Window>
Startup::PlayForm LoadTraced(QSize screen) {
    TheTrace().Add("load visual");
    Startup::PlayForm loaded;
    // Built before the form, which is given a reference to them.
    loaded.services = std::make_unique<TracingServices>(QString::fromStdString(Startup::sPath));
    auto form = std::make_unique<Tracing<Window>>(screen, *loaded.services, Twips{Startup::iTwipsX, Startup::iTwipsY});
    TheTrace().Add("visual loaded");
    // Taken before the move below, which leaves form empty; widget then owns the object that
    // window points to.
    loaded.window = form.get();
    loaded.widget = std::move(form);
    return loaded;
}
