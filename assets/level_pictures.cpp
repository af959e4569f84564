#include "level_pictures.h"

Pictures LevelPictures() {
    return {{"geysir0", GeyserErupting()},
            {"geysir1", GeyserAtDusk()},
            {"eldfell", VolcanoScene()},
            {"sheep", SheepScene()},
            {"waterf", WaterfallScene()}};
}
