#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivrel::contacts {

// What the Document's actions hand over to. All of them return at once and show nothing when they fail.

/// Whether the phone accepted the call.
bool make_phone_call(std::u16string_view number);

/// Opens a new message in the messaging program, in the first store that has "SMS" in its name.
void send_sms_message(std::u16string_view number, std::u16string_view text);

std::vector<std::u16string> list_message_stores();

void start_mail_client(std::u16string_view argument);

} // namespace kivrel::contacts
