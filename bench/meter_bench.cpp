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

// The plan of an unseen meter: ticked ahead on a copy to the next whole
// minute (a file kept) or, with nothing kept, to the next reminder, at most
// an hour.
void BM_PlanUnseen(benchmark::State& state)
{
    meter::Meter m;
    m.Auto_On = true;
    const bool kept = state.range(0) != 0;
    for (auto _ : state) {
        auto ahead = meter::ticksToMilestone(m, 0.0, kept ? 600 : 36000, kept);
        benchmark::DoNotOptimize(ahead);
    }
}
BENCHMARK(BM_PlanUnseen)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
