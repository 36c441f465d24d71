#include "utility/file.h"

#include "utility/paths.h"

namespace kivrel {

File::File(std::u16string_view path, Mode mode) : file_(expand_path(path), mode) {}

} // namespace kivrel
