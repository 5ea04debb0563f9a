// What the arithmetic of large amounts costs: a price times a multiplier, an income added to a
// stock, and the comparison that decides whether the player can pay, together.
#include "foundation/BigNumber.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

using namespace mb;

namespace {

// Every allocation of the benchmark program is counted, so that a run shows the amounts allocate none.
std::atomic<long> allocations{0};

} // namespace

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

void ProductSumAndComparison(benchmark::State& state) {
    BigNumber price(3.25f, 18), multiplier(1.1f, 4), stock(7.5f, 21), income(2.2f, 19);
    long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(price);
        benchmark::DoNotOptimize(income);
        BigNumber cost = price * multiplier;
        stock = stock + income;
        bool affordable = stock >= cost;
        benchmark::DoNotOptimize(cost);
        benchmark::DoNotOptimize(affordable);
    }
    state.counters["allocations"] = double(allocations.load() - before);
}
BENCHMARK(ProductSumAndComparison);

void WholeUnitSum(benchmark::State& state) {
    BigNumber gold = BigNumber() + 100.0f, coin(1, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(coin);
        gold = gold + coin;
        if (gold._integer > 9000) gold = BigNumber() + 100.0f;
        benchmark::DoNotOptimize(gold);
    }
}
BENCHMARK(WholeUnitSum);

} // namespace
