#include "contacts/model/actions.h"

#include <algorithm>

#include "contacts/model/document.h"
#include "host/application.h"
#include "platform/phone/dialler.h"
#include "platform/phone/messaging.h"
#include "platform/system/programs.h"
#include "utility/dynamic_library.h"
#include "utility/log.h"
#include "utility/system_queries.h"
#include "utility/text.h"

namespace kivrel::contacts {
namespace {

constexpr std::u16string_view kMessagingProgram = uR"(\Windows\Tmail.exe)";

void go_idle() {
    Application::instance()->go_idle();
}

/// A value loses its own quotes, so that it stays one argument.
std::u16string in_quotes(std::u16string_view value) {
    return concat(u"\"", remove_chars(value, u"\""), u"\"");
}

bool is_sms_store(const std::u16string& name) {
    return name.find(u"SMS") != std::u16string::npos;
}

} // namespace

bool make_phone_call(std::u16string_view number) {
    const DynamicLibrary phone(platform::kPhoneLibrary);
    auto* make_call = phone.find<platform::MakeCallFunction>(platform::kMakeCallName);
    return make_call != nullptr && make_call(number);
}

void send_sms_message(std::u16string_view number, std::u16string_view text) {
    const std::vector<std::u16string> stores = list_message_stores();
    const auto store = std::ranges::find_if(stores, is_sms_store);
    if (store == stores.end()) return;
    const std::u16string command_line =
        concat(u"-service ", in_quotes(*store), u" -to ", in_quotes(number), u" -body ", in_quotes(text));
    get_log() << "cmd_line = " << command_line << "\n";
    start_mail_client(command_line);
}

std::vector<std::u16string> list_message_stores() {
    std::vector<std::u16string> names = platform::message_store_names();
    for (const std::u16string& name : names) get_log() << "Store name: " << name << "\n";
    return names;
}

void start_mail_client(std::u16string_view argument) {
    platform::start_program(kMessagingProgram, argument);
}

void Document::call(std::u16string_view number) {
    go_idle();
    make_phone_call(number);
}

void Document::send_sms(std::u16string_view number) {
    if (const auto chat_program = find_installed_file(u"Brenmar Textrill", u"Textrill.exe")) {
        execute_file(*chat_program, concat(u"open:", number));
        return;
    }
    go_idle();
    send_sms_message(number, u"");
}

void Document::send_email(std::u16string_view address) {
    go_idle();
    start_mail_client(concat(u"mailto:", address));
}

void Document::open_url(std::u16string_view url) {
    go_idle();
    kivrel::open_url(url);
}

} // namespace kivrel::contacts
