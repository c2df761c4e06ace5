// The hero's pending hit event as the sweep rules of the hero states seed
// it. Nearly every hero state starts its frame with the hit-event handler
// (Player_HandleHitEvents, run for real), whose taken codes end the frame at
// once; a seeded event word holds one of those codes in a few seeds of
// 32,768, so the states' early returns were never met.
#pragma once

#include "sweep.h"

#include <cstdint>

namespace routine_sweep {

// The event word $1595 of the hero's slot: in one seed of four (by the seed's
// index, so that every code is met within the seeds of bases 0-50) one of
// the codes the handler takes, as other sprites' code posts them into the
// hero's word ($0001 and $0020 hurt, $0040, $0080; bit 15, which the
// handler masks off, set or clear), else as seeded. The reactions the handler runs for those codes
// (the hurt reaction, the release of a held sprite, the code $0080 path and
// the animation start) answer as stubs: their own sweeps run them, and here
// they would walk the worlds of the ride, the held sprite and the animation
// engine that these states' rules do not give.
inline void hero_hit_event(RoutineSweep& t, uint16_t slot) {
    if (t.seed_index % 4 != 1) return;
    static constexpr uint16_t kCodes[] = {0x0001, 0x0020, 0x0040, 0x0080};
    const uint16_t code = kCodes[(t.seed_index / 4) % 4];
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), static_cast<uint16_t>(code | (t.seed_index % 8 == 5 ? 0x8000 : 0)));
    t.fix_stub(lbl::CODE_BFA17E, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFA260, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFA13B, StubReturn::kRts);
    t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
}

} // namespace routine_sweep
