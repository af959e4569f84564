#pragma once
// A picture as the generator hands it on: the name it is stored under, and its pixels.

#include <QImage>
#include <QString>

#include <vector>

struct NamedPicture {
    QString name;  // stored as ":/pictures/<name>.png"
    QImage image;
};

using Pictures = std::vector<NamedPicture>;
