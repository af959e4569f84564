// The real cue player, heard: a PulseAudio server of the test's own plays
// into a null sink whose monitor parec records, and what comes out is matched
// against the WAV files asked for, in time and in sound.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>

#include "cue_player.h"
#include "heard_cues.h"
#include "monitor_recording.h"
#include "pulse_server.h"

namespace {

using namespace std::chrono_literals;
constexpr double kRate = MonitorRecording::kRate;
constexpr double kBoundMs = 60;  // a cue is heard, or cut, this soon after it is asked for

double Ms(double samples) { return samples * 1000 / kRate; }
double Samples(double ms) { return ms * kRate / 1000; }

std::string Sound(const char* name) { return std::string(PEXARA_SOUND_DIR) + "/" + name; }

// Runs the event loop (the player's timers) until t.
void RunUntil(SoundClock::time_point t) {
    while (SoundClock::now() < t) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
}

class CuesHeard : public ::testing::Test {
protected:
    static inline std::unique_ptr<PulseServer> server;
    static inline std::string unavailable;

    static void SetUpTestSuite() {
        server = std::make_unique<PulseServer>();
        unavailable = server->Start();
        // The server the test started, whatever else the desktop runs.
        setenv("PULSE_SERVER", server->Address().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    }
    static void TearDownTestSuite() { server.reset(); }

    MonitorRecording recording;
    std::unique_ptr<CuePlayer> player;

    void SetUp() override {
        ASSERT_EQ(unavailable, "");
        const std::string why = recording.Start(server->Address(), PulseServer::Monitor());
        ASSERT_EQ(why, "") << server->Log();
        player = std::make_unique<CuePlayer>();
    }

    // Asks for the cue now; the request's place on the recording's clock.
    SoundClock::time_point Ask(const std::string& path, bool loop) {
        const auto asked = SoundClock::now();
        player->Play(QString::fromStdString(path), loop);
        return asked;
    }

    // Where the asked-for sound begins, searched from a little before the
    // request to well after it; checks that it is heard, the sound asked for
    // and within the bound. Returns its onset in recording samples.
    double HeardPromptly(const std::vector<float>& heard, const std::vector<float>& reference,
                         SoundClock::time_point asked, const std::string& what) {
        const double request = recording.SampleAt(asked);
        const Onset onset = FindOnset(heard, reference, request - Samples(20), request + Samples(400), 2400);

        EXPECT_GT(onset.likeness, kHeardAsItself) << what << " is not heard as itself";
        const double late = Ms(onset.sample - request);
        EXPECT_LE(late, kBoundMs) << what << " is heard " << late << " ms after it was asked for";
        EXPECT_GE(late, -10) << what << " is heard before it was asked for";
        return onset.sample;
    }
};

TEST_F(CuesHeard, TwentyShortCuesAHundredMillisecondsApartAreEachHeardAsAskedAndAtOnce) {
    const char* names[] = {"down.wav", "box.wav", "line.wav", "off.wav"};
    std::vector<std::vector<float>> references;
    for (const char* name : names) {
        references.push_back(Reference(Sound(name)));
        ASSERT_FALSE(references.back().empty()) << name;
    }
    std::vector<SoundClock::time_point> asked;
    const auto start = SoundClock::now() + 200ms;
    for (int i = 0; i < 20; ++i) {
        RunUntil(start + i * 100ms);
        asked.push_back(Ask(Sound(names[i % 4]), false));
    }
    RunUntil(asked.back() + 600ms);
    recording.WaitUntilRecorded(SoundClock::now());
    const std::vector<float> heard = recording.Samples();

    for (int i = 0; i < 20; ++i) {
        const std::string what = "cue " + std::to_string(i + 1) + ", " + names[i % 4];
        const double onset = HeardPromptly(heard, references[std::size_t(i % 4)], asked[std::size_t(i)], what);
        // The other cues do not fit there: it is this one that is heard.
        for (int other = 0; other < 4; ++other) {
            if (other == i % 4) continue;
            EXPECT_LT(Likeness(heard, references[std::size_t(other)], long(onset), 0, 2400), 0.6)
                << what << " sounds like " << names[other];
        }
    }
}

TEST_F(CuesHeard, ACueCutsALongOneAtOnce) {
    const std::vector<float> tune = Reference(Sound("leavme.wav")), box = Reference(Sound("box.wav"));
    const auto tuneAsked = Ask(Sound("leavme.wav"), false);
    RunUntil(tuneAsked + 1500ms);
    const auto boxAsked = Ask(Sound("box.wav"), false);
    RunUntil(boxAsked + 1000ms);
    recording.WaitUntilRecorded(SoundClock::now());
    const std::vector<float> heard = recording.Samples();

    const double tuneOnset = HeardPromptly(heard, tune, tuneAsked, "the tune");
    // The tune as it is, up to the moment the box is asked for.
    const double cutAsked = recording.SampleAt(boxAsked);
    EXPECT_TRUE(HeardWhole(heard, tune, long(tuneOnset), 0, std::size_t(cutAsked - tuneOnset)))
        << "the tune is not heard whole up to the cut";
    const double boxOnset = HeardPromptly(heard, box, boxAsked, "the box");
    // From the box's onset on, the box alone, whole, and then silence: the
    // tune stopped where the box began.
    EXPECT_TRUE(HeardWhole(heard, box, long(boxOnset))) << "the box is not heard whole";
    EXPECT_LT(Loudness(heard, boxOnset + double(box.size()) + Samples(5), boxOnset + Samples(900)), 1e-3)
        << "the tune goes on after the box";
}

TEST_F(CuesHeard, TheLoopedHelpTuneRepeatsUntilTheNextCueReplacesIt) {
    const std::vector<float> tune = Reference(Sound("leavme.wav")), down = Reference(Sound("down.wav"));
    const double period = double(tune.size());
    const auto tuneAsked = Ask(Sound("leavme.wav"), true);
    RunUntil(tuneAsked + 9s);
    EXPECT_TRUE(player->StreamOpen()) << "the stream closed under a looped tune";
    const auto downAsked = Ask(Sound("down.wav"), false);
    RunUntil(downAsked + 1500ms);
    recording.WaitUntilRecorded(SoundClock::now());
    const std::vector<float> heard = recording.Samples();

    const double onset = HeardPromptly(heard, tune, tuneAsked, "the tune");
    // Two whole passes, each where the one before ended, and the third begun.
    const double cut = recording.SampleAt(downAsked);
    double pass = onset;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("pass " + std::to_string(n));
        const std::size_t length = n < 3 ? tune.size() : std::size_t(cut - pass - Samples(20));
        EXPECT_TRUE(HeardWhole(heard, tune, long(pass), 0, length));
        if (n == 3) break;
        // The next pass, where this one ends, give or take what a busy machine loses.
        const Onset next = FindOnset(heard, tune, pass + period - Samples(30), pass + period + Samples(30), 48000);
        EXPECT_GT(next.likeness, kHeardAsItself) << "the tune does not begin again";
        pass = next.sample;
    }
    const double downOnset = HeardPromptly(heard, down, downAsked, "the step after the tune");
    EXPECT_TRUE(HeardWhole(heard, down, long(downOnset)));
    EXPECT_LT(Loudness(heard, downOnset + double(down.size()) + Samples(5), downOnset + Samples(1400)), 1e-3)
        << "the tune goes on after the next cue";
}

TEST_F(CuesHeard, AMissingFileIsHeardAsNothingAndStopsNothing) {
    QTemporaryDir directory;
    const std::string missing = QDir(directory.path()).filePath(QStringLiteral("off.wav")).toStdString();
    const std::vector<float> line = Reference(Sound("line.wav"));
    const auto nothingAsked = Ask(missing, false);
    RunUntil(nothingAsked + 500ms);
    const auto lineAsked = Ask(Sound("line.wav"), false);
    RunUntil(lineAsked + 150ms);
    Ask(missing, false);
    Ask(directory.path().toStdString(), true);  // a folder: no sound either
    RunUntil(lineAsked + 1000ms);
    recording.WaitUntilRecorded(SoundClock::now());
    const std::vector<float> heard = recording.Samples();

    const double request = recording.SampleAt(nothingAsked);
    EXPECT_LT(Loudness(heard, request, request + Samples(450)), 1e-4) << "a missing file was heard";
    const double lineOnset = HeardPromptly(heard, line, lineAsked, "the line");
    EXPECT_TRUE(HeardWhole(heard, line, long(lineOnset))) << "the line did not play out";
}

// A WAV file of one PCM form holding a tone at hertz, the same on every channel.
void WriteTone(const QString& path, int bits, int channels, int rate, double hertz, double seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const int frames = int(rate * seconds);
    const quint16 block = quint16(channels * bits / 8);
    const quint32 bytes = quint32(frames) * block;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(rate) << quint32(rate * block) << block
        << quint16(bits);
    out.writeRawData("data", 4);
    out << bytes;
    for (int i = 0; i < frames; ++i) {
        // A falling tone with a rise and fall in loudness, so that no two places fit alike.
        const double t = double(i) / rate;
        const double v = 0.4 * std::sin(M_PI * t / seconds) * std::sin(2 * M_PI * hertz * t * (1 - 0.3 * t / seconds));
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                out << quint8(128 + std::lround(v * 127));
            } else {
                out << qint16(std::lround(v * 32767));
            }
        }
    }
}

