/*
 * Turns the tags of a source into a flat sequence in which includes, constants, fragments and
 * slots are resolved. One Expander walks the files in order and gathers constants and fragments as
 * it meets them, so a definition must come before the first tag that needs it. Other tags are
 * expanded from the inside out: children and attributes first, then, if the name is a fragment's,
 * its body in a scope of its own. A shared stack of the files and fragments being unfolded stops
 * endless recursion.
 */
#include "skin_compiler/expander.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>

namespace kivrel::skin_compiler {
namespace {

void append(std::vector<Tag>& to, std::vector<Tag> tags) {
    std::ranges::move(tags, std::back_inserter(to));
}

class Expander {
public:
    std::vector<Tag> expand_file(const QString& path, const Location& named_at) {
        enter(path, named_at);
        std::vector<Tag> expanded;
        for (Tag& tag : read_tags(path, named_at)) append(expanded, expand_top_level(tag));
        // The stack holds just what is still open, so including a file a second time, after the
        // first has ended, is no cycle. If it defines constants or fragments, though, that fails
        // as a double definition.
        unfolding_.removeLast();
        return expanded;
    }

private:
    /// What the tags of a fragment's body see.
    struct Scope {
        Values values;
        std::vector<Tag> slot; ///< The children of the call, until a <slot/> takes them.
    };

    void enter(const QString& file_or_fragment, const Location& where) {
        if (unfolding_.contains(file_or_fragment)) where.fail(file_or_fragment + " contains itself");
        unfolding_.append(file_or_fragment);
    }

    std::vector<Tag> expand_top_level(Tag& tag) {
        if (tag.name == "include") {
            const Value file = tag.take_required("file");
            tag.expect_nothing_else();
            // Constants and fragments of the included file stay defined for the tags after the
            // include, because both files share this object.
            return expand_file(tag.where.resolve(file.text), tag.where);
        }
        if (tag.name == "constants") {
            define_constants(tag);
            return {};
        }
        if (tag.name == "fragment") {
            define_fragment(tag);
            return {};
        }
        // A copy of the constants known so far, with an empty slot: a <slot/> outside a fragment
        // expands to nothing.
        Scope scope{constants_, {}};
        return expand(tag, scope);
    }

    void define_constants(const Tag& tag) {
        for (const auto& [name, value] : tag.attributes) {
            // Stored with its own references already filled in. If an earlier tag set a to 4, then
            // b="{a}0" is kept as 40.
            if (!constants_.emplace(name, substitute(value, constants_)).second) {
                tag.where.fail("the constant '" + name + "' is defined twice");
            }
        }
    }

    void define_fragment(Tag& tag) {
        const QString name = tag.take_required("name").text;
        if (name.isEmpty() || !name.front().isUpper()) {
            tag.where.fail("a fragment's name must begin with a capital letter");
        }
        // The name has been taken off by now, so the attributes left are the parameters with their
        // defaults. The body is stored unexpanded, to be filled in anew for each call.
        if (!fragments_.emplace(name, tag).second) tag.where.fail("the fragment '" + name + "' is defined twice");
    }

    std::vector<Tag> expand_all(const std::vector<Tag>& tags, Scope& scope) {
        std::vector<Tag> expanded;
        for (const Tag& tag : tags) append(expanded, expand(tag, scope));
        return expanded;
    }

    std::vector<Tag> expand(const Tag& tag, Scope& scope) {
        // The first <slot/> takes all the children and leaves none for a second one.
        if (tag.name == "slot") return std::exchange(scope.slot, {});
        Tag expanded{tag.name, tag.where, {}, expand_all(tag.children, scope)};
        for (const auto& [name, value] : tag.attributes) {
            // An empty parameter leaves the attribute out, which lets a fragment have optional ones.
            if (Value filled = substitute(value, scope.values); !filled.text.isEmpty() || value.text.isEmpty()) {
                expanded.attributes[name] = std::move(filled);
            }
        }
        const auto fragment = fragments_.find(tag.name);
        // A name that is no fragment's passes through unchanged; check_kind rejects it later if it
        // is no element kind either.
        return fragment == fragments_.end() ? std::vector{std::move(expanded)} : unfold(fragment->second, expanded);
    }

    std::vector<Tag> unfold(const Tag& fragment, Tag& call) {
        // Starts from the constants and not from the caller's scope, so a body does not see the
        // parameters of the fragment that calls it.
        Scope scope{constants_, std::move(call.children)};
        for (const auto& [name, fallback] : fragment.attributes) {
            // A parameter hides a constant of the same name. An argument whose reference came out
            // empty was dropped in expand, so the default applies to it.
            scope.values[name] = call.take(name).value_or(substitute(fallback, constants_));
        }
        // The call's children were expanded before this, so a fragment may be handed to itself as
        // a child, while one that calls itself from its body fails.
        enter(call.name, call.where);
        std::vector<Tag> body = expand_all(fragment.children, scope);
        unfolding_.removeLast();
        // Children that no slot took go back to the call, to be passed on or refused below.
        call.children = std::move(scope.slot);
        if (body.size() == 1) {
            pass_the_rest(call, body.front());
        } else {
            call.expect_nothing_else();
        }
        return body;
    }

    // merge moves over just the names that the call lacks, so the call wins: width=10 on the call
    // and width=20 height=5 on the root give width=10 height=5. The children left over follow the
    // root's own.
    static void pass_the_rest(Tag& call, Tag& root) {
        call.attributes.merge(root.attributes);
        root.attributes = std::move(call.attributes);
        append(root.children, std::move(call.children));
    }

    Values constants_;
    std::map<QString, Tag> fragments_;
    QStringList unfolding_;
};

} // namespace

std::vector<Tag> expand_source(const QString& path) {
    return Expander().expand_file(path, {path});
}

// Works in one pass, so braces inside a replacement are not looked up again. With w as 40, "{w},5"
// yields "40" at the reference and then the tail ",5", together "40,5".
Value substitute(const Value& value, const Values& scope) {
    // Braces around anything but word characters stay as they are, such as a style rule {fill:red}
    // in an SVG file.
    static const QRegularExpression kReference(R"(\{(\w+)\})");
    Value result{{}, value.where};
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& reference : kReference.globalMatch(value.text)) {
        const auto found = scope.find(reference.captured(1));
        if (found == scope.end()) value.where.fail(reference.captured() + " is not defined");
        // A value that is nothing but one reference comes back whole, so its location is the
        // definition's and later errors point there.
        if (reference.capturedLength() == value.text.size()) return found->second;
        result.text += value.text.mid(copied, reference.capturedStart() - copied) + found->second.text;
        copied = reference.capturedEnd();
    }
    result.text += value.text.mid(copied);
    return result;
}

} // namespace kivrel::skin_compiler
