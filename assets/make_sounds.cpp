// Writes the game's five sound cues into the folder given on the command line,
// where the program finds them. The build runs it; the same bytes come out every time.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "sound_cues.h"
#include "wav_file.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    for (const SoundCue& cue : SoundCues()) {
        const std::string path = folder + "/" + cue.file;
        if (!WriteWav(path, cue.samples, kCueSampleRate)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
