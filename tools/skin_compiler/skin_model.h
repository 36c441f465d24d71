#pragma once

#include <map>
#include <vector>

#include <QStringList>

#include "engine/render/memory_surface.h"
#include "engine/scene/element_record.h"
#include "skin_compiler/files.h"

namespace kivrel::skin_compiler {

/// One element. The maps are ordered by UTF-16 unit, as the file's tables must be.
struct Record {
    Location where;
    std::map<QString, int> integers;
    std::map<QString, int> fonts;
    std::map<QString, Point> points;
    std::map<QString, std::uint16_t> strings;
    std::map<QString, PictureRegion> pictures;
    std::map<QString, Color> colors;
    std::vector<Record> children;
};

struct NamedImage {
    QString name; ///< The file's name without ".bmp".
    MemorySurface pixels;
};

/// A skin with every name resolved, ready to be written.
struct SkinModel {
    std::vector<NamedImage> images;
    QStringList fonts;
    QStringList strings;
    std::map<QString, Record> nodes;
};

} // namespace kivrel::skin_compiler
