#pragma once

#include <string_view>

#include "platform/system/library.h"
#include "utility/paths.h"

namespace kivrel {

/// A library bound at run time. Its functions may be called while it is held.
class DynamicLibrary {
public:
    explicit DynamicLibrary(std::u16string_view path) : library_(expand_path(path)) {}

    bool is_loaded() const { return library_.is_loaded(); }

    /// Null when the library or the function is missing.
    template <typename Function>
    Function* find(std::string_view name) const {
        return reinterpret_cast<Function*>(library_.find(name));
    }

    void release() { library_ = {}; }

private:
    platform::Library library_;
};

} // namespace kivrel
