#include <cstdlib>

#include "engine/scene/skin_file.h"
#include "engine/scene/skin_format.h"

namespace {

/// Walks a node as loading it would, and stops the run at anything that the reader promised to refuse.
void walk(const kivrel::SkinFile& file, const kivrel::ElementRecord& record, std::size_t level) {
    const std::size_t* type = record.strings.find(u"type");
    if (level > kivrel::skin_format::kMaxDepth || (type != nullptr && *type >= file.strings().size())) {
        std::abort();
    }
    for (const kivrel::ElementRecord* child : record.children) {
        walk(file, *child, level + 1);
    }
}

} // namespace

// The shipped skins make a good first corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const kivrel::SkinFile file({data, size});
        for (const std::u16string& id : file.strings()) {
            if (const kivrel::ElementRecord* node = file.find_node(id)) {
                walk(file, *node, 1);
            }
        }
    } catch (const kivrel::BadSkinFile&) {
        // Refusing is the right answer to most inputs.
    }
    return 0;
}
