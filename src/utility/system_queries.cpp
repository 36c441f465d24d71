#include "utility/system_queries.h"

#include <algorithm>

#include "platform/system/locale.h"
#include "platform/system/programs.h"
#include "platform/system/settings.h"
#include "utility/file_info.h"
#include "utility/log.h"
#include "utility/paths.h"
#include "utility/registry.h"
#include "utility/text.h"

namespace kivrel {
namespace {

/// The names that language files go by.
constexpr std::u16string_view kLanguageNames[] = {
    u"ARABIC",     u"BULGARIAN",  u"CATALAN",    u"CHINESE",    u"CZECH",      u"DANISH",       u"GERMAN",
    u"GREEK",      u"ENGLISH",    u"SPANISH",    u"FINNISH",    u"FRENCH",     u"HEBREW",       u"HUNGARIAN",
    u"ICELANDIC",  u"ITALIAN",    u"JAPANESE",   u"KOREAN",     u"DUTCH",      u"NORWEGIAN",    u"POLISH",
    u"PORTUGUESE", u"ROMANIAN",   u"RUSSIAN",    u"CROATIAN",   u"SLOVAK",     u"ALBANIAN",     u"SWEDISH",
    u"THAI",       u"TURKISH",    u"URDU",       u"INDONESIAN", u"UKRAINIAN",  u"BYELORUSSIAN", u"SLOVENIAN",
    u"ESTONIAN",   u"LATVIAN",    u"LITHUANIAN", u"PERSIAN",    u"VIETNAMESE", u"ARMENIAN",     u"AZERBAIJANI",
    u"BASQUE",     u"MACEDONIAN", u"AFRIKAANS",  u"GEORGIAN",   u"FAROESE",    u"HINDI",        u"MALAY",
    u"KAZAKH",     u"SWAHILI",    u"UZBEK",      u"TATAR",      u"BENGALI",    u"PUNJABI",      u"GUJARATI",
    u"ORIYA",      u"TAMIL",      u"TELUGU",     u"KANNADA",    u"MALAYALAM",  u"ASSAMESE",     u"MARATHI",
    u"SANSKRIT",   u"SINDHI",     u"KASHMIRI",   u"NEPALI"};

/// The languages that the platform spells otherwise, and those that share another's file, as their language ids do.
constexpr std::pair<std::u16string_view, std::u16string_view> kOtherSpellings[] = {{u"BANGLA", u"BENGALI"},
                                                                                   {u"BELARUSIAN", u"BYELORUSSIAN"},
                                                                                   {u"BOSNIAN", u"CROATIAN"},
                                                                                   {u"NORWEGIAN BOKMAL", u"NORWEGIAN"},
                                                                                   {u"NORWEGIAN NYNORSK", u"NORWEGIAN"},
                                                                                   {u"ODIA", u"ORIYA"},
                                                                                   {u"SERBIAN", u"CROATIAN"}};

} // namespace

bool static_capability_is_smartphone() {
    const bool smartphone = platform::settings().device == platform::DeviceType::Smartphone;
    get_log() << "static_capability_is_smartphone=" << (smartphone ? "SmartPhone" : "PocketPC") << "\n";
    return smartphone;
}

bool is_smartphone() {
    static const bool smartphone = static_capability_is_smartphone();
    return smartphone;
}

std::u16string get_system_language() {
    const std::u16string name = to_upper(platform::user_language());
    for (const auto& [theirs, ours] : kOtherSpellings) {
        if (name == theirs) return std::u16string(ours);
    }
    return std::ranges::count(kLanguageNames, name) > 0 ? name : u"";
}

bool open_url(std::u16string_view url) {
    return platform::start_program(u"iexplore.exe", url);
}

bool execute_file(std::u16string_view file, std::u16string_view parameters) {
    const std::u16string path = expand_path(file);
    get_log() << "execute_file(" << path << "} {" << parameters << ")\n";
    return platform::start_program(path, parameters);
}

std::optional<std::u16string> find_installed_file(std::u16string_view application, std::u16string_view file_name) {
    const auto folder = reg_get_string(concat(uR"(HKEY_LOCAL_MACHINE\Software\Apps\)", application), u"InstallDir");
    if (!folder || folder->empty()) return std::nullopt;
    const std::u16string path = concat(*folder, u'\\', file_name);
    return FileInfo(path).exists() ? std::optional(path) : std::nullopt;
}

} // namespace kivrel
