/*
 * Turns attribute texts into numbers, points, rectangles and colours. Compound forms are split and
 * their parts handed down, from rectangle to point to coordinate to integer. Each part keeps the
 * place of the whole value, so an error deep down still points to the source.
 */
#include "skin_compiler/values.h"

#include <utility>

#include <QRegularExpression>
#include <QStringList>

namespace kivrel::skin_compiler {
namespace {

[[noreturn]] void fail_as_not(const Value& value, const QString& form) {
    value.where.fail("'" + value.text + "' is not " + form);
}

// Empty parts count: "1,2,3" fails here, while "1," passes and its empty second part fails as an
// integer.
std::pair<Value, Value> split_in_two(const Value& value, QChar separator, const QString& form) {
    const QStringList parts = value.text.split(separator);
    if (parts.size() != 2) fail_as_not(value, form);
    return {{parts.front(), value.where}, {parts.back(), value.where}};
}

// Accepts -32768 to 32767.
int parse_coordinate(const Value& value) {
    const int coordinate = parse_integer(value);
    if (!std::in_range<std::int16_t>(coordinate)) fail_as_not(value, "a coordinate of 16 bits");
    return coordinate;
}

} // namespace

int parse_integer(const Value& value) {
    bool ok = false;
    // A failed conversion also returns 0, so only the flag tells it from a written "0". Numbers
    // beyond int fail as well.
    const int integer = value.text.toInt(&ok);
    if (!ok) fail_as_not(value, "an integer");
    return integer;
}

Point parse_point(const Value& value) {
    const auto [x, y] = split_in_two(value, ',', "a point (x,y)");
    return {parse_coordinate(x), parse_coordinate(y)};
}

Rect parse_rect(const Value& value) {
    const auto [first, second] = split_in_two(value, ' ', "a rectangle (x,y x,y)");
    const Point start = parse_point(first);
    // The second argument is the difference of the corners: "10,20 30,50" gives 20,30.
    return Rect::at(start, parse_point(second) - start);
}

Color parse_color(const Value& value) {
    static const QRegularExpression kForm("^#[0-9a-fA-F]{6}$");
    // fromHex skips characters that are not hex digits, so the form is checked first; this ensures
    // the three bytes read below. "#ff8000" becomes 255, 128, 0.
    if (!kForm.match(value.text).hasMatch()) fail_as_not(value, "a colour (#rrggbb, or a name from <colors>)");
    const QByteArray rgb = QByteArray::fromHex(value.text.mid(1).toLatin1());
    return {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]), static_cast<std::uint8_t>(rgb[2])};
}

} // namespace kivrel::skin_compiler
