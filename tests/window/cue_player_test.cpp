// The cue player: what its single voice holds and hands out, the WAV forms a
// user may drop in, and what the player keeps when a file is missing.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <vector>

#include "cue_file.h"
#include "cue_format.h"
#include "cue_player.h"
#include "cue_voice.h"

namespace {

std::vector<std::int16_t> Fill(CueVoice& voice, std::size_t count) {
    std::vector<std::int16_t> out(count, 12345);
    voice.Fill(out.data(), out.size());
    return out;
}

TEST(CueVoice, PlaysOnceLoopsAndIsReplacedAtOnce) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<std::size_t> reads;   // sizes of the buffers asked for, one after another
        std::vector<std::int16_t> heard;  // all they got, in order
        bool playingAfter;
    };
    const std::vector<std::int16_t> cue = {1, 2, 3, 4, 5};
    const Case cases[] = {
        {"once, in one buffer, then silence", false, {8}, {1, 2, 3, 4, 5, 0, 0, 0}, false},
        {"once, across buffers", false, {2, 2, 2}, {1, 2, 3, 4, 5, 0}, false},
        {"exactly to its end", false, {5}, {1, 2, 3, 4, 5}, false},
        {"looped, wrapping within a buffer", true, {12}, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2}, true},
        {"looped, wrapping at a buffer's edge", true, {5, 3}, {1, 2, 3, 4, 5, 1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CueVoice voice;
        EXPECT_FALSE(voice.Playing());
        voice.Start(std::make_shared<const std::vector<std::int16_t>>(cue), c.loop);
        EXPECT_TRUE(voice.Playing());
        std::vector<std::int16_t> heard;
        for (std::size_t n : c.reads) {
            const auto part = Fill(voice, n);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(voice.Playing(), c.playingAfter);
    }

    // A new cue cuts the looped one mid-way and starts from its own beginning.
    CueVoice voice;
    voice.Start(std::make_shared<const std::vector<std::int16_t>>(cue), true);
    Fill(voice, 7);
    const auto replaced = voice.Start(std::make_shared<const std::vector<std::int16_t>>(std::vector<std::int16_t>{9, 8}), false);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(*replaced, cue);
    EXPECT_EQ(Fill(voice, 4), (std::vector<std::int16_t>{9, 8, 0, 0}));
    EXPECT_FALSE(voice.Playing());
    // An empty voice gives silence.
    CueVoice empty;
    EXPECT_EQ(Fill(empty, 3), (std::vector<std::int16_t>{0, 0, 0}));
}

// A WAV file of one PCM form: a constant level on the left, its negative on
// the right (stereo only), for a number of frames.
struct Form {
    int bits, channels, rate;
};

void WriteWav(const QString& path, Form form, int frames, double level) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint16 block = quint16(form.channels * form.bits / 8);
    const quint32 bytes = quint32(frames) * block;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(form.channels) << quint32(form.rate) << quint32(form.rate * block)
        << block << quint16(form.bits);
    out.writeRawData("data", 4);
    out << bytes;
    for (int i = 0; i < frames; ++i) {
        for (int ch = 0; ch < form.channels; ++ch) {
            const double v = ch == 0 ? level : -level;
            if (form.bits == 8) {
                out << quint8(128 + std::lround(v * 127));
            } else {
                out << qint16(std::lround(v * 32767));
            }
        }
    }
}

TEST(CueFile, EveryFormAUserMayDropInComesOutInTheStreamsFormat) {
    QTemporaryDir directory;
    for (int bits : {8, 16}) {
        for (int channels : {1, 2}) {
            for (int rate : {11025, 16000, 22050, 44100, 48000}) {
                const Form form{bits, channels, rate};
                SCOPED_TRACE(std::to_string(bits) + "-bit, " + std::to_string(channels) + " channels, " +
                             std::to_string(rate) + " Hz");
                const QString path = directory.filePath(QStringLiteral("cue.wav"));
                const int frames = rate / 4;  // a quarter of a second
                WriteWav(path, form, frames, 0.5);
                const auto samples = ReadCue(path.toStdString());
                ASSERT_TRUE(samples.has_value());
                const double seconds = double(samples->size() / kStreamChannels) / kStreamRate;
                EXPECT_NEAR(seconds, 0.25, 0.005);
                // In the middle, away from the resampler's edges: the level on both
                // channels for mono, each channel its own for stereo.
                const std::size_t middle = (samples->size() / 2) & ~std::size_t(1);
                EXPECT_NEAR((*samples)[middle], 16384, 400);
                EXPECT_NEAR((*samples)[middle + 1], channels == 1 ? 16384 : -16384, 400);
            }
        }
    }
}

