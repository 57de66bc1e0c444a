#pragma once
// The typed, process-wide event bus. For every event type T there is one subscriber list;
// Trigger calls every handler subscribed for T at once, on the caller's thread.
//
//     Eventon<GameStateEvent>::EventStatic += MakeHandler(this, &Area::OnState);  // subscribe
//     Eventon<GameStateEvent>::EventStatic -= MakeHandler(this, &Area::OnState);  // unsubscribe
//     Eventon<AdOutcomeEvent>::EventDynamic += MakeHandler(this, &UIRevice::OnAd); // next raise
//     Eventon<AdOutcomeEvent>::EventDynamic -= MakeHandler(this, &UIRevice::OnAd); // cancel it
//     Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Play});
//     Eventon<UnitDeathEvent>::Trigger(&deathEvent);
//
// Every event is a named, commented struct that says how it travels, next to its definition:
//
//     struct VibrateEvent {};
//     template <>
//     inline constexpr EventCarried kEventCarried<VibrateEvent> = EventCarried::byValue;
//
// byValue events reach their handlers as a copy; byRecord events as a pointer to the sender's
// record, and a null record is not delivered. A plain type (bool, an enumeration, a number) or
// a class that is not marked as an event (a screen, a saved record) is refused at compile time,
// so a channel always names what happened. Members own their subscriptions (EventListener.h).
//
// Trigger walks the list as it stood when the raise began: subscriptions or removals made by
// a handler take effect from the next raise. A list being walked is never edited; an edit then
// copies it into a spare list and stores that one (copy-on-write). The lists are kept and
// reused once their raises end, so after the first few raises have sized them, subscribing,
// unsubscribing and raising allocate nothing (effects subscribe on every spawn in a match).
// Edits and the start and end of a raise take a short lock, so any thread may subscribe; the
// handlers run outside it. A receiver that is destroyed while subscribed stays in the list, so
// a behaviour subscribes through an EventListener member, which goes with it.
#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/compat/ConstinitVector.h"
#include "game/core/EventHandler.h"

namespace ringside {

// How an event travels; notAnEvent for every type that was not declared as an event.
enum class EventCarried { notAnEvent, byValue, byRecord };

template <class T>
inline constexpr EventCarried kEventCarried = EventCarried::notAnEvent;

// A type that may travel on the bus: a struct declared as an event beside its definition.
template <class T>
concept BusEvent = std::is_class_v<T> && kEventCarried<T>
!= EventCarried::notAnEvent;

// True for events handed to handlers by value.
template <BusEvent T>
inline constexpr bool kEventByValue = kEventCarried<T> == EventCarried::byValue;

template <class T>
class Eventon {
    static_assert(BusEvent<T>,
                  "the bus carries named events only: declare a struct for what happened and "
                  "mark it with kEventCarried beside its definition");

  public:
    // What a handler of T receives: the value itself, or a pointer to the record.
    using Arg = std::conditional_t<kEventByValue<T>, T, T*>;
    using Handler = EventHandler<Arg>;

    Eventon() = delete;

    // The subscriber list: += appends a handler (duplicates are kept and called once per
    // entry), -= removes the last entry equal to the handler, if any.
    struct StaticList {
        void operator+=(const Handler& handler) const { Edit(Append{handler}); }
        void operator-=(const Handler& handler) const { Edit(RemoveLast{handler}); }
    };

    // One-shot subscriptions: += makes the handler run at the first raise after this call and
    // never again; -= cancels a pending one (a plain subscription of the same handler is left
    // alone).
    struct DynamicList {
        void operator+=(const Handler& handler) const { Edit(AppendOnce{handler}); }
        void operator-=(const Handler& handler) const { Edit(RemoveOnce{handler, false}); }
    };

    static constexpr StaticList EventStatic{};
    static constexpr DynamicList EventDynamic{};

    static void Trigger(Arg param) {
        if constexpr (!kEventByValue<T>) {
            if (param == nullptr) return;
        }
        List* snapshot = nullptr;
        {
            const std::lock_guard lock(mutex_);
            snapshot = current_;
            if (snapshot == nullptr || snapshot->entries.empty()) return;
            ++snapshot->walkers;
        }
        // Nobody edits a list while it has walkers, so it is read without the lock.
        for (const Entry& entry : snapshot->entries) {
            if (entry.companion) {
                // Runs right behind its one-shot handler and takes both off the list.
                Edit(RemoveOnce{entry.handler, true});
            } else {
                entry.handler(param);
            }
        }
        const std::lock_guard lock(mutex_);
        --snapshot->walkers;
    }

