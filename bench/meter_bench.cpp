// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter/meter.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CountingTick(benchmark::State& state)
{
    meter::Meter m;
    m.Auto_On = true;
    for (auto _ : state) {
        auto result = m.tick(5);
        benchmark::DoNotOptimize(result);
        if (m.Hours > 100)
            m.Hours = 0;
    }
}
BENCHMARK(BM_CountingTick);

void BM_StoppedTick(benchmark::State& state)
{
    meter::Meter m;
    for (auto _ : state) {
        auto result = m.tick(5);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_StoppedTick);

void BM_FrozenTick(benchmark::State& state)
{
    meter::Meter m;
    m.Auto_On = true;
    for (auto _ : state) {
        auto result = m.tick(std::nullopt);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_FrozenTick);

void BM_ToDouble(benchmark::State& state)
{
    const meter::NumberFormat comma{","};
    for (auto _ : state) {
        auto value = meter::toDouble(" 2,5", comma);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ToDouble);

void BM_ReadingText(benchmark::State& state)
{
    const meter::Reading r{12, 5, 7, 3};
    for (auto _ : state) {
        auto text = meter::readingText(r);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReadingText);

} // namespace
