#include "game/core/EventListener.h"

#include <gtest/gtest.h>

#include <optional>

namespace ringside {
namespace {

struct ListenerProbe {
    int value = 0;
};

}  // namespace

template <>
inline constexpr EventCarried kEventCarried<ListenerProbe> = EventCarried::byValue;

namespace {

struct Owner {
    int heard = 0;
    void OnProbe(ListenerProbe probe) { heard += probe.value; }
    EventListener<ListenerProbe> listener{this, &Owner::OnProbe};
};

// A member is on the list once however often it is turned on, is off after Stop, and leaves
// the list when its owner goes, listening or not.
TEST(EventListenerTest, OnOnceOffOnStopAndGoneWithItsOwner) {
    using Bus = Eventon<ListenerProbe>;
    const std::size_t before = Bus::SubscriberCount();
    std::optional<Owner> owner(std::in_place);
    owner->listener.Listen();
    owner->listener.Listen();
    Bus::Trigger(ListenerProbe{1});
    EXPECT_EQ(owner->heard, 1);
    owner->listener.Stop();
    owner->listener.Stop();
    Bus::Trigger(ListenerProbe{10});
    EXPECT_EQ(owner->heard, 1);
    EXPECT_EQ(Bus::SubscriberCount(), before);

    owner->listener.Listen();
    EXPECT_TRUE(owner->listener.Listening());
    owner.reset();
    EXPECT_EQ(Bus::SubscriberCount(), before);
    Bus::Trigger(ListenerProbe{100});  // would reach a destroyed owner if it were still listed
}

}  // namespace
}  // namespace ringside
