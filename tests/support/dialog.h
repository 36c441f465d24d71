#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QDialog;

namespace kivrel::test {

/// A modal dialog that is up, as its user sees it.
class Dialog {
public:
    explicit Dialog(QDialog& dialog) : dialog_(dialog) {}

    bool is_up() const;
    std::u16string title() const;

    /// What its labels say, a line each.
    std::u16string text() const;

    /// What its single-line fields hold, in the order in which they were made.
    std::vector<std::u16string> fields() const;

    /// What its push buttons read, in the order in which they were made.
    std::vector<std::u16string> buttons() const;

    /// Types over the text of one of those fields.
    void fill(std::size_t field, std::u16string_view text);

    bool asks_for_file() const;

    /// Nothing of it is beyond the window that it belongs to, which is the screen.
    bool fits_in_its_window() const;

    /// For a file dialog: picks the file and accepts.
    void choose_file(const std::filesystem::path& file);

    void accept();

private:
    QDialog& dialog_;
};

} // namespace kivrel::test
