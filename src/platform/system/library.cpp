/*
 * Finds functions by name in a library that is either built in or a real shared object. The
 * constructor decides which: a recognised name loads nothing, and anything else goes to `dlopen`.
 * `provide_function` fills a process-wide table that `Library::find` reads under the same mutex.
 */
#include "platform/system/library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/system/device_path.h"
#include "platform/system/encoding.h"
#include "platform/system/failure.h"
#include "platform/system/locale.h"

namespace kivrel::platform {
namespace {

struct BuiltInTable {
    std::mutex mutex;
    std::map<std::pair<std::u16string, std::string>, AnyFunction> functions;
};

BuiltInTable& built_in_table() {
    // Made at first use, so it is ready even for calls from the constructors of other static
    // objects.
    static BuiltInTable table;
    return table;
}

// Gives the table's own spelling, so `Phone.DLL` and `phone.dll` share one key; other names give
// an empty string.
std::u16string built_in_name(std::u16string_view library) {
    for (const char16_t* name : {u"phone.dll", u"aygshell.dll"}) {
        if (equal_ignoring_case(library, name)) return name;
    }
    return {};
}

/// A bare name is for the system to find; anything else is a file of the device.
std::optional<std::filesystem::path> locate(std::u16string_view library) {
    if (!library.empty() && library.find_first_of(u"\\/") == library.npos) return to_utf8(library);
    return find_on_host(library);
}

} // namespace

Library::Library(std::u16string_view device_path) : built_in_name_(built_in_name(device_path)) {
    if (is_loaded()) return;
    const auto file = locate(device_path);
    if (void* handle = file ? ::dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr) {
        // Copies of a `Library` share the handle, and the last one to go closes it; functions
        // found in it must not be called after that.
        shared_object_.reset(handle, ::dlclose);
    } else {
        report_failure("cannot load", to_utf8(device_path), file ? ::dlerror() : "there is no such file");
    }
}

AnyFunction Library::find(std::string_view function) const {
    const std::string name(function);
    if (shared_object_) return reinterpret_cast<AnyFunction>(::dlsym(shared_object_.get(), name.c_str()));
    BuiltInTable& table = built_in_table();
    const std::lock_guard lock(table.mutex);
    const auto found = table.functions.find({built_in_name_, name});
    return found == table.functions.end() ? nullptr : found->second;
}

void provide_function(std::u16string_view library, std::string_view name, AnyFunction function) {
    BuiltInTable& table = built_in_table();
    const std::lock_guard lock(table.mutex);
    table.functions[{built_in_name(library), std::string(name)}] = function;
}

} // namespace kivrel::platform
