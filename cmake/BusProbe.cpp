// One use of the event bus, chosen by PROBE_*: the bus check builds each and expects the plain
// payloads to be refused at compile time and the declared event to build.
#include "game/core/Eventon.h"
#include "game/fight/GameState.h"
#include "game/progression/CurrencyData.h"

namespace ringside {
namespace {

struct DeclaredProbe {};
struct UndeclaredProbe {};

}  // namespace

template <>
inline constexpr EventCarried kEventCarried<DeclaredProbe> = EventCarried::byValue;

#if defined(PROBE_BOOL)
using Payload = bool;
#elif defined(PROBE_ENUM)
using Payload = GameState;
#elif defined(PROBE_RECORD)
using Payload = CurrencyData;
#elif defined(PROBE_UNDECLARED)
using Payload = UndeclaredProbe;
#else
using Payload = DeclaredProbe;
#endif

std::size_t BusProbe() {
    return Eventon<Payload>::SubscriberCount();
}

}  // namespace ringside
