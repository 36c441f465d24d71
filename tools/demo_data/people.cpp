/*
 * Invents people from nothing but their index, so each run gives the same ones. The index picks
 * the origin, the names and the phone digits, and also seeds the generator that decides on the
 * optional fields. The properties are collected in `values` for the address book, while the mobile
 * number is also kept apart for other uses, such as the call list.
 */
#include "demo_data/people.h"

#include <random>

#include <QRegularExpression>
#include <QStringList>

namespace kivrel::demo {
namespace {

using enum platform::PropertyId;

/// Names that go together, separated by blanks.
struct Origin {
    // Exactly one blank must separate the names, also where a list continues in a new literal,
    // since a second blank would yield an empty name.
    const char* first_names;
    const char* last_names;
};

// Each origin has 7 first names and 23 last names, except the last one with 11. There a pair would
// return after 77 turns, at index 623; keep the lengths free of common factors when adding names.
constexpr Origin kOrigins[]{
    {"Anna Nils Freja Oskar Ingrid Søren Maja",
     "Berg Bergström Lindqvist Nyman Ekholm Jensen Hagen Virtanen Dahl Aalto Sandberg Holm Iversen Ulvang Falk "
     "Engström Korhonen Lund Moberg Olsen Rask Thorsen Wikander"},
    {"Noah Ruth Oliver Grace Henry Zoe Isla",
     "Adams Evans Carter Quinn Turner Walsh Young Baker Fletcher Underwood Ashby Doyle Gibson Hale Irwin Jarvis "
     "Kemp Lowell Marsh Oakley Price Rowe Sutton"},
    {"Lucía Mateo Inês Diego Carmen Tiago Elena",
     "Alonso García Ibáñez Navarro Ortega Pereira Ramos Vega Castillo Barros Duarte Estrada Ferreira Herrera "
     "Jiménez Lozano Molina Quintana Serrano Torres Uribe Varela Zamora"},
    {"Mei Kenji Yuna Wei Hana Minh Jun",
     "Chen Ito Kim Nguyen Park Sato Tanaka Xu Yamada Zhang Aoki Choi Endo Fujita Guo Huang Jeong Lin Mori Ono Pham"
     " Tran Wu"},
    {"Émile Chloé Hugo Giulia Marco Léa Jonas",
     "Dubois Fontaine Moreau Lambert Rossi Esposito Müller Weber Graf Arnaud Bianchi Conti Dietrich Faure Girard "
     "Hoffmann Keller Leone Neumann Perrin Richter Schäfer Vidal"},
    {"Amara Omar Priya Tariq Leila Ravi Kofi",
     "Okafor Haddad Iyer Patel Rahman Mensah Diallo Farouk Joshi Singh Aziz Banerjee Chopra Desai Eze Gupta Khalil"
     " Malik Nasser Qureshi Saleh Toure Yusuf"},
    {"Łukasz Zofia Marek Petra Tomáš Ilona Viktor",
     "Nowak Wójcik Kovač Horvat Mazur Lis Szabó Urban Zając Babić Cieślak Dudek Farkas Gajda Jurić Kaczmarek "
     "Molnár Németh Pawlak Rusu Sikora Tóth Varga"},
    {"Ольга Иван Дарья Пётр Мария Антон Вера",
     "Бондарь Коваленко Мельник Ткач Черных Коваль Мороз Кравчук Белых Чумак Мищенко"},
};

constexpr const char* kCompanies[]{
    "Northwind Sails", "Harbour Ferries",  "Clínica del Sol", "Polar Labs",   "Lantern Studio", "Atelier 9",
    "City Library",    "Juniper & Finch",  "Blue Door Café",  "Orbit Cycles", "Meridian Press", "Greenhill School",
    "Copperleaf",      "Riverside Dental", "Tidewater Films", "Oak & Iron",
};

constexpr const char* kJobs[]{"Designer", "Engineer", "Editor", "Accountant", "Teacher", "Manager", "Photographer"};

constexpr int kPercent = 100;
constexpr int kDigitsOfLine = 3;
constexpr std::size_t kLinesInRange = 1000;
constexpr std::size_t kLineStep = 417; ///< Shares no factor with the range, so no number comes twice.

QString fictional_number(const char* range, std::size_t person) {
    // Person 0 gets 417, person 1 gets 834 and person 2 gets 251, from 1251. Person 23 gets 8,
    // which is padded to "008" so that numbers keep their length. The digits repeat after 1000
    // people.
    const std::size_t line = (person + 1) * kLineStep % kLinesInRange;
    return range + QString::number(line).rightJustified(kDigitsOfLine, '0');
}

// Decomposition splits é into e and an accent, and the accent is then removed. The letters ł and ø
// do not decompose, so they are replaced beforehand: "Łukasz" gives "lukasz". A Cyrillic name
// leaves nothing.
QString plain_letters(const QString& name) {
    static const QRegularExpression kOther("[^a-z]");
    return name.toLower().replace(u'ł', 'l').replace(u'ø', 'o').normalized(QString::NormalizationForm_D).remove(kOther);
}

Person invent_person(std::size_t index) {
    // The fields are drawn from this generator in a fixed order, so a new draw in between changes
    // the ones after it.
    std::mt19937 random(index);
    // Person 0 passes without a draw and so has every optional field, which gives the list one
    // complete contact.
    const auto in_percent_of_cases = [&](unsigned percent) { return index == 0 || random() % kPercent < percent; };
    const auto one_of = [&](const auto& texts) { return QString(texts[random() % std::size(texts)]); };
    // The lists' lengths have no common factor, so no name comes twice.
    const auto next_of = [turn = index / std::size(kOrigins)](const char* names) {
        const QStringList list = QString(names).split(' ');
        return list[static_cast<qsizetype>(turn) % list.size()];
    };

    const Origin& origin = kOrigins[index % std::size(kOrigins)];
    const QString first_name = next_of(origin.first_names);
    const QString last_name = next_of(origin.last_names);
    const QString handle = plain_letters(first_name);

    Person person{.mobile = fictional_number("+44 7700 900", index).toStdU16String()};
    const auto set = [&](auto property, const QString& text) {
        person.values.push_back({property, text.toStdU16String()});
    };
    set(FirstName, first_name);
    set(LastName, last_name);
    person.values.push_back({Mobile, person.mobile});
    if (in_percent_of_cases(80)) set(Company, one_of(kCompanies));
    // Uses the same index as the mobile number, so both end in the same three digits.
    if (in_percent_of_cases(50)) set(BusinessTel, fictional_number("+44 20 7946 0", index));
    // The chance is drawn before the handle is looked at, so a name without Latin letters uses up
    // its draw but gets no mail or web address.
    if (in_percent_of_cases(75) && !handle.isEmpty()) set(Email1, handle + "@example.org");
    if (in_percent_of_cases(25) && !handle.isEmpty()) set(WebPage, "example.org/" + handle);
    if (in_percent_of_cases(30)) set(JobTitle, one_of(kJobs));
    return person;
}

} // namespace

// The size before each addition is the new person's index, so a longer list begins with the same
// people as a shorter one.
std::vector<Person> invent_people(std::size_t count) {
    std::vector<Person> people;
    while (people.size() < count) people.push_back(invent_person(people.size()));
    return people;
}

} // namespace kivrel::demo