    // Entries stored now, one-shot companions included. For diagnostics and tests.
    static std::size_t SubscriberCount() {
        const std::lock_guard lock(mutex_);
        return current_ ? current_->entries.size() : 0;
    }

  private:
    // A one-shot subscription is stored as the handler followed by a companion entry that
    // holds the same handler and removes the pair when it runs.
    struct Entry {
        Handler handler;
        bool companion = false;
    };
    using Entries = std::vector<Entry>;

    // One version of the subscriber list and the raises walking it now.
    struct List {
        Entries entries;
        int walkers = 0;
    };

    struct Append {
        Handler handler;
        bool operator()(Entries& entries) const {
            entries.push_back(Entry{handler, false});
            return true;
        }
        bool Changes(const Entries&) const { return true; }
    };

    struct AppendOnce {
        Handler handler;
        bool operator()(Entries& entries) const {
            entries.push_back(Entry{handler, false});
            entries.push_back(Entry{handler, true});
            return true;
        }
        bool Changes(const Entries&) const { return true; }
    };

    struct RemoveLast {
        Handler handler;
        std::size_t Find(const Entries& entries) const {
            for (std::size_t i = entries.size(); i-- > 0;) {
                const Entry& entry = entries[i];
                if (!entry.companion && entry.handler == handler) return i;
            }
            return kNone;
        }
        bool Changes(const Entries& entries) const { return Find(entries) != kNone; }
        bool operator()(Entries& entries) const {
            const std::size_t i = Find(entries);
            if (i == kNone) return false;
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    };

    // Removes one companion of the handler together with the plain entry of the same handler
    // nearest in front of it (the one the companion was added with). A cancellation takes the
    // latest one-shot subscription; a companion running in a raise takes the earliest, which is
    // its own pair even when its handler subscribed itself again during the raise.
    struct RemoveOnce {
        Handler handler;
        bool earliest = false;
        // The positions of the plain entry (or kNone) and of the companion (or kNone).
        std::pair<std::size_t, std::size_t> Find(const Entries& entries) const {
            const std::size_t size = entries.size();
            for (std::size_t k = 0; k < size; ++k) {
                const std::size_t c = earliest ? k : size - 1 - k;
                const Entry& mark = entries[c];
                if (!mark.companion || !(mark.handler == handler)) continue;
                for (std::size_t h = c; h-- > 0;) {
                    const Entry& entry = entries[h];
                    if (!entry.companion && entry.handler == handler) return {h, c};
                }
                return {kNone, c};
            }
            return {kNone, kNone};
        }
        bool Changes(const Entries& entries) const { return Find(entries).second != kNone; }
        bool operator()(Entries& entries) const {
            const auto [h, c] = Find(entries);
            if (c == kNone) return false;
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(c));
            if (h != kNone) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(h));
            return true;
        }
    };

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Applies the change to the stored list: in place when no raise is walking it, otherwise
    // to a copy in a spare list that is then stored instead.
    template <class Change>
    static void Edit(const Change& change) {
        const std::lock_guard lock(mutex_);
        if (current_ == nullptr) current_ = Spare();
        if (current_->walkers == 0) {
            change(current_->entries);
            return;
        }
        if (!change.Changes(current_->entries)) return;
        List* next = Spare();
        next->entries = current_->entries;  // reuses the spare's room once it has grown
        change(next->entries);
        current_ = next;
    }

    // A list no raise walks and that is not the stored one; made the first time none is free.
    static List* Spare() {
        for (const std::unique_ptr<List>& list : lists_)
            if (list.get() != current_ && list->walkers == 0) return list.get();
        lists_.push_back(std::make_unique<List>());
        return lists_.back().get();
    }

    static constinit inline std::mutex mutex_;
    static RINGSIDE_CONSTINIT_VECTOR inline std::vector<std::unique_ptr<List>> lists_;
    static constinit inline List* current_ = nullptr;
};

}  // namespace ringside
