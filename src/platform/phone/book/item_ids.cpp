#include "platform/phone/book/item_ids.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/phone/stable_hash.h"

namespace kivrel::platform {
namespace {

using Key = std::uint64_t;

Key file_of(const Identity& identity) {
    return identity.file;
}

Key uid_of(const Identity& identity) {
    return identity.uid;
}

Key digest_of(const Identity& identity) {
    return identity.digest;
}

Key name_of(const Identity& identity) {
    return identity.name();
}

bool is_alike(const Identity& known, const Identity& card) {
    return known.may_be(card) && known.resembles(card);
}

bool is_same_person(const Identity& known, const Identity& card) {
    return known.may_be(card) && known.name() == card.name() && known.shares_address(card);
}

Key salted(Key key, Key salt) {
    return stable_hash(std::string_view(), stable_hash(std::string_view(), key) + salt);
}

ItemId id_from(Key seed) {
    return static_cast<ItemId>(seed % std::numeric_limits<ItemId>::max()) + 1;
}

Key seed_of(const Identity& card) {
    return card.uid != 0 ? card.uid : salted(card.file, card.name());
}

} // namespace

/// A card is the contact of a record when both have the same key, other than 0, and the rule confirms it.
struct ItemIds::Rule {
    Key (*key)(const Identity&);
    bool (*confirms)(const Identity& known, const Identity& card);
    /// Such a key says nothing once two contacts have it, as a UID does that was copied along with a card.
    bool needs_unique_key = false;
};

struct ItemIds::Claims {
    std::span<const Identity> cards;
    /// 0 while a card has none.
    std::vector<ItemId> ids;

    std::unordered_multimap<Key, std::size_t> open_by(Key (*key)(const Identity&)) const {
        std::unordered_multimap<Key, std::size_t> open;
        open.reserve(static_cast<std::size_t>(std::ranges::count(ids, 0)));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (ids[i] == 0 && key(cards[i]) != 0) open.emplace(key(cards[i]), i);
        }
        return open;
    }
};

ItemIds::ItemIds(const std::vector<IdRecord>& records) {
    entries_.reserve(records.size());
    for (const IdRecord& record : records) entries_.push_back({record, false});
}

std::vector<ItemId> ItemIds::claim(std::span<const Identity> cards) {
    using Card = const Identity&;
    // From the surest to the least sure.
    static constexpr std::array kRules{
        Rule{file_of, [](Card known, Card card) { return known == card; }}, // untouched
        Rule{uid_of, [](Card, Card) { return true; }, true},                // the only one with its UID
        Rule{file_of, is_same_person},                                      // edited, perhaps beside a copy
        Rule{digest_of, is_alike},                                          // moved to another file
        Rule{file_of, is_alike},                                            // edited more deeply
        Rule{name_of, is_same_person},                                      // moved and edited
    };
    Claims claims{cards, std::vector<ItemId>(cards.size())};
    for (const Rule& rule : kRules) recognise(claims, rule);
    create_ids(claims);
    note_presence();
    return std::move(claims.ids);
}

void ItemIds::recognise(Claims& claims, const Rule& rule) {
    if (std::ranges::all_of(entries_, &Entry::is_held)) return;
    auto open = claims.open_by(rule.key);
    if (open.empty()) return;
    if (rule.needs_unique_key) {
        std::unordered_set<Key> seen;
        for (const Entry& entry : entries_) {
            const Key key = rule.key(entry.identity);
            if (open.contains(key) && (open.count(key) > 1 || !seen.insert(key).second)) open.erase(key);
        }
    }
    const auto offer = [&](Entry& entry) {
        const Key key = rule.key(entry.identity);
        for (auto card = open.find(key); card != open.end() && card->first == key; ++card) {
            if (!rule.confirms(entry.identity, claims.cards[card->second])) continue;
            claims.ids[card->second] = entry.id;
            entry.is_held = true;
            set_identity(entry, claims.cards[card->second]);
            open.erase(card);
            return;
        }
    };
    // A duplicate that was deleted long ago looks just like the contact that was kept.
    for (const Presence presence : {Presence::Recent, Presence::Gone}) {
        for (Entry& entry : entries_) {
            if (!entry.is_held && entry.presence == presence) offer(entry);
        }
    }
}

// An id that two cards ask for goes to neither: if the records were lost, nobody knows whose it was.
void ItemIds::create_ids(Claims& claims) {
    std::unordered_map<ItemId, int> demand;
    for (std::size_t i = 0; i < claims.cards.size(); ++i) {
        if (claims.ids[i] == 0) ++demand[id_from(seed_of(claims.cards[i]))];
    }
    std::vector<Entry> created;
    for (std::size_t i = 0; i < claims.cards.size(); ++i) {
        if (claims.ids[i] != 0) continue;
        const Identity& card = claims.cards[i];
        Key seed = seed_of(card);
        bool is_uncontested = demand[id_from(seed)] == 1;
        while (!is_uncontested || find(id_from(seed))) {
            seed = salted(seed, card.file);
            is_uncontested = demand.try_emplace(id_from(seed), 1).second;
        }
        claims.ids[i] = id_from(seed);
        created.push_back({{card, claims.ids[i]}, true});
    }
    add(std::move(created));
}

void ItemIds::note_presence() {
    for (Entry& entry : entries_) {
        const Presence presence = entry.is_held ? Presence::Recent : Presence::Gone;
        if (std::exchange(entry.presence, presence) != presence) is_saved_ = false;
    }
}

void ItemIds::add(std::vector<Entry> created) {
    if (created.empty()) return;
    std::ranges::sort(created, {}, &Entry::id);
    const auto middle = entries_.insert(entries_.end(), created.begin(), created.end());
    std::ranges::inplace_merge(entries_, middle, {}, &Entry::id);
    is_saved_ = false;
}

void ItemIds::release(ItemId id) {
    find(id)->is_held = false;
}

void ItemIds::update(ItemId id, const Identity& identity) {
    set_identity(*find(id), identity);
}

std::optional<std::string> ItemIds::take_unsaved() {
    if (std::exchange(is_saved_, true)) return std::nullopt;
    return id_file_bytes(std::vector<IdRecord>(entries_.begin(), entries_.end()));
}

void ItemIds::set_identity(Entry& entry, const Identity& identity) {
    if (std::exchange(entry.identity, identity) != identity) is_saved_ = false;
}

ItemIds::Entry* ItemIds::find(ItemId id) {
    const auto entry = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
    return entry != entries_.end() && entry->id == id ? &*entry : nullptr;
}

} // namespace kivrel::platform
