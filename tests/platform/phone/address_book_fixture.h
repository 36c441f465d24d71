#pragma once

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <map>
#include <optional>

#include "platform/phone/address_book.h"
#include "platform/phone/sample_cards.h"
#include "support/scratch_home.h"

namespace kivrel::test {

class AddressBookFixture : public testing::Test {
protected:
    std::filesystem::path file(std::string_view name) const { return home.contacts() / name; }
    void put(std::string_view name, std::string_view lines) const { write_file(file(name), card_text(lines)); }

    /// Starts the program again, and gives each contact's id under its first value.
    std::map<std::string, platform::ItemId> restart() {
        book.emplace();
        std::map<std::string, platform::ItemId> ids;
        for (const auto& item : book->load()) ids[platform::to_utf8(item.properties.at(0).text)] = item.id;
        return ids;
    }

    /// From now on the test may mount disks that no other process sees. False without the privilege.
    static bool allow_mounting() {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }
    /// Over the folder of contacts; `options` as for tmpfs, such as "size=16k".
    bool mount_empty_disk(const char* options = nullptr) const {
        std::filesystem::create_directories(home.contacts());
        return ::mount("none", home.contacts().c_str(), "tmpfs", 0, options) == 0;
    }
    bool unmount_disk() const { return ::umount2(home.contacts().c_str(), MNT_DETACH) == 0; }

    ScratchHome home;
    std::optional<platform::AddressBook> book{std::in_place};
};

} // namespace kivrel::test
