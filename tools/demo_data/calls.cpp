/*
 * Writes a fixed list of calls into an SQLite database, dated back from the present moment.
 * `write_call_history` joins the table definition and one INSERT per call into a single script and
 * runs it at once. The friends' numbers come from the caller's list, so they match contacts made
 * from the same people. The database must not have a `calls` table yet, or the script fails.
 */
#include "demo_data/calls.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include <QDateTime>

namespace kivrel::demo {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

enum class Kind { Incoming, Missed, Outgoing };

struct Call {
    seconds ago;
    int party; ///< One of the friends, or `kStranger`.
    Kind kind;
    // Missed calls leave this at zero, so they end when they start.
    seconds length = 0s;
};

constexpr int kStranger = -1;
constexpr const char* kStrangersNumber = "+44 20 7946 0958";

/// Oldest first, as the dialler writes them.
constexpr Call kCalls[]{
    {220h, 7, Kind::Outgoing, 95s},    {170h, 2, Kind::Incoming, 1260s},
    {146h, kStranger, Kind::Missed},   {121h, 6, Kind::Outgoing, 33s},
    {98h, 0, Kind::Outgoing, 412s},    {75h, 5, Kind::Missed},
    {74h, 5, Kind::Outgoing, 187s},    {50h, 4, Kind::Incoming, 750s},
    {27h, 1, Kind::Outgoing, 3725s},   {295min, kStranger, Kind::Incoming, 47s},
    {143min, 3, Kind::Outgoing, 258s}, {26min, 0, Kind::Missed},
    {9min, 0, Kind::Missed},
};

// "end" is quoted because END is an SQL keyword.
constexpr const char* kCreateTable = R"(CREATE TABLE calls (id INTEGER PRIMARY KEY AUTOINCREMENT, target TEXT,
    inbound INTEGER, start BLOB, answered BLOB, "end" BLOB, protocol TEXT);)";

// The quotes are part of the result, so that it and a bare NULL can fill the same place in the
// statement.
QString time_literal(seconds ago) {
    return '\'' + QDateTime::currentDateTimeUtc().addSecs(-ago.count()).toString(Qt::ISODate) + '\'';
}

QString insert_statement(const Call& call, std::span<const Person> friends) {
    // The stranger is tested first because -1 is no index. The remainder fits the party to a
    // shorter list, so party 7 of five friends is friend 2; the list must not be empty.
    const QString number = call.party == kStranger
                               ? kStrangersNumber
                               : QString::fromStdU16String(friends[call.party % friends.size()].mobile);
    const QString start = time_literal(call.ago);
    // A missed call has no answer time, and other calls are answered as they start. The end lies
    // `length` nearer to now: 47 seconds from 295 minutes ago ends 294 minutes 13 seconds ago.
    return QString("INSERT INTO calls VALUES (NULL, '%1', %2, %3, %4, %5, 'tel');")
        .arg(number, call.kind == Kind::Outgoing ? "0" : "1", start, call.kind == Kind::Missed ? "NULL" : start,
             time_literal(call.ago - call.length));
}

} // namespace

void write_call_history(const std::filesystem::path& file, std::span<const Person> friends) {
    QString script = QString("BEGIN;") + kCreateTable;
    for (const Call& call : kCalls) script += insert_statement(call, friends);
    script += "COMMIT;";

    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Takes the handle before the status is checked, since SQLite usually gives one even when
    // opening fails. It must stay open until `sqlite3_errmsg` has been read.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (status != SQLITE_OK || sqlite3_exec(opened, script.toUtf8(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(opened));
    }
}

} // namespace kivrel::demo
