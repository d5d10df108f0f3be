// One settings-store write (its own flushed commit) and one read, on a file in a temp folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "services/store/SqliteSettingsStore.h"

namespace {

// A store in a fresh temp folder, removed when the benchmark ends.
class BenchStore {
  public:
    BenchStore() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and folder_ is taken from it afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "threehands-bench-XXXXXX").string();
        // If no folder can be made, store_ stays null. The benchmarks test get() for that and skip
        // with an error.
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            store_ = th::SqliteSettingsStore::open(folder_).store;
        }
    }
    ~BenchStore() {
        // Closes the store first, so its file is no longer open when the folder is deleted.
        store_.reset();
        // The error-code form of remove_all reports a failure here instead of throwing from the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    th::SqliteSettingsStore* get() { return store_.get(); }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<th::SqliteSettingsStore> store_;
};

void settingsStoreSetInt(benchmark::State& state) {
    BenchStore store;
    if (store.get() == nullptr) {
        state.SkipWithError("cannot open a store in the temp folder");
        return;
    }
    int coins = 10000;
    for (auto _ : state) {
        // The number grows on each pass, so no write repeats the value already stored.
        store.get()->setInt("coins", ++coins);
    }
}
BENCHMARK(settingsStoreSetInt);

void settingsStoreGetInt(benchmark::State& state) {
    BenchStore store;
    if (store.get() == nullptr) {
        state.SkipWithError("cannot open a store in the temp folder");
        return;
    }
    // Fills the store with 200 other keys, so the timed read has to find one entry among 201.
    for (int i = 0; i < 200; ++i) {
        store.get()->setInt("key" + std::to_string(i), i);
    }
    store.get()->setInt("coins", 10000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.get()->getInt("coins"));
    }
}
BENCHMARK(settingsStoreGetInt);

}  // namespace
