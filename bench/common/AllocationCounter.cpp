// Replaces the global allocation functions with counting ones, for benchmarks only.
#include "common/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Each call to the replaced operator new adds one and the requested size to two process-wide
// relaxed atomics. Deletes subtract nothing, so the static readers return running totals, and a
// caller measures a stretch of work by subtracting an earlier reading.
std::atomic<long long> allocations{0};
std::atomic<long long> allocatedBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhaustion here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}

namespace th {

long long AllocationCounter::count() {
    return allocations.load(std::memory_order_relaxed);
}

long long AllocationCounter::bytes() {
    return allocatedBytes.load(std::memory_order_relaxed);
}

}  // namespace th
