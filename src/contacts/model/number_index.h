#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "contacts/model/contact_entry.h"

namespace kivrel::contacts {

/// A contact's phone field, found by its number.
struct NumberOwner {
    const ContactEntry* contact = nullptr;
    ContactFieldKind kind = ContactFieldKind::Mobile; ///< Which field has the number, and so what a call is labelled.
};

/// Finds contacts by the `phone_key` of their phone fields, without a walk over the contacts. The Mobile fields have
/// an index of their own, and the other phone fields another, so that a number is first of all somebody's mobile.
/// Under one key, whoever was added first is found.
class NumberIndex {
public:
    /// Makes room for so many contacts at once, each with a number or two.
    void reserve(std::size_t contacts);

    void add_numbers(const ContactEntry& entry);

    /// To be called while the entry still holds the fields with which it was added.
    void remove_numbers(const ContactEntry& entry);

    /// The contact whose Mobile field was added first under that `phone_key`, or null. Nobody has the empty key.
    const ContactEntry* find(const std::u16string& key) const;

    /// Whose line the key is: the first Mobile owner, or else the first of the other phone fields under it.
    std::optional<NumberOwner> find_owner(const std::u16string& key) const;

private:
    struct Added {
        NumberOwner owner;
        std::uint64_t order; ///< Of the additions to the index, so that under one key the first can be told.
    };
    /// By key, packed into a number, which is quicker to hash and to compare than the text.
    using Owners = std::unordered_multimap<std::uint64_t, Added>;

    void add(Owners& index, std::u16string_view key, NumberOwner owner);
    /// Drops every field of the entry under that key.
    static void remove(Owners& index, std::u16string_view key, const ContactEntry& entry);
    static const NumberOwner* first_under(const Owners& index, std::u16string_view key);

    Owners mobiles_;
    Owners other_phones_;
    std::uint64_t additions_ = 0;
};

} // namespace kivrel::contacts
