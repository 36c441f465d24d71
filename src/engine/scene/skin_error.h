#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kivrel {

/// A skin does not fit the code that uses it. `what()` names what is missing, in UTF-8.
class SkinError : public std::runtime_error {
protected:
    explicit SkinError(std::u16string_view message);
};

class NodeNotFoundInSkin : public SkinError {
public:
    explicit NodeNotFoundInSkin(std::u16string_view node_id);

    std::u16string id;
};

/// A required child is missing, or is of another kind.
class NodeNotFound : public SkinError {
public:
    NodeNotFound(std::u16string_view parent, std::u16string_view child);

    std::u16string parent_id;
    std::u16string child_id;
};

class NodeNotRegistered : public SkinError {
public:
    explicit NodeNotRegistered(std::u16string_view name);

    std::u16string kind;
};

class NodeAlreadyRegistered : public SkinError {
public:
    explicit NodeAlreadyRegistered(std::u16string_view name);

    std::u16string kind;
};

} // namespace kivrel
