/*
 * Fills an empty folder with contacts, favourites, calls and a missed-call count that agree with
 * one another. `make_demo_home` first points the process's settings at the folder, so that the
 * later writes land there, and then uses one list of people for all of them. `demo_environment`
 * names the same places as variables for a program to be started, so its file names must match
 * those in `move_to_empty_home`.
 */
#include "demo_data/demo_home.h"

#include <cstdlib>
#include <stdexcept>

#include "contacts/model/favorites_file.h"
#include "demo_data/calls.h"
#include "demo_data/people.h"
#include "demo_data/portrait.h"
#include "platform/phone/address_book.h"
#include "platform/phone/missed_calls.h"
#include "platform/system/settings.h"
#include "utility/registry.h"

namespace kivrel::demo {
namespace {

constexpr std::size_t kPeople = 200;
constexpr std::size_t kFriends = 8; ///< The first of the people: they are the favourites, and they call.
// Applies after the friends, who all have a photo: the next ones are people 9, 12 and 15.
constexpr std::size_t kPeoplePerPhoto = 3;
// The two latest entries of the call list are missed calls; change both together.
constexpr int kUnseenMissedCalls = 2;

namespace fs = std::filesystem;

std::string variable(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : otherwise;
}

/// Where the user's desktop keeps its data, as the desktop's own programs find it.
std::string desktop_data_folder() {
    // A relative path is passed over in favour of the default below HOME, as the XDG rules ask.
    const std::string folder = variable("XDG_DATA_HOME", "");
    return folder.starts_with('/') ? folder : variable("HOME", "") + "/.local/share";
}

void move_to_empty_home(const std::filesystem::path& home) {
    // A folder that does not exist yet is accepted too. The check runs before anything is written,
    // so existing data is left alone.
    if (std::filesystem::exists(home) && !std::filesystem::is_empty(home)) {
        throw std::runtime_error(home.string() + " is not empty");
    }
    platform::use_settings({.home = home, .contacts = home / "contacts", .call_log = home / "calls.db"});
}

// The ids come back in the order of the people, which lets the caller take the friends as the
// first ones. The first failure throws and leaves the contacts written so far.
std::vector<int> add_contacts(const std::vector<Person>& people) {
    platform::AddressBook book;
    std::vector<int> ids;
    for (const Person& person : people) {
        const platform::WriteResult<platform::ItemId> id = book.add(person.values);
        // The id is appended only at the end of the round, so the size is still the index of this
        // person.
        const bool has_photo = ids.size() < kFriends || ids.size() % kPeoplePerPhoto == 0;
        if (!id || (has_photo && !book.set_picture(*id, draw_portrait(ids.size())))) {
            throw std::runtime_error("a contact could not be written");
        }
        ids.push_back(*id);
    }
    return ids;
}

} // namespace

void make_demo_home(const std::filesystem::path& folder) {
    // Must come first, because the writes below go wherever the settings point. The path is made
    // absolute so that it does not depend on the working directory later.
    move_to_empty_home(std::filesystem::absolute(folder));
    const std::vector<Person> people = invent_people(kPeople);
    const std::vector<int> ids = add_contacts(people);
    contacts::write_favorites_file(std::span(ids).first(kFriends));
    write_call_history(platform::settings().call_log, std::span(people).first(kFriends));
    reg_set_dword(platform::kPhoneStateKey, platform::kMissedCallCount, kUnseenMissedCalls);
}

// The desktop's real data folder moves to the head of the search list, because XDG_DATA_HOME now
// points into the demo home. It is worked out from this process's own environment.
std::vector<std::string> demo_environment(const fs::path& home) {
    return {
        "QUILLBOOK_HOME=" + home.string(),
        "QUILLBOOK_CONTACTS=" + (home / "contacts").string(),
        "QUILLBOOK_CALL_LOG=" + (home / "calls.db").string(),
        "XDG_DATA_HOME=" + (home / "desktop").string(),
        "XDG_DATA_DIRS=" + desktop_data_folder() + ":" + variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share"),
    };
}

} // namespace kivrel::demo
