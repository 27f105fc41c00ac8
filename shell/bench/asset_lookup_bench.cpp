// Lookup + decompression throughput over the embedded front end (figures only).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "assets/embedded_assets.hpp"

namespace {

using clinora::assets::embedded_assets;

// Builds the key list before the timed loop, so only get calls are measured, each one looking up
// and decompressing one asset.
void every_asset_lookup_and_decompress(benchmark::State& state) {
    const auto& table = embedded_assets();
    std::vector<std::string> keys;
    for (const auto& entry : table.entries()) {
        keys.emplace_back(entry.key);
    }
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const auto& key : keys) {
            auto contents = table.get(key);
            benchmark::DoNotOptimize(contents);
            // A key that returns nothing adds no bytes to the throughput figure.
            bytes += contents ? static_cast<std::int64_t>(contents->size()) : 0;
        }
    }
    state.SetBytesProcessed(bytes);
    // Items are iterations times keys; for example, 10 iterations over 50 keys report 500 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(every_asset_lookup_and_decompress)->Unit(benchmark::kMillisecond);

void start_document_lookup(benchmark::State& state) {
    const auto& table = embedded_assets();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        auto contents = table.get("/index.html");
        benchmark::DoNotOptimize(contents);
        bytes += contents ? static_cast<std::int64_t>(contents->size()) : 0;
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(start_document_lookup)->Unit(benchmark::kMicrosecond);

void missing_key_lookup(benchmark::State& state) {
    const auto& table = embedded_assets();
    for (auto _ : state) {
        // DoNotOptimize keeps the find call from being dropped as an unused result.
        benchmark::DoNotOptimize(table.find("/appointments/42"));
    }
}
BENCHMARK(missing_key_lookup);

}  // namespace

BENCHMARK_MAIN();
