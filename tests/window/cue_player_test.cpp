// The cue player: found files play, once or looped; a new cue stops the one
// playing; a missing file plays nothing and says nothing.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

#include "cue_player.h"

namespace {

// A short 8 kHz mono 16-bit WAV file of silence.
void WriteWav(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 samples = 800;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i) out << qint16(0);
}

struct Cues : ::testing::Test {
    QTemporaryDir directory;
    CuePlayer player;
    QString Path(const char* name) const { return directory.filePath(QLatin1String(name)); }
    // Plays and lets the sound library finish loading the file on its own thread,
    // so that no test ends with a load half done.
    void Play(const char* name, bool loop) {
        player.Play(Path(name), loop);
        const QSoundEffect* effect = player.Current();
        if (!effect) return;
        ASSERT_TRUE(QTest::qWaitFor([effect] {
            return effect->status() == QSoundEffect::Ready || effect->status() == QSoundEffect::Error;
        }));
    }
    void SetUp() override {
        WriteWav(Path("down.wav"));
        WriteWav(Path("leavme.wav"));
    }
};

TEST_F(Cues, AFoundFilePlaysOnceOrInALoop) {
    Play("leavme.wav", true);
    ASSERT_NE(player.Current(), nullptr);
    EXPECT_EQ(player.Current()->source(), QUrl::fromLocalFile(Path("leavme.wav")));
    EXPECT_EQ(player.Current()->loopCount(), QSoundEffect::Infinite);
    EXPECT_TRUE(player.Current()->isPlaying());

    Play("down.wav", false);
    EXPECT_EQ(player.Current()->source(), QUrl::fromLocalFile(Path("down.wav")));
    EXPECT_EQ(player.Current()->loopCount(), 1);

    Play("leavme.wav", false);  // the same file again, now once
    EXPECT_EQ(player.Current()->loopCount(), 1);
}

TEST_F(Cues, ANewCueStopsTheOnePlayingTheLoopIncluded) {
    Play("leavme.wav", true);
    const QSoundEffect* tune = player.Current();
    Play("down.wav", false);
    EXPECT_FALSE(tune->isPlaying());
    EXPECT_TRUE(player.Current()->isPlaying());

    const QSoundEffect* down = player.Current();
    Play("off.wav", false);  // missing: the cue playing stops all the same
    EXPECT_FALSE(down->isPlaying());
    EXPECT_EQ(player.Current(), nullptr);
}

TEST_F(Cues, AMissingFilePlaysNothingAndReportsNothing) {
    int messages = 0;
    static int* counter = nullptr;
    counter = &messages;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {
        ++*counter;
    });
    QSignalSpy asked(&player, &CuePlayer::cueAsked);
    player.Play(Path("off.wav"), false);
    player.Play(directory.filePath("no such folder/box.wav"), true);
    player.Play(directory.path(), false);  // a folder is no sound file
    qInstallMessageHandler(previous);
    EXPECT_EQ(player.Current(), nullptr);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(asked.count(), 3);  // every cue is still asked for, in order
    EXPECT_EQ(asked.at(1).at(0).toString(), directory.filePath("no such folder/box.wav"));
    EXPECT_EQ(asked.at(1).at(1).toBool(), true);
}

}  // namespace
