/*
 * Turns a device's request to run or open something into a detached process on the host.
 * `start_program` picks the route by the file's name: a web address, a message or a file that is
 * looked up. Each route checks its input and either refuses it with a report or ends in
 * `start_detached`, directly or through `xdg-open`. Success means only that a process started, not
 * that it did its work.
 */
#include "platform/system/programs.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include "platform/system/device_path.h"
#include "platform/system/encoding.h"
#include "platform/system/failure.h"
#include "platform/system/locale.h"
#include "platform/system/qt_text.h"

namespace kivrel::platform {
namespace {

bool start_detached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Keeps the child from reading the terminal or pipe that this process has as its input.
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached()) return true;
    report_failure("cannot start", program.toStdString(), process.errorString().toStdString());
    return false;
}

/// The target starts with a scheme or a slash, so it is never taken for an option.
bool open_on_desktop(const QString& target) {
    return start_detached("xdg-open", {target});
}

bool refuse(const QString& target, std::string_view why) {
    report_failure("will not open", target.toStdString(), why);
    return false;
}

QString recipient_uri(const QString& scheme, const QString& recipient) {
    return scheme + ':' + QUrl::toPercentEncoding(recipient, "+@");
}

bool open_web_page(const QString& address) {
    // "example.org:8080" is a host and its port, not a scheme.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9]+($|[/?#]))");
    const QUrl url(scheme.match(address).hasMatch() ? address : "https://" + address);
    if (!url.isValid()) return refuse(address, "it is no web address");
    if (url.scheme() != "https" && url.scheme() != "http") return refuse(address, "a web page is http or https");
    if (url.host().isEmpty()) return refuse(address, "it names no host");
    return open_on_desktop(url.toString(QUrl::FullyEncoded));
}

bool open_message(const QString& command_line) {
    static constexpr QLatin1StringView kMail("mailto:");
    if (command_line.startsWith(kMail)) {
        return open_on_desktop(recipient_uri("mailto", command_line.sliced(kMail.size())));
    }
    // The whole line must have this form, and no value can contain a quote. Group 1 is the
    // recipient, group 2 the body.
    static const QRegularExpression form(R"re(\A-service "[^"]*" -to "([^"]*)" -body "([^"]*)"\z)re");
    const auto sms = form.match(command_line);
    if (!sms.hasMatch()) return refuse(command_line, "it is neither an e-mail nor an SMS");
    const QString body = sms.captured(2).isEmpty() ? QString() : "?body=" + QUrl::toPercentEncoding(sms.captured(2));
    return open_on_desktop(recipient_uri("sms", sms.captured(1)) + body);
}

bool open_file(std::u16string_view file, const QString& parameters) {
    const auto on_host = find_on_host(file);
    if (!on_host) return refuse(to_qt(file), "there is no such file");
    const QFileInfo info(*on_host);
    if (info.suffix().toLower() != "exe") return open_on_desktop(info.filePath());
    // An empty string would still count as an argument, so empty parameters become an empty list.
    return start_detached(info.filePath(), parameters.isEmpty() ? QStringList() : QStringList(parameters));
}

} // namespace

bool start_program(std::u16string_view file, std::u16string_view parameters) {
    const auto is = [&](std::u16string_view name) { return equal_ignoring_case(file, name); };
    // Only the bare name means the browser; a path that ends in it is looked up as a file.
    if (is(u"iexplore.exe")) return open_web_page(to_qt(parameters).trimmed());
    if (is(uR"(\Windows\Tmail.exe)") || is(uR"(\Windows\pmail.exe)")) return open_message(to_qt(parameters));
    return open_file(file, to_qt(parameters));
}

bool open_recipient(std::string_view scheme, std::u16string_view recipient) {
    return open_on_desktop(recipient_uri(to_qt(from_utf8(scheme)), to_qt(recipient)));
}

} // namespace kivrel::platform
