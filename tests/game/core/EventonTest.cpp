/*
 * Pins down how the event bus treats subscriptions: the order of calls, what a change made during
 * a raise affects, when two handlers are equal, one-shots, subscribing from several threads, and
 * allocation. The tests subscribe local receivers, raise an event and compare a shared log or call
 * counters with the expected sequence. A handler refers to its receiver, so a test takes its
 * subscriptions off before its locals go out of scope; otherwise a later raise of that type would
 * call a destroyed object. A subscriber count back at zero shows that nothing was left behind.
 */
#include "game/core/Eventon.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game/core/Events.h"
#include "game/fight/GameState.h"
#include "game/screens/AdState.h"
#include "support/AllocationCounter.h"

namespace ringside {
namespace {

// Each test raises its own payload type, so the process-wide lists never leak between tests.
struct ProbeOrder {};
struct ProbeRemoveLater {};
struct ProbeAddDuring {};
struct ProbeFresh {};
struct ProbeTwice {};
struct ProbeOnce {};
struct ProbeCancel {};
struct ProbeRearm {};
struct ProbeLeft {};
struct ProbeRight {};
struct ProbeThreads {};
struct ProbeAlloc {};
// Must have no subscriber before DispatchAllocatesNothing, which measures the allocation made by
// the very first subscription.
struct ProbeChurn {};
struct ProbeSpawn {};
struct ProbeRecord {
    int value = 0;
};
struct ProbeMarker {};
// A record that was never declared as an event.
struct ProbeUndeclared {
    int value = 0;
};

}  // namespace

// The unnamed namespace is closed around these because a template can be specialized only in a
// namespace that encloses it. Each declaration makes a probe a bus event and fixes what its
// handlers receive: with byValue, the payload itself.
template <>
inline constexpr EventCarried kEventCarried<ProbeOrder> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeRemoveLater> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeAddDuring> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeFresh> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeTwice> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeOnce> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeCancel> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeRearm> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeLeft> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeRight> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeThreads> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeAlloc> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeChurn> = EventCarried::byValue;
template <>
inline constexpr EventCarried kEventCarried<ProbeSpawn> = EventCarried::byValue;
// With byRecord the argument is a pointer, so a raise can also be given null.
template <>
inline constexpr EventCarried kEventCarried<ProbeRecord> = EventCarried::byRecord;
template <>
inline constexpr EventCarried kEventCarried<ProbeMarker> = EventCarried::byRecord;

namespace {

using Log = std::vector<std::string>;

// A receiver that writes its name into a shared log each time one of its operations runs.
template <class T>
struct Listener {
    using Bus = Eventon<T>;
    Log* log = nullptr;
    std::string name;

