// Draws every picture of the game into the folder given on the command line,
// one PNG per picture. The build runs it; the same bytes come out every time.
#include <QDir>
#include <QImageWriter>
#include <QString>

#include <cstdio>

#include "background_picture.h"
#include "box_pictures.h"
#include "game_over_picture.h"
#include "icon_picture.h"
#include "level_pictures.h"
#include "pointer_pictures.h"
#include "splash_picture.h"

namespace {

Pictures AllPictures() {
    Pictures all;
    for (Pictures group : {QuarterTiles(), PatternPictures(), BeamPieces(), PointerPictures()})
        for (NamedPicture& picture : group) all.push_back(std::move(picture));
    all.push_back({"icon", IconPicture()});

    const Pictures levels = LevelPictures();
    all.insert(all.end(), levels.begin(), levels.end());
    // The board's place in the background holds the first level picture.
    const QImage background = BackgroundPicture(levels.front().image);
    all.push_back({"background", background});
    for (NamedPicture& lit : LitMenuPictures(background)) all.push_back(std::move(lit));
    all.push_back({"gameover", GameOverPicture()});
    all.push_back({"splash", SplashPicture()});
    return all;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "make_pictures: cannot create the folder %s\n", argv[1]);
        return 1;
    }
    for (const NamedPicture& picture : AllPictures()) {
        const QString file = folder.filePath(picture.name + ".png");
        QImageWriter writer(file, "png");
        if (!writer.write(picture.image)) {
            std::fprintf(stderr, "make_pictures: cannot write %s: %s\n", qPrintable(file),
                         qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
