/*
 * Plays the programs that share the phone's data: it creates, changes, copies, renames, wrecks and
 * deletes cards in the contacts folder, and adds calls to the log. Choices come from the monkey's
 * Dice, and a text in view can steer a change to the card that the user is looking at. The paths
 * of wrecked cards are remembered until they are written whole again or cleared up, so that the
 * folder can be made readable before it is compared with the Document.
 */
#include "other_programs.h"

#include <algorithm>
#include <utility>

#include "platform/system/clock.h"
#include "platform/system/encoding.h"
#include "platform/system/files.h"
#include "support/phone_data.h"
#include "support/surfaces.h"

namespace kivrel::test {
namespace {

namespace fs = std::filesystem;
using platform::CallDirection;

// The folder hovers around this count: below it, every second change creates a card, otherwise one
// in ten, and above four times as many, 120, it is cut back to 30.
constexpr int kUsualCardCount = 30;

// clang-format off
constexpr const char* kNumberProperties[] = {
    "TEL;TYPE=CELL:", "TEL;TYPE=CELL:", "TEL;TYPE=WORK:", "TEL;TYPE=HOME:", "TEL;TYPE=FAX:", "item1.TEL:"};
constexpr const char* kTextProperties[] = {"ORG:", "ORG:", "EMAIL:", "EMAIL:", "URL:", "NICKNAME:", "TITLE:", "FN:"};
constexpr const char* kPhotoLines[] = {
    "PHOTO;ENCODING=b;TYPE=GIF:R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs=\r\n", "PHOTO;ENCODING=b:QUJD\r\n"};
// clang-format on

std::string uid_in(const std::string& card) {
    // The line break before the name keeps a longer property that ends in UID from matching.
    const auto start = card.find("\nUID:");
    if (start == card.npos) return "lost";
    const auto value = start + std::string_view("\nUID:").size();
    // Takes what lies up to the carriage return: "\nUID:ab\r\n" gives "ab". Without one, the count
    // is so large that substr takes all the rest.
    return card.substr(value, card.find('\r', value) - value);
}

} // namespace

OtherPrograms::OtherPrograms(const ScratchHome& home, Dice& dice) : home_(home), dice_(dice) {
    fs::create_directories(home.contacts());
    for (int count = 0; count < kUsualCardCount; ++count) {
        const Path file = new_file();
        // A new card's id is its file name without the extension. Renaming, copying or putting in
        // somebody else later breaks that tie.
        write_card(file, file.stem());
        add_call();
    }
    write_file(home.root() / "large.bmp", bmp_of(noise({300, 200}, 1)));
    write_file(home.root() / "small.bmp", bmp_of(noise({3, 50}, 2)));
    write_file(home.root() / "text.jpg", "no picture");
}

std::string OtherPrograms::change_folder(const std::string& text_in_view) {
    const std::vector<Path> all = cards();
    if (std::ssize(all) > 4 * kUsualCardCount) {
        std::for_each(all.begin() + kUsualCardCount, all.end(), [](const Path& file) { fs::remove(file); });
        return "deletes many cards";
    }
    // An empty folder must get a card here, since the choice below needs at least one.
    if (all.empty() || dice_.one_in(std::ssize(all) < kUsualCardCount ? 2 : 10)) {
        const Path file = new_file();
        write_card(file, file.stem());
        return "creates " + file.filename().string();
    }

    const Path file = choose_card(all, text_in_view);
    const auto did = [&](const char* what) { return what + (" " + file.filename().string()); };
    // A wrecked file skips cases 0 to 2: renamed or copied, the wreck would lie under a path that
    // broken_ does not know, and clear_up() would leave it there.
    switch (broken_.contains(file) ? dice_.between(3, 9) : dice_.below(10)) {
    case 0: return fs::rename(file, new_file()), did("renames");
    // The copy keeps the UID, so two files then claim the same one.
    case 1: return write(new_file(), read_file(file)), did("copies");
    case 2: return break_card(file), did("breaks");
    case 3:
    case 4: return fs::remove(file), did("deletes");
    case 5: return write_card(file, new_uid()), did("puts somebody else into");
    default: return write_card(file, uid_in(read_file(file))), did("changes");
    }
}

void OtherPrograms::clear_up() {
    // A path may be gone already, by a deletion since; remove() then just returns false.
    for (const Path& file : std::exchange(broken_, {})) fs::remove(file);
}

void OtherPrograms::add_call() {
    constexpr CallDirection kDirections[] = {CallDirection::Incoming, CallDirection::Outgoing, CallDirection::Missed};
    SampleCall call{.number = dice_.one_in(10) ? "" : dice_.phone_number(),
                    .direction = dice_.pick(kDirections),
                    .start = std::chrono::floor<std::chrono::microseconds>(platform::utc_now())};
    if (dice_.one_in(10)) call.number = platform::to_utf8(dice_.text());
    // Up to 99 hours back, so the order in the log need not be the order of the calls.
    if (dice_.one_in(10)) call.start -= std::chrono::hours(dice_.below(100));
    if (dice_.one_in(10)) call.duration.reset();
    append_call(home_.call_log(), call);
    if (dice_.one_in(100)) run_sql(home_.call_log(), "DELETE FROM calls");
}

fs::path OtherPrograms::some_file() {
    constexpr const char* kNames[] = {"large.bmp", "small.bmp", "text.jpg", "missing.png"};
    return home_.root() / dice_.pick(kNames);
}

std::vector<fs::path> OtherPrograms::cards() const {
    std::vector<Path> files(fs::directory_iterator(home_.contacts()), {});
    // A directory is listed in no fixed order. Sorted, the same roll picks the same card, and the
    // same cards outlive the cut in change_folder().
    std::ranges::sort(files);
    return files;
}

fs::path OtherPrograms::choose_card(const std::vector<Path>& cards, const std::string& text_in_view) {
    const auto in_view = std::ranges::find_if(
        cards, [&](const Path& file) { return read_file(file).find(text_in_view) != std::string::npos; });
    // An empty text would be found in every file and always give the first card, so it leads to a
    // random one. Otherwise the card in view is taken three times in four.
    return in_view == cards.end() || text_in_view.empty() || dice_.one_in(4) ? dice_.pick(cards) : *in_view;
}

void OtherPrograms::write_card(const Path& file, const std::string& uid) {
    write(file, vcard(uid, card_lines()));
    broken_.erase(file);
}

void OtherPrograms::break_card(const Path& file) {
    const std::string card = read_file(file);
    const std::string wrecks[] = {"", card.substr(0, card.size() / 2), card + card, "\xFF\xFE not a card"};
    write(file, dice_.pick(wrecks));
    broken_.insert(file);
}

void OtherPrograms::write(const Path& file, const std::string& bytes) {
    // The file may vanish before it is written, be overwritten in place or be replaced, so the
    // program meets different kinds of notices for one change.
    if (dice_.one_in(4)) fs::remove(file);
    if (dice_.one_in(2)) {
        write_file(file, bytes);
    } else {
        platform::replace_file(file, bytes);
    }
}

std::string OtherPrograms::card_lines() {
    // Every card written whole carries this line, by which expect_document_equals_folder() sees
    // that a save has kept it.
    std::string lines(kForeignLine);
    if (!dice_.one_in(8)) {
        lines += "N:" + value() + ";";
        // A second statement, because operands of one + may be evaluated in either order, and the
        // two draws could change places.
        lines += value() + ";;;\r\n";
    }
    for (int count = dice_.below(dice_.one_in(8) ? 12 : 3); count > 0; --count) {
        lines += dice_.pick(kNumberProperties);
        lines += dice_.phone_number() + "\r\n";
    }
    for (int count = dice_.below(5); count > 0; --count) {
        lines += dice_.pick(kTextProperties);
        lines += value() + "\r\n";
    }
    return dice_.one_in(5) ? lines + dice_.pick(kPhotoLines) : lines;
}

std::string OtherPrograms::value() {
    std::string value;
    if (dice_.one_in(8)) return value;
    for (const char byte : platform::to_utf8(dice_.text())) {
        // A raw line break or zero byte would cut the property short, so each becomes a backslash
        // and an n; "\r\n" gives two. Semicolons and commas stay as they are, and can split a
        // value into parts.
        value += byte == '\n' || byte == '\r' || byte == '\0' ? "\\n" : std::string(1, byte);
    }
    return value;
}

} // namespace kivrel::test
