#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dice.h"
#include "support/scratch_home.h"

namespace kivrel::test {

/// What shares the device with Quillbook: a sync tool at work in the contacts folder, and the dialler.
class OtherPrograms {
public:
    /// A line of every card that they write. Quillbook does not show it, and must never lose it.
    static constexpr std::string_view kForeignLine = "X-SYNC-STATE;KIND=odd:keep\\, me\r\n";
    static constexpr std::string_view kUidPrefix = "outside-";

    /// Starts with some contacts and calls.
    OtherPrograms(const ScratchHome& home, Dice& dice);

    /// Creates, changes, renames, breaks or deletes a card, and tells which. Most often it is one that holds
    /// `text_in_view`.
    std::string change_folder(const std::string& text_in_view);

    /// Deletes the cards that were left broken.
    void clear_up();

    void add_call();

    /// A file for the picture chooser: a picture, something else, or none at all.
    std::filesystem::path some_file();

private:
    using Path = std::filesystem::path;

    std::vector<Path> cards() const;
    Path choose_card(const std::vector<Path>& cards, const std::string& text_in_view);
    Path new_file() { return home_.contacts() / (new_uid() + ".vcf"); }
    std::string new_uid() { return std::string(kUidPrefix) + std::to_string(++serial_); }

    void write_card(const Path& file, const std::string& uid);
    void break_card(const Path& file);
    void write(const Path& file, const std::string& bytes);
    std::string card_lines();
    std::string value();

    const ScratchHome& home_;
    Dice& dice_;
    std::set<Path> broken_;
    int serial_ = 0;
};

} // namespace kivrel::test
