#pragma once

#include "skin_compiler/skin_model.h"

namespace kivrel::skin_compiler {

/// The bytes of the skin file (engine/scene/skin_format.h). Equal elements are stored once.
QByteArray encode_skin(const SkinModel& skin);

/// The bytes of a picture's BMP file.
QByteArray encode_bmp(const MemorySurface& pixels);

} // namespace kivrel::skin_compiler
