#pragma once

#include <map>

#include "support/phone.h"

namespace kivrel::test {

// What holds whenever the program is at rest with no finger on it, whatever came before. Each fails the running test.

/// The rows in view are the Document's, no button is pressed, and the text box is open only over an edit in view.
void expect_sound_screen(const Phone& phone);

/// Laying out and drawing everything anew changes no pixel.
void expect_fresh_picture(Phone& phone);

/// The Document comes to hold what the folder holds, in order, and the cards keep the lines that it does not show.
void expect_document_equals_folder(Phone& phone);

/// Escape leads to the main screen, and nothing lies below that.
void expect_way_back(Phone& phone);

/// Each contact by its id, as text that also tells whether it is a favourite.
std::map<int, std::string> describe_contacts();

} // namespace kivrel::test