TEST(CueFile, WhatIsNoSoundReadsAsNothing) {
    QTemporaryDir directory;
    const QString garbage = directory.filePath(QStringLiteral("garbage.wav"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF this is not a sound at all");
    }
    const QString empty = directory.filePath(QStringLiteral("empty.wav"));
    WriteWav(empty, Form{16, 1, 22050}, 0, 0.5);
    for (const QString& path : {directory.filePath(QStringLiteral("missing.wav")), directory.path(), garbage, empty}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(ReadCue(path.toStdString()).has_value());
    }
}

struct Cues : ::testing::Test {
    QTemporaryDir directory;
    CuePlayer player;
    QString Path(const char* name) const { return directory.filePath(QLatin1String(name)); }
    void SetUp() override {
        WriteWav(Path("down.wav"), Form{16, 1, 22050}, 2205, 0.1);
        WriteWav(Path("leavme.wav"), Form{8, 2, 11025}, 11025, 0.1);
    }
};

TEST_F(Cues, TheLastFileReadIsHeldOnceOrLoopedAndAMissingOneChangesNothing) {
    int messages = 0;
    static int* counter = nullptr;
    counter = &messages;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {
        ++*counter;
    });
    QSignalSpy asked(&player, &CuePlayer::cueAsked);

    player.Play(Path("leavme.wav"), true);
    EXPECT_EQ(player.Current().path, Path("leavme.wav"));
    EXPECT_TRUE(player.Current().loop);
    EXPECT_EQ(player.Current().frames, kStreamRate);

    player.Play(Path("down.wav"), false);
    EXPECT_EQ(player.Current().path, Path("down.wav"));
    EXPECT_FALSE(player.Current().loop);
    EXPECT_EQ(player.Current().frames, kStreamRate / 10);

    // Nothing to play: the cue held stays, as does what is heard of it.
    player.Play(Path("off.wav"), false);
    player.Play(directory.filePath("no such folder/box.wav"), true);
    player.Play(directory.path(), false);  // a folder is no sound file
    EXPECT_EQ(player.Current().path, Path("down.wav"));
    EXPECT_FALSE(player.Current().loop);

    player.Play(Path("down.wav"), true);  // the same file again, now looped
    EXPECT_TRUE(player.Current().loop);
    qInstallMessageHandler(previous);

    EXPECT_EQ(messages, 0);
    ASSERT_EQ(asked.count(), 6);  // every cue is still asked for, in order
    EXPECT_EQ(asked.at(3).at(0).toString(), directory.filePath("no such folder/box.wav"));
    EXPECT_EQ(asked.at(3).at(1).toBool(), true);
    EXPECT_EQ(asked.at(5).at(0).toString(), Path("down.wav"));
}

// A cue played again finds its file as it is now: rewritten, removed, dropped
// in again or spoilt while the game runs, also when a rewrite comes so soon
// after the last that the file's times and size stay as they were.
TEST_F(Cues, EachCueFindsItsFileAsItIsAtThatMoment) {
    enum class Change { None, Write, Remove, Spoil };
    struct Step {
        const char* name;
        Change change;
        int frames;  // at 22050 Hz, written or still there; 0: the cue is missed
        int bits = 16;
    };
    const Step steps[] = {
        {"first read", Change::Write, 2205},
        {"played again, unchanged", Change::None, 2205},
        {"rewritten longer", Change::Write, 4410},
        {"rewritten, the same length", Change::Write, 4410},
        {"removed", Change::Remove, 0},
        {"dropped in again", Change::Write, 6615},
        {"spoilt", Change::Spoil, 0},
        {"mended", Change::Write, 2205},
        // The same bytes of sound as the step before, in 8 bits: twice as long.
        {"rewritten at once to the same size, in another form", Change::Write, 4410, 8},
    };
    const QString cue = Path("cue.wav");
    double level = 0.1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        player.Play(Path("down.wav"), false);
        if (step.change == Change::Write) {
            level += 0.1;
            WriteWav(cue, Form{step.bits, 1, 22050}, step.frames, level);
        } else if (step.change == Change::Remove) {
            ASSERT_TRUE(QFile::remove(cue));
        } else if (step.change == Change::Spoil) {
            QFile file(cue);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("RIFF no sound");
        }
        player.Play(cue, false);
        if (step.frames == 0) {  // missed: down.wav stays held
            EXPECT_EQ(player.Current().path, Path("down.wav"));
            EXPECT_EQ(player.Current().frames, kStreamRate / 10);
        } else {
            EXPECT_EQ(player.Current().path, cue);
            EXPECT_EQ(player.Current().frames, qint64(step.frames) * kStreamRate / 22050);
        }
    }
}

}  // namespace
