#pragma once
// The five level pictures, 297 x 424 each, the size of the board: soft, light
// scenes on which the dark boxes and their grey pipes stand out well.

#include "named_picture.h"

QImage GeyserErupting();    // geysir0: a geyser in full spout under a clear sky
QImage GeyserAtDusk();      // geysir1: the same pool steaming in the evening
QImage VolcanoScene();      // eldfell: a volcano's cone smoking over a lava field
QImage SheepScene();        // sheep: sheep grazing on a hillside
QImage WaterfallScene();    // waterf: a waterfall between mossy cliffs

// Each level picture under its name, in the order of their table, geysir0 first.
Pictures LevelPictures();