TEST_F(CuesHeard, EveryWavFormAUserMayDropInIsHeard) {
    struct Form {
        int bits, channels, rate;
        double hertz;
    };
    const Form forms[] = {{8, 1, 11025, 330}, {8, 2, 22050, 392}, {16, 1, 16000, 440}, {16, 2, 11025, 494},
                          {16, 1, 44100, 523}, {16, 2, 48000, 587}, {8, 1, 48000, 659}, {16, 2, 22050, 698}};
    QTemporaryDir directory;
    std::vector<std::vector<float>> references;
    std::vector<SoundClock::time_point> asked;
    std::vector<std::string> names;
    for (const Form& f : forms) {
        names.push_back(std::to_string(f.bits) + "-bit " + (f.channels == 1 ? "mono" : "stereo") + " at " +
                        std::to_string(f.rate) + " Hz");
        const QString path = directory.filePath(QString::fromStdString(names.back()) + QStringLiteral(".wav"));
        WriteTone(path, f.bits, f.channels, f.rate, f.hertz, 0.25);
        references.push_back(Reference(path.toStdString()));
        asked.push_back(Ask(path.toStdString(), false));
        RunUntil(asked.back() + 350ms);
    }
    recording.WaitUntilRecorded(SoundClock::now());
    const std::vector<float> heard = recording.Samples();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const double onset = HeardPromptly(heard, references[i], asked[i], names[i]);
        EXPECT_TRUE(HeardWhole(heard, references[i], long(onset))) << names[i];
    }
}

TEST_F(CuesHeard, TheStreamClosesOnceACueHasPlayedOut) {
    Ask(Sound("down.wav"), false);
    EXPECT_TRUE(player->StreamOpen());
    const auto until = SoundClock::now() + 3s;
    while (player->StreamOpen() && SoundClock::now() < until) RunUntil(SoundClock::now() + 20ms);
    EXPECT_FALSE(player->StreamOpen());
    // And opens again for the next cue, heard as promptly as ever.
    const auto asked = Ask(Sound("box.wav"), false);
    RunUntil(asked + 500ms);
    recording.WaitUntilRecorded(SoundClock::now());
    HeardPromptly(recording.Samples(), Reference(Sound("box.wav")), asked, "the box after the stream closed");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
