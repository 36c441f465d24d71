#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kivrel::platform {

using AnyFunction = void (*)();

/// A library of functions that are looked up by name: one that the layer has built in, or a real shared library.
class Library {
public:
    Library() = default;
    explicit Library(std::u16string_view device_path);

    bool is_loaded() const { return !built_in_name_.empty() || shared_object_; }
    AnyFunction find(std::string_view function) const;

private:
    std::u16string built_in_name_;
    std::shared_ptr<void> shared_object_;
};

/// Puts a function into the table of built-in libraries. Safe from any thread, and to repeat.
void provide_function(std::u16string_view library, std::string_view name, AnyFunction function);

} // namespace kivrel::platform
