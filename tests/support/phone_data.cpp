/*
 * Writes made-up contacts as vCard files and made-up calls as rows of an SQLite table. The mobile
 * numbers that write_sample_contacts() returns are meant to be passed to write_sample_calls(), so
 * that most calls belong to a contact. The random generators have fixed seeds, so equal arguments
 * give equal data, except that call times count back from the present.
 */
#include "support/phone_data.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <stdexcept>

#include <QDateTime>

#include "platform/system/clock.h"
#include "support/scratch_home.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;
using platform::CallDirection;
using platform::CallTime;

constexpr std::array kFirstNames{"Aaron", "Aiko",  "Amara",   "Anna",   "Bruno",  "Carmen", "Chidi",  "Dagny",
                                 "Elif",  "Émile", "Farid",   "Freya",  "Gustav", "Hana",   "Ines",   "Ivan",
                                 "Jonas", "Kavya", "Leila",   "Łukasz", "Mateo",  "Mei",    "Nils",   "Noah",
                                 "Olga",  "Priya", "Quentin", "Rosa",   "Ruth",   "Sami",   "Tariq",  "Ulla",
                                 "Vera",  "Wei",   "Ximena",  "Yusuf",  "Zoë",    "Анна",   "Дмитрий"};
constexpr std::array kNameStems{"Ad",  "Al",  "Berg", "Bian", "Car", "Dub", "Ev",  "Fal", "Gar",  "Hol",
                                "Iv",  "Jan", "Kow",  "Lind", "Mor", "Nov", "Ok",  "Pet", "Quin", "Ros",
                                "San", "Tan", "Ul",   "Vas",  "Wil", "Xan", "Yam", "Zim", "Öz"};
constexpr std::array kNameEndings{"",    "ams", "ani", "berg", "chi", "dal", "ell", "escu", "ez",    "ford", "ic",
                                  "ini", "ley", "man", "ois",  "ov",  "sen", "ski", "son",  "ström", "ton"};
// Two of the eight entries are empty, so about a quarter of the contacts have no company and get
// no ORG line.
constexpr std::array kCompanies{
    "", "", "Atelier 9", "City Library", "Harbour Freight", "Lantern Studio", "Northwind", "Polar Labs"};

constexpr auto kRingingTime = 5s;
// Does not divide a day evenly, so the calls drift through the hours from one day to the next.
constexpr auto kTimeBetweenCalls = 97min;
constexpr std::size_t kFrequentNumbers = 200;

// The choices must not be empty, as the remainder would divide by zero. The standard fixes the
// output of mt19937 but not that of its distributions, so the plain remainder picks the same with
// any library.
template <typename Choices>
std::string pick(const Choices& choices, std::mt19937& random) {
    return choices[random() % choices.size()];
}

std::string sample_lines(int index, const std::string& mobile, std::mt19937& random) {
    // The picks are separate statements because the operands of + may be evaluated in any order,
    // which would let the names depend on the compiler.
    const std::string first = pick(kFirstNames, random);
    std::string last = pick(kNameStems, random);
    last += pick(kNameEndings, random);
    const std::string company = pick(kCompanies, random);
    return "N:" + last + ";" + first + ";;;\r\nFN:" + first + " " + last + "\r\n" +
           (company.empty() ? "" : "ORG:" + company + "\r\n") + "TEL;TYPE=CELL:" + mobile +
           "\r\nTEL;TYPE=WORK:+1 303 " + std::to_string(5'000'000 + index) + "\r\nEMAIL;TYPE=INTERNET:person" +
           std::to_string(index) + "@example.org\r\n";
}

// Gives a quoted SQL literal in UTC. The fraction is padded to six digits, which takes CallTime to
// count microseconds: 7 ms is 7000 and becomes ".007000". Without the padding it would read as
// ".7000".
std::string sql_time(CallTime time) {
    const auto whole = std::chrono::floor<std::chrono::seconds>(time);
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(whole.time_since_epoch().count()).toUTC();
    const QString fraction = QString::number((time - whole).count()).rightJustified(6, u'0');
    return ("'" + moment.toString(u"yyyy-MM-ddTHH:mm:ss.") + fraction + "Z'").toStdString();
}

