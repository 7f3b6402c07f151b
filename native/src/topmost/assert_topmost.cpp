#include "topmost/assert_topmost.h"

#include "topmost/topmost_pin.h"
#include "topmost/topmost_state.h"

namespace corvane {

void assert_topmost(const WindowPlatform& p, uint32_t epoch, uint64_t seq, bool desired) {
  switch (p.topmost.accept_wish(epoch, seq, desired)) {
    case TopmostFollowUp::kNothing:
      // A withdrawn wish leaves the bar as it is; the front end lowers it.
      return;
    case TopmostFollowUp::kPin:
      request_pin_topmost(p);
      return;
    case TopmostFollowUp::kRepinIfLost:
      request_repin_if_lost(p);
      return;
  }
}

}  // namespace corvane
