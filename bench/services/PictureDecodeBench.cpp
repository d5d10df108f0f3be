// What reading a picture from outside costs on the image worker: a large photo fitted to the
// avatar, a large advert fitted to the size it is shown at, and a small file claiming a huge
// picture. The peak resident memory of the run is reported beside the times.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "services/image/ImageCodec.h"

namespace th {
namespace {

std::vector<std::uint8_t> pngOf(int w, int h) {
    Picture p(w, h);
    for (std::size_t i = 0; i < p.rgba.size(); ++i) {
        p.rgba[i] = static_cast<std::uint8_t>((i * 7) % 13 == 0 ? 255 : 40);
    }
    return encodePng(p);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void run(benchmark::State& state, const std::vector<std::uint8_t>& bytes,
         const DecodeLimits& limits) {
    DecodeRequest request;
    request.bytes = bytes;
    request.limits = limits;
    request.what = "bench";
    for (auto _ : state) {
        DecodeResult result = decodeRequest(request);
        benchmark::DoNotOptimize(result);
    }
    state.counters["file_KB"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_PhotoFittedToTheAvatar(benchmark::State& state) {
    const auto side = static_cast<int>(state.range(0));
    static std::vector<std::uint8_t> bytes;
    bytes = pngOf(side, side);
    run(state, bytes, {8192, std::int64_t{50} * 1000 * 1000, 512, 512});
}
BENCHMARK(BM_PhotoFittedToTheAvatar)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_AdvertFittedToItsPlace(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = pngOf(2048, 2048);
    run(state, bytes, {2048, std::int64_t{2048} * 2048, 1600, 900});
}
BENCHMARK(BM_AdvertFittedToItsPlace)->Unit(benchmark::kMillisecond);

void BM_SmallFileClaimingAHugePicture(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = pngOf(16, 16);
    // IHDR width and height: 8192 each.
    for (const std::size_t at : {16U, 20U}) {
        bytes[at] = 0;
        bytes[at + 1] = 0;
        bytes[at + 2] = 0x20;
        bytes[at + 3] = 0;
    }
    run(state, bytes, {8192, std::int64_t{50} * 1000 * 1000, 512, 512});
}
BENCHMARK(BM_SmallFileClaimingAHugePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace th