std::string sql_insert(const SampleCall& call) {
    // %Q adds the quotes and doubles those inside the number, and writes a bare NULL for a null
    // pointer, which is how an empty number is stored. The string is SQLite's and must go back
    // through sqlite3_free.
    const std::unique_ptr<char, decltype(&sqlite3_free)> target(
        sqlite3_mprintf("%Q", call.number.empty() ? nullptr : call.number.c_str()), sqlite3_free);
    // An outgoing call at 12:00:00 that lasts 60 s is answered at 12:00:05 and ends at 12:01:05.
    // The end depends on the duration alone, so a missed call that has one gets an end but no
    // answer time.
    const CallTime answer = call.start + kRingingTime;
    return std::string("INSERT INTO calls VALUES (NULL, ") + target.get() +
           (call.direction == CallDirection::Outgoing ? ", 0, " : ", 1, ") + sql_time(call.start) + ", " +
           (call.direction == CallDirection::Missed ? "NULL" : sql_time(answer)) + ", " +
           (call.duration ? sql_time(answer + *call.duration) : "NULL") + ", 'tel');";
}

} // namespace

// The journal mode comes before BEGIN because SQLite cannot switch to WAL inside a transaction.
// One transaction around the inserts spares a commit for each call and shows other connections all
// of the calls or none.
void append_calls(const std::filesystem::path& history, std::span<const SampleCall> calls) {
    std::string statements =
        "PRAGMA journal_mode = WAL; BEGIN; CREATE TABLE IF NOT EXISTS calls (id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " target TEXT, inbound INTEGER, start BLOB, answered BLOB, end BLOB, protocol TEXT);";
    for (const SampleCall& call : calls) statements += sql_insert(call);
    run_sql(history, statements + "COMMIT;");
}

void append_call(const std::filesystem::path& history, const SampleCall& call) {
    append_calls(history, {&call, 1});
}

void run_sql(const std::filesystem::path& database, const std::string& statements) {
    std::filesystem::create_directories(database.parent_path());
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    // Owns the connection from here on, so it is closed on the throw as well, which rolls back a
    // transaction left open. The exception copies the message before that, while the connection
    // that holds it still exists.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(connection, sqlite3_close);
    if (sqlite3_exec(connection, statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection));
    }
}

// The lines must be empty or end in CRLF, since END:VCARD follows them directly.
std::string vcard(std::string_view uid, std::string_view lines) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + std::string(uid) + "\r\n" + std::string(lines) + "END:VCARD\r\n";
}

// Index 100 gives sample-000100.vcf with the mobile number +1 202 2000100. The seed is the first
// index, so the same index in another batch keeps its numbers but may get another name. Files of
// the same index are meant to share one UID.
std::vector<std::string> write_sample_contacts(const std::filesystem::path& folder, int count, int first_index) {
    std::mt19937 random(first_index);
    std::vector<std::string> mobiles;
    for (int index = first_index; index < first_index + count; ++index) {
        const std::string uid = "sample-" + QString::number(index).rightJustified(6, u'0').toStdString();
        mobiles.push_back("+1 202 " + std::to_string(2'000'000 + index));
        write_file(folder / (uid + ".vcf"), vcard(uid, sample_lines(index, mobiles.back(), random)));
    }
    return mobiles;
}

void write_sample_calls(const std::filesystem::path& history, int count, std::span<const std::string> known_numbers) {
    constexpr std::array kDirections{CallDirection::Outgoing, CallDirection::Outgoing, CallDirection::Incoming,
                                     CallDirection::Incoming, CallDirection::Missed};
    // Only the first 200 known numbers are used, so that with many contacts the calls still repeat
    // some of them.
    const auto frequent = known_numbers.first(std::min(known_numbers.size(), kFrequentNumbers));
    const CallTime now = std::chrono::floor<CallTime::duration>(platform::utc_now());
    std::mt19937 random(1);
    std::vector<SampleCall> calls;
    // Runs from the oldest call to the newest, so that row ids rise with time: a count of 3 gives
    // calls 291, 194 and 97 minutes ago. The longest lasts 904 s, well short of the gap to the
    // next.
    for (int age = count; age > 0; --age) {
        // About four calls in five use a known number. The check for emptiness comes first and
        // keeps pick() from an empty list; then all calls come from made-up numbers.
        const bool is_known = !frequent.empty() && random() % 5 != 0;
        // Braces evaluate their parts from left to right, so the random draws keep a fixed order.
        calls.push_back({is_known ? pick(frequent, random) : "+44 20 " + std::to_string(7'946'000 + random() % 999),
                         kDirections[random() % kDirections.size()], now - age * kTimeBetweenCalls,
                         std::chrono::seconds(5 + random() % 900)});
    }
    append_calls(history, calls);
}

} // namespace kivrel::test
