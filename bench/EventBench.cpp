// Event dispatch cost with 1, 10 and 100 subscribers. The "allocs/dispatch" counter must read 0:
// a raise walks the stored list and builds nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/core/Eventon.h"
#include "support/AllocationCounter.h"

namespace ringside {
namespace {

struct BenchState {};

}  // namespace

template <>
inline constexpr EventCarried kEventCarried<BenchState> = EventCarried::byValue;

namespace {

struct Receiver {
    int calls = 0;
    void OnState(BenchState) { benchmark::DoNotOptimize(++calls); }
};

void BM_EventDispatch(benchmark::State& state) {
    using Bus = Eventon<BenchState>;
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    for (Receiver& r : receivers) Bus::EventStatic += MakeHandler(&r, &Receiver::OnState);

    std::int64_t allocations = 0;
    for (auto _ : state) {
        testing::AllocationCounter counter;
        Bus::Trigger(BenchState{});
        allocations += counter.count();
    }
    state.counters["allocs/dispatch"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * state.range(0));

    for (Receiver& r : receivers) Bus::EventStatic -= MakeHandler(&r, &Receiver::OnState);
}
BENCHMARK(BM_EventDispatch)->Arg(1)->Arg(10)->Arg(100);

// Subscribing and unsubscribing build a new list each time: the cost paid on activation.
void BM_SubscribeUnsubscribe(benchmark::State& state) {
    using Bus = Eventon<BenchState>;
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    for (Receiver& r : receivers) Bus::EventStatic += MakeHandler(&r, &Receiver::OnState);
    Receiver extra;
    for (auto _ : state) {
        Bus::EventStatic += MakeHandler(&extra, &Receiver::OnState);
        Bus::EventStatic -= MakeHandler(&extra, &Receiver::OnState);
    }
    for (Receiver& r : receivers) Bus::EventStatic -= MakeHandler(&r, &Receiver::OnState);
}
BENCHMARK(BM_SubscribeUnsubscribe)->Arg(10)->Arg(100);

}  // namespace
}  // namespace ringside