    void OnEvent(typename Bus::Arg) { log->push_back(name); }
    // A second operation on the same receiver, to tell equality by receiver alone from equality by
    // receiver and operation.
    void OnOther(typename Bus::Arg) { log->push_back(name + "-other"); }
    // Builds a new handler on each call, so removing through it works only because handlers
    // compare by content.
    typename Bus::Handler Handler() { return MakeHandler(this, &Listener::OnEvent); }
};

TEST(EventonTest, CallsHandlersInOrderOfSubscriptionWithThePayload) {
    using Bus = Eventon<ProbeRecord>;
    std::vector<int> seen;
    struct Reader {
        std::vector<int>* seen;
        int offset;
        // The offset marks which reader wrote: a record of 7 gives 7 from the first and 107 from
        // the second.
        void OnRecord(ProbeRecord* record) { seen->push_back(record->value + offset); }
    } first{&seen, 0}, second{&seen, 100};
    Bus::EventStatic += MakeHandler(&first, &Reader::OnRecord);
    Bus::EventStatic += MakeHandler(&second, &Reader::OnRecord);

    ProbeRecord record{7};
    Bus::Trigger(&record);
    EXPECT_EQ(seen, (std::vector<int>{7, 107}));

    // An absent record reaches nobody, although both are subscribed.
    Bus::Trigger(nullptr);
    EXPECT_EQ(seen.size(), 2u);

    Bus::EventStatic -= MakeHandler(&first, &Reader::OnRecord);
    Bus::EventStatic -= MakeHandler(&second, &Reader::OnRecord);
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

TEST(EventonTest, RemovalDuringARaiseTakesEffectFromTheNextRaise) {
    using Bus = Eventon<ProbeRemoveLater>;
    Log log;
    Listener<ProbeRemoveLater> later{&log, "later"};
    struct Remover {
        Log* log;
        Listener<ProbeRemoveLater>* victim;
        void OnEvent(ProbeRemoveLater) {
            log->push_back("remover");
            Bus::EventStatic -= victim->Handler();
        }
    } remover{&log, &later};
    // The remover has to be subscribed first: behind its victim it would act only after the
    // victim's call, and the first log would prove nothing.
    Bus::EventStatic += MakeHandler(&remover, &Remover::OnEvent);
    Bus::EventStatic += later.Handler();

    Bus::Trigger(ProbeRemoveLater{});
    EXPECT_EQ(log, (Log{"remover", "later"}));
    log.clear();
    Bus::Trigger(ProbeRemoveLater{});
    EXPECT_EQ(log, (Log{"remover"}));

    Bus::EventStatic -= MakeHandler(&remover, &Remover::OnEvent);
}

TEST(EventonTest, HandlerAddedDuringARaiseIsFirstCalledAtTheNextRaise) {
    using Bus = Eventon<ProbeAddDuring>;
    Log log;
    Listener<ProbeAddDuring> added{&log, "added"};
    struct Adder {
        Log* log;
        Listener<ProbeAddDuring>* newcomer;
        bool done = false;
        void OnEvent(ProbeAddDuring) {
            log->push_back("adder");
            // Subscribes once only: adding again at the second raise would leave a duplicate that
            // the single removal below does not take.
            if (!done) Bus::EventStatic += newcomer->Handler();
            done = true;
        }
    } adder{&log, &added};
    Bus::EventStatic += MakeHandler(&adder, &Adder::OnEvent);

    Bus::Trigger(ProbeAddDuring{});
    EXPECT_EQ(log, (Log{"adder"}));
    log.clear();
    Bus::Trigger(ProbeAddDuring{});
    EXPECT_EQ(log, (Log{"adder", "added"}));

    Bus::EventStatic -= MakeHandler(&adder, &Adder::OnEvent);
    Bus::EventStatic -= added.Handler();
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

struct Base {
    virtual ~Base() = default;
    virtual void OnVirtual(ProbeFresh) {}
    void OnPlain(ProbeFresh) {}
};
struct Derived : Base {
    void OnVirtual(ProbeFresh) override {}
};
void FreeHandler(ProbeFresh) {}
void OtherFreeHandler(ProbeFresh) {}

TEST(EventonTest, HandlersAreEqualByReceiverAndOperation) {
    Derived one;
    Derived two;
    using H = EventHandler<ProbeFresh>;
    EXPECT_EQ(MakeHandler(&one, &Base::OnPlain), MakeHandler(&one, &Base::OnPlain));
    EXPECT_EQ(MakeHandler(&one, &Base::OnVirtual), MakeHandler(&one, &Base::OnVirtual));
    // Built through a base pointer or through the derived one: the same receiver.
    EXPECT_EQ(H::Of(static_cast<Base*>(&one), &Base::OnPlain), H::Of(&one, &Base::OnPlain));
    EXPECT_NE(MakeHandler(&one, &Base::OnPlain), MakeHandler(&two, &Base::OnPlain));
    EXPECT_NE(MakeHandler(&one, &Base::OnPlain), MakeHandler(&one, &Base::OnVirtual));
    // Both would run Derived's override, but to the bus they are different operations, so a
    // subscription has to be removed with the same member pointer it was added with.
    EXPECT_NE(MakeHandler(&one, &Base::OnVirtual), MakeHandler(&one, &Derived::OnVirtual));
    EXPECT_EQ(MakeHandler(&FreeHandler), MakeHandler(&FreeHandler));
    EXPECT_NE(MakeHandler(&FreeHandler), MakeHandler(&OtherFreeHandler));
    EXPECT_NE(H(), MakeHandler(&FreeHandler));
}

TEST(EventonTest, UnsubscribingWithAFreshlyBuiltHandlerRemovesTheSubscription) {
    using Bus = Eventon<ProbeFresh>;
    Log log;
    Listener<ProbeFresh> kept{&log, "kept"};
    Listener<ProbeFresh> gone{&log, "gone"};
    Bus::EventStatic += MakeHandler(&kept, &Listener<ProbeFresh>::OnEvent);
    Bus::EventStatic += MakeHandler(&gone, &Listener<ProbeFresh>::OnEvent);
    Bus::EventStatic += MakeHandler(&gone, &Listener<ProbeFresh>::OnOther);

    // Same receiver, other operation; other receiver, same operation; never subscribed.
    Bus::EventStatic -= MakeHandler(&gone, &Listener<ProbeFresh>::OnEvent);
    Bus::EventStatic -= MakeHandler(&FreeHandler);
    Bus::Trigger(ProbeFresh{});
    // Removal by receiver alone could have taken gone-other as well, and removal by operation
    // alone could have taken kept.
    EXPECT_EQ(log, (Log{"kept", "gone-other"}));

    Bus::EventStatic -= MakeHandler(&kept, &Listener<ProbeFresh>::OnEvent);
    Bus::EventStatic -= MakeHandler(&gone, &Listener<ProbeFresh>::OnOther);
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
    // Removing from an empty list is ignored.
    Bus::EventStatic -= MakeHandler(&kept, &Listener<ProbeFresh>::OnEvent);
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

TEST(EventonTest, DuplicateIsCalledTwiceAndOneRemovalTakesTheLastEntry) {
    using Bus = Eventon<ProbeTwice>;
    Log log;
    Listener<ProbeTwice> twice{&log, "twice"};
    Listener<ProbeTwice> middle{&log, "middle"};
    // The duplicates stand on either side of middle, so the log shows which of the two a removal
    // takes.
    Bus::EventStatic += twice.Handler();
    Bus::EventStatic += middle.Handler();
    Bus::EventStatic += twice.Handler();

    Bus::Trigger(ProbeTwice{});
    EXPECT_EQ(log, (Log{"twice", "middle", "twice"}));

    log.clear();
    Bus::EventStatic -= twice.Handler();
    Bus::Trigger(ProbeTwice{});
    // Taking the first entry instead would have left middle, twice.
    EXPECT_EQ(log, (Log{"twice", "middle"}));

    Bus::EventStatic -= twice.Handler();
    Bus::EventStatic -= middle.Handler();
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

TEST(EventonTest, OneShotRunsAtTheFirstRaiseOnlyAndLeavesNothingSubscribed) {
    using Bus = Eventon<ProbeOnce>;
    Log log;
    Listener<ProbeOnce> once{&log, "once"};
    Listener<ProbeOnce> always{&log, "always"};
    Bus::EventStatic += always.Handler();
    Bus::EventDynamic += once.Handler();
    EXPECT_EQ(Bus::SubscriberCount(), 3u);  // always, once and its companion

    Bus::Trigger(ProbeOnce{});
    EXPECT_EQ(log, (Log{"always", "once"}));
    // Both entries of the one-shot are gone after its run: 3 - 2 = 1.
    EXPECT_EQ(Bus::SubscriberCount(), 1u);

    log.clear();
    Bus::Trigger(ProbeOnce{});
    Bus::Trigger(ProbeOnce{});
    EXPECT_EQ(log, (Log{"always", "always"}));

    Bus::EventStatic -= always.Handler();
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

TEST(EventonTest, CancellingAOneShotRemovesItAndItsCompanionOnly) {
    using Bus = Eventon<ProbeCancel>;
    Log log;
    Listener<ProbeCancel> listener{&log, "listener"};
    Bus::EventDynamic += listener.Handler();
    Bus::EventDynamic -= listener.Handler();
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
    Bus::Trigger(ProbeCancel{});
    EXPECT_TRUE(log.empty());

    // A plain subscription of the same handler survives the cancellation of a one-shot...
    Bus::EventStatic += listener.Handler();
    // The same handler is now listed as a plain subscription and as a one-shot. The first
    // cancellation has to take the one-shot's pair, from 3 entries down to 1; the second finds
    // nothing pending and must not fall back on the plain entry.
    Bus::EventDynamic += listener.Handler();
    Bus::EventDynamic -= listener.Handler();
    Bus::EventDynamic -= listener.Handler();  // ...and of one that is not pending.
    Bus::Trigger(ProbeCancel{});
    EXPECT_EQ(log, (Log{"listener"}));

    // ...and of one that has already run.
    log.clear();
    Bus::EventDynamic += listener.Handler();
    Bus::Trigger(ProbeCancel{});
    EXPECT_EQ(log, (Log{"listener", "listener"}));
    EXPECT_EQ(Bus::SubscriberCount(), 1u);

    Bus::EventStatic -= listener.Handler();
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

TEST(EventonTest, OneShotThatSubscribesItselfAgainRunsOncePerRaiseFromItsNewPlace) {
    using Bus = Eventon<ProbeRearm>;
    Log log;
    struct Rearm {
        Log* log;
        int calls = 0;
        void OnEvent(ProbeRearm) {
            log->push_back("rearm");
            // Arms itself again at calls 1 and 2 and stops at 3. A one-shot armed inside a raise
            // waits for the next one, so this cannot loop within a single raise.
            if (++calls < 3) Bus::EventDynamic += MakeHandler(this, &Rearm::OnEvent);
        }
    } rearm{&log};
    Listener<ProbeRearm> plain{&log, "plain"};
    Bus::EventDynamic += MakeHandler(&rearm, &Rearm::OnEvent);
    Bus::EventStatic += plain.Handler();

    Bus::Trigger(ProbeRearm{});
    EXPECT_EQ(log, (Log{"rearm", "plain"}));
    // The renewed one-shot was subscribed after the plain handler, so it now runs behind it.
    log.clear();
    Bus::Trigger(ProbeRearm{});
    EXPECT_EQ(log, (Log{"plain", "rearm"}));
    // Five raises in all: calls reaches 3 at the third, and the last two find nothing armed.
    for (int i = 0; i < 3; ++i) Bus::Trigger(ProbeRearm{});
    EXPECT_EQ(rearm.calls, 3);

    Bus::EventStatic -= plain.Handler();
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

TEST(EventonTest, EachPayloadTypeHasItsOwnList) {
    Log log;
    Listener<ProbeLeft> left{&log, "left"};
    Listener<ProbeRight> right{&log, "right"};
    // Both buses have a subscriber before either is raised, so a shared list would put right into
    // the first log.
    Eventon<ProbeLeft>::EventStatic += left.Handler();
    Eventon<ProbeRight>::EventStatic += right.Handler();

    Eventon<ProbeLeft>::Trigger(ProbeLeft{});
    EXPECT_EQ(log, (Log{"left"}));
    Eventon<ProbeRight>::Trigger(ProbeRight{});
    EXPECT_EQ(log, (Log{"left", "right"}));

    Eventon<ProbeLeft>::EventStatic -= left.Handler();
    Eventon<ProbeRight>::EventStatic -= right.Handler();
}

// Only declared events may travel: plain types and undeclared classes name no event. (That
// Eventon refuses them to compile is checked by the build's bus probes.)
TEST(EventonTest, OnlyDeclaredEventsAreBusEvents) {
    static_assert(!BusEvent<bool>);
    static_assert(!BusEvent<int>);
    // GameState itself names no event although GameStateEvent does: the declaration belongs to one
    // exact type.
    static_assert(!BusEvent<GameState>);
    static_assert(!BusEvent<AdState>);
    static_assert(!BusEvent<ProbeUndeclared>);
    // A bus is named by the record type, not by the pointer its handlers receive.
    static_assert(!BusEvent<ProbeRecord*>);
    static_assert(BusEvent<GameStateEvent> && BusEvent<AdOutcomeEvent>);
    static_assert(BusEvent<ProbeRecord> && BusEvent<VibrateEvent>);
    SUCCEED();
}

TEST(EventonTest, ValuePayloadsTravelByValue) {
    // Arg is the type a handler takes: the event itself when it is carried by value, a pointer
    // when it is carried by record.
    static_assert(std::is_same_v<Eventon<VibrateEvent>::Arg, VibrateEvent>);
    static_assert(std::is_same_v<Eventon<CurrencyEvent>::Arg, CurrencyEvent*>);
    static_assert(std::is_same_v<Eventon<UnitDeathEvent>::Arg, UnitDeathEvent*>);

    struct Shaker {
        int shakes = 0;
        void OnVibrate(VibrateEvent) { ++shakes; }
    } shaker;
    Eventon<VibrateEvent>::EventStatic += MakeHandler(&shaker, &Shaker::OnVibrate);
    Eventon<VibrateEvent>::Trigger(VibrateEvent{});
    Eventon<VibrateEvent>::EventStatic -= MakeHandler(&shaker, &Shaker::OnVibrate);
    // Raised again after the removal: a subscription left behind would bring the count to 2.
    Eventon<VibrateEvent>::Trigger(VibrateEvent{});
    EXPECT_EQ(shaker.shakes, 1);
}

TEST(EventonTest, ConcurrentSubscriptionsAreNeitherLostNorDoubled) {
    using Bus = Eventon<ProbeThreads>;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 300;
    // Sized once up front: handlers refer to the elements by address, so the vector must not
    // reallocate while they are subscribed.
    std::vector<Listener<ProbeThreads>> listeners(kThreads * kPerThread);
    Log unused;
    // One log can be shared without a lock because the only raise comes after the subscribing
    // threads have joined.
    for (auto& listener : listeners) listener.log = &unused;

    // Runs body(t) for t from 0 to 3, each on its own thread, and joins them all, so the counts
    // taken afterwards see finished work.
    auto run = [&](auto body) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) threads.emplace_back(body, t);
        for (auto& thread : threads) thread.join();
    };
    // Each thread subscribes its own block of 300, thread 2 for example the listeners 600 to 899,
    // so what the threads contend for is the bus alone.
    run([&](int t) {
        for (int i = 0; i < kPerThread; ++i)
            Bus::EventStatic += listeners[t * kPerThread + i].Handler();
    });
    // 4 x 300 = 1200: fewer would mean a lost subscription, more a doubled one. The raise that
    // follows checks the same number by the calls made.
    EXPECT_EQ(Bus::SubscriberCount(), static_cast<std::size_t>(kThreads * kPerThread));
    Bus::Trigger(ProbeThreads{});
    EXPECT_EQ(unused.size(), static_cast<std::size_t>(kThreads * kPerThread));

    // The same blocks leave concurrently. Each handler is on the list once, so a lost removal
    // would show as a count above zero.
    run([&](int t) {
        for (int i = 0; i < kPerThread; ++i)
            Bus::EventStatic -= listeners[t * kPerThread + i].Handler();
    });
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

TEST(EventonTest, DispatchAllocatesNothing) {
    using Bus = Eventon<ProbeAlloc>;
    struct Counter {
        int calls = 0;
        void OnEvent(ProbeAlloc) { ++calls; }
    };
    std::vector<Counter> counters(10);
    // Subscribed before the counter starts, because growing a list may allocate and only the
    // raises are to be measured.
    for (auto& counter : counters) Bus::EventStatic += MakeHandler(&counter, &Counter::OnEvent);
    ProbeRecord record;
    ProbeMarker marker;  // nobody listens: the empty-list path
    struct Reader {
        int calls = 0;
        void OnRecord(ProbeRecord*) { ++calls; }
    } reader;
    Eventon<ProbeRecord>::EventStatic += MakeHandler(&reader, &Reader::OnRecord);

    {
        // Covers three kinds of raise, a hundred times each: to ten handlers by value, to one
        // handler by record, and to a bus without subscribers.
        testing::AllocationCounter allocations;
        for (int i = 0; i < 100; ++i) {
            Bus::Trigger(ProbeAlloc{});
            Eventon<ProbeRecord>::Trigger(&record);
            Eventon<ProbeMarker>::Trigger(&marker);
        }
        EXPECT_EQ(allocations.count(), 0);
    }
    // The counter itself works: the first subscription to a type makes its list.
    struct Fresh {
        void OnEvent(ProbeChurn) {}
    } fresh;
    {
        testing::AllocationCounter allocations;
        Eventon<ProbeChurn>::EventStatic += MakeHandler(&fresh, &Fresh::OnEvent);
        EXPECT_GT(allocations.count(), 0);
    }
    Eventon<ProbeChurn>::EventStatic -= MakeHandler(&fresh, &Fresh::OnEvent);
    // Added after the last raise, so the 100 calls expected below still hold. It puts counters[0]
    // on the list twice, which is why the cleanup removes that handler two times.
    Bus::EventStatic += MakeHandler(&counters[0], &Counter::OnEvent);
    EXPECT_EQ(counters[0].calls, 100);
    EXPECT_EQ(reader.calls, 100);

    for (int i = 0; i < 2; ++i) Bus::EventStatic -= MakeHandler(&counters[0], &Counter::OnEvent);
    for (std::size_t i = 1; i < counters.size(); ++i)
        Bus::EventStatic -= MakeHandler(&counters[i], &Counter::OnEvent);
    Eventon<ProbeRecord>::EventStatic -= MakeHandler(&reader, &Reader::OnRecord);
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

// Effects subscribe when they spawn and leave when they end, many times a match, often from
// inside a raise: once the lists have grown to the busiest moment, that churn allocates nothing.
TEST(EventonTest, SubscribingAgainOnceTheListsHaveGrownAllocatesNothing) {
    using Bus = Eventon<ProbeSpawn>;
    struct Effect {
        int calls = 0;
        void OnEvent(ProbeSpawn) { ++calls; }
    };
    std::vector<Effect> effects(8);
    Effect outside, once;
    // Inside every raise the oldest of four effects leaves, a new one joins and a one-shot is
    // armed for the next raise.
    struct Spawner {
        std::vector<Effect>* effects;
        Effect* once;
        std::size_t next = 0;
        void OnEvent(ProbeSpawn) {
            // The four subscribed effects run from next to next + 3, modulo 8. At next = 0 effect
            // 0 leaves and effect 4 joins; at next = 4 effect 4 leaves and effect 0 is back.
            Bus::EventStatic -= MakeHandler(&(*effects)[next % 8], &Effect::OnEvent);
            Bus::EventStatic += MakeHandler(&(*effects)[(next + 4) % 8], &Effect::OnEvent);
            // The spawner is first on the list, so the one-shot armed in the previous raise has
            // yet to run when this equal one is added. Running the older one must not take the
            // newer one off.
            Bus::EventDynamic += MakeHandler(once, &Effect::OnEvent);
            ++next;
        }
    } spawner{&effects, &once};
    Bus::EventStatic += MakeHandler(&spawner, &Spawner::OnEvent);
    for (std::size_t i = 0; i < 4; ++i)
        Bus::EventStatic += MakeHandler(&effects[i], &Effect::OnEvent);
    Bus::EventStatic += MakeHandler(&outside, &Effect::OnEvent);
    auto cycle = [&] {
        Bus::Trigger(ProbeSpawn{});
        Bus::EventStatic -= MakeHandler(&outside, &Effect::OnEvent);  // and outside a raise
        Bus::EventStatic += MakeHandler(&outside, &Effect::OnEvent);
    };
    // Sixteen joins bring each of the eight effects onto the list twice, so the measured cycles
    // repeat a pattern that the lists have already held.
    for (int i = 0; i < 16; ++i) cycle();  // the lists grow to their size here
    {
        testing::AllocationCounter allocations;
        for (int i = 0; i < 200; ++i) cycle();
        EXPECT_EQ(allocations.count(), 0);
    }
    // The spawner, four effects, the outside one and the armed one-shot with its companion:
    // nothing lost or doubled, and every raise reached the one-shot armed before it.
    EXPECT_EQ(Bus::SubscriberCount(), 8u);
    // There were 16 + 200 = 216 raises. The first had no one-shot armed before it, so once ran 215
    // times, while outside, back on the list before each raise, heard all 216.
    EXPECT_EQ(once.calls, 215);
    EXPECT_EQ(outside.calls, 216);

    // The spawner has to go before the last raise, or that raise would arm another one-shot and
    // the final count would not be zero.
    Bus::EventStatic -= MakeHandler(&spawner, &Spawner::OnEvent);
    Bus::EventStatic -= MakeHandler(&outside, &Effect::OnEvent);
    Bus::Trigger(ProbeSpawn{});  // takes the armed one-shot
    // Goes over all eight although only four are subscribed: removing a handler that is not on the
    // list is ignored.
    for (auto& effect : effects) Bus::EventStatic -= MakeHandler(&effect, &Effect::OnEvent);
    EXPECT_EQ(Bus::SubscriberCount(), 0u);
}

}  // namespace
}  // namespace ringside
