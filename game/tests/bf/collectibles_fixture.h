// Fixture of the collectibles of bank $BF: the sprite being run in a slot
// named by CurrentSpriteSlot, entered as the sprite pass enters a main
// routine (a JSL into the type dispatcher, which jumps on), word helpers
// for the stubs, and the slot words the collectibles give their own
// meanings.
#pragma once

#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace collectibles_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

// Slot words of the collectibles (the type's own meanings).
inline constexpr uint16_t kWord1375 = 0x1375; // count, home word, column speed
inline constexpr uint16_t kWord13E9 = 0x13E9; // countdown, letter bit, row speed
inline constexpr uint16_t kLifetime = 0x0EBD; // timed bunches: lifetime countdown
inline constexpr uint16_t kSavedFrame = 0x0F59;
inline constexpr uint16_t kGroupSlot = 0x14F9; // grouped bunch: its group slot; group slot: collection counter
inline constexpr uint16_t kGroupCount = 0x14C5;

// A WRAM word as a stub sees it.
inline uint16_t rd(RecompCpu* cpu, uint32_t addr) { return kit_rd16(cpu, 0x7E0000 + addr); }
inline void wr(RecompCpu* cpu, uint32_t addr, uint16_t v) { kit_wr16(cpu, 0x7E0000 + addr, v); }

class CollectiblesTest : public routine_test::RoutineTest {
protected:
    void slot_word(uint16_t addr, uint16_t slot, uint16_t v) { wram_word(static_cast<uint16_t>(addr + slot), v); }

    // The main routine or a state routine as the sprite pass reaches it:
    // JSL into the dispatcher, which jumps on; Y = the slot and A = X =
    // 2 x state where the main routine hands a state routine over.
    static Entry from_sprite_pass(uint16_t slot = 0, uint16_t state = 0) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0x7E;
        e.y = slot;
        e.a = e.x = static_cast<uint16_t>(2 * state);
        return e;
    }
    // The next frame of a scenario: the state the previous run left, entered
    // again from the sprite pass.
    static Entry next_frame(const Outcome& prev, uint16_t slot, uint16_t state = 0) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = true;
        e.s = 0x01FF;
        e.y = slot;
        e.a = e.x = static_cast<uint16_t>(2 * state);
        return e;
    }
};

} // namespace collectibles_test
