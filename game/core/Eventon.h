#pragma once
// The typed, process-wide event bus. For every payload type T there is one subscriber list;
// Trigger calls every handler subscribed for T at once, on the caller's thread.
//
//     Eventon<GameState>::EventStatic += MakeHandler(this, &Area::OnState);   // subscribe
//     Eventon<GameState>::EventStatic -= MakeHandler(this, &Area::OnState);   // unsubscribe
//     Eventon<AdState>::EventDynamic += MakeHandler(this, &UIRevice::OnAd);   // next raise only
//     Eventon<AdState>::EventDynamic -= MakeHandler(this, &UIRevice::OnAd);   // cancel it
//     Eventon<GameState>::Trigger(GameState::Play);
//     Eventon<UnitDeathEvent>::Trigger(&deathEvent);
//
// Payloads: scalars (bool, enumerations) and the types marked with kEventByValue are passed by
// value; every other type is a record passed as a pointer, and a null record is not delivered.
//
// The stored list is immutable. Subscribing builds a new list and swaps it in with a
// compare-and-exchange loop, so it is safe from any thread without a lock (and allocates).
// Trigger takes the list stored at that moment and walks it: it allocates nothing, and
// subscriptions or removals made by a handler take effect from the next raise. A receiver
// that is destroyed while subscribed stays in the list: unsubscribe in OnDisappear exactly what
// was subscribed in OnAppear.
#include <atomic>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/EventHandler.h"

namespace ringside {

// True for payloads handed to handlers by value. Empty marker types opt in by specialising it
// next to their definition.
template <class T>
inline constexpr bool kEventByValue = std::is_scalar_v<T>;

template <class T>
class Eventon {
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
        const std::shared_ptr<const List> snapshot = list_.load(std::memory_order_acquire);
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.companion) {
                // Runs right behind its one-shot handler and takes both off the list.
                Edit(RemoveOnce{entry.handler, true});
            } else {
                entry.handler(param);
            }
        }
    }

    // Entries stored now, one-shot companions included. For diagnostics and tests.
    static std::size_t SubscriberCount() {
        const std::shared_ptr<const List> snapshot = list_.load(std::memory_order_acquire);
        return snapshot ? snapshot->size() : 0;
    }

  private:
    // A one-shot subscription is stored as the handler followed by a companion entry that
    // holds the same handler and removes the pair when it runs.
    struct Entry {
        Handler handler;
        bool companion = false;
    };
    using List = std::vector<Entry>;
    using ListPtr = std::shared_ptr<const List>;

    // An edit builds the list that replaces the stored one; nullopt means there is nothing to
    // change. An empty list is stored as null.
    using Edited = std::optional<ListPtr>;

    struct Append {
        Handler handler;
        Edited operator()(const List* current) const {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(Entry{handler, false});
            return next;
        }
    };

    struct AppendOnce {
        Handler handler;
        Edited operator()(const List* current) const {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(Entry{handler, false});
            next->push_back(Entry{handler, true});
            return next;
        }
    };

    struct RemoveLast {
        Handler handler;
        Edited operator()(const List* current) const {
            if (current == nullptr) return std::nullopt;
            for (std::size_t i = current->size(); i-- > 0;) {
                const Entry& entry = (*current)[i];
                if (!entry.companion && entry.handler == handler) return Without(*current, i, i);
            }
            return std::nullopt;
        }
    };

    // Removes one companion of the handler together with the plain entry of the same handler
    // nearest in front of it (the one the companion was added with). A cancellation takes the
    // latest one-shot subscription; a companion running in a raise takes the earliest, which is
    // its own pair even when its handler subscribed itself again during the raise.
    struct RemoveOnce {
        Handler handler;
        bool earliest = false;
        Edited operator()(const List* current) const {
            if (current == nullptr) return std::nullopt;
            const std::size_t size = current->size();
            for (std::size_t k = 0; k < size; ++k) {
                const std::size_t c = earliest ? k : size - 1 - k;
                const Entry& mark = (*current)[c];
                if (!mark.companion || !(mark.handler == handler)) continue;
                for (std::size_t h = c; h-- > 0;) {
                    const Entry& entry = (*current)[h];
                    if (!entry.companion && entry.handler == handler)
                        return Without(*current, h, c);
                }
                return Without(*current, c, c);
            }
            return std::nullopt;
        }
    };

    // The list without the entries at positions first and second (which may be the same).
    static ListPtr Without(const List& list, std::size_t first, std::size_t second) {
        const std::size_t dropped = first == second ? 1 : 2;
        if (list.size() == dropped) return nullptr;
        auto next = std::make_shared<List>();
        next->reserve(list.size() - dropped);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i != first && i != second) next->push_back(list[i]);
        }
        return next;
    }

    // Builds the new list from the stored one and swaps it in if nobody changed the list in
    // between; otherwise builds again from what is stored now.
    template <class Change>
    static void Edit(const Change& change) {
        ListPtr current = list_.load(std::memory_order_acquire);
        for (;;) {
            Edited next = change(current.get());
            if (!next) return;
            if (list_.compare_exchange_weak(current, std::move(*next), std::memory_order_acq_rel,
                                            std::memory_order_acquire))
                return;
        }
    }

    static constinit inline std::atomic<ListPtr> list_{nullptr};
};

}  // namespace ringside
