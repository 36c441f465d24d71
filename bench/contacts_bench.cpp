#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <array>
#include <filesystem>
#include <optional>

#include "contacts/model/document.h"
#include "platform/system/descriptor.h"
#include "support/phone_data.h"
#include "support/scratch_home.h"

namespace kivrel::contacts {
namespace {

/// A device with so many contacts, on which the program has run before.
class Phone {
public:
    explicit Phone(std::int64_t contacts) : mobiles_(test::write_sample_contacts(home_.contacts(), contacts)) {
        test::write_file(
            home_.program_folder() / "keyboard.txt",
            test::utf16_file(u"2=abcàáâäåçабвг\n3=defèéêëдеёжз\n4=ghiìíîïийкл\n5=jklłмноп\n6=mnoñòóôöрсту\n"
                             u"7=pqrsßфхцч\n8=tuvùúûüшщъы\n9=wxyzýьэюя\n"));
        Document().load();
    }

    std::filesystem::path contacts() const { return home_.contacts(); }
    void add_calls(std::int64_t count) const { test::write_sample_calls(home_.call_log(), count, mobiles_); }

private:
    test::ScratchHome home_;
    std::vector<std::string> mobiles_;
};

/// The floor under `load_contacts`: opening, reading and closing each card.
void read_files(benchmark::State& state) {
    const Phone phone(state.range(0));
    const std::vector<std::filesystem::path> cards(std::filesystem::directory_iterator(phone.contacts()), {});
    std::array<char, 4096> buffer{};
    for (auto _ : state) {
        for (const std::filesystem::path& card : cards) {
            const platform::Descriptor file(::open(card.c_str(), O_RDONLY));
            benchmark::DoNotOptimize(::read(file.get(), buffer.data(), buffer.size()));
        }
    }
}
BENCHMARK(read_files)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

void time_loading(benchmark::State& state) {
    std::optional<Document> document;
    for (auto _ : state) {
        document.emplace().load();
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}

/// From the folder to the sorted Document.
void load_contacts(benchmark::State& state) {
    const Phone phone(state.range(0));
    time_loading(state);
}
BENCHMARK(load_contacts)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Reading a call history and binding it to 200 contacts.
void load_calls(benchmark::State& state) {
    const Phone phone(200);
    phone.add_calls(state.range(0));
    time_loading(state);
}
BENCHMARK(load_calls)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// One key of typing a three-key word and clearing it.
void filter_key(benchmark::State& state) {
    constexpr auto kTexts = std::to_array<std::u16string_view>({u"2", u"26", u"266", u""});
    const Phone phone(state.range(0));
    Document document;
    document.load();
    while (state.KeepRunningBatch(kTexts.size())) {
        for (const std::u16string_view text : kTexts) document.set_filter_string(text);
    }
}
BENCHMARK(filter_key)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// The notices of a thousand deleted contacts and of their return, against a thousand calls.
void apply_notices(benchmark::State& state) {
    const Phone phone(state.range(0));
    phone.add_calls(1'000);
    Document document;
    document.load();
    std::array<std::uint32_t, 1'000> oids{};
    const std::size_t spacing = document.sorted().size() / oids.size();
    for (std::size_t i = 0; i < oids.size(); ++i) oids[i] = document.sorted()[i * spacing]->record.oid;
    for (auto _ : state) {
        for (const auto notice : {platform::ItemNotice::DeletedRemote, platform::ItemNotice::CreatedRemote}) {
            for (const auto oid : oids) document.store().on_window_message({static_cast<std::uint32_t>(notice), oid});
        }
    }
}
BENCHMARK(apply_notices)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kivrel::contacts
