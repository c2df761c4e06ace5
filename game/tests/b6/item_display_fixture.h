// Fixture of the item display's tests (normal sprite type $6E): the display's routines with their
// reconstructed bytes, the state and command tables, a few item records, and stubs for the far
// services it calls (ground step, hitbox and overlap test with a settable carry, the animation
// engine, the generic motion routine, sounds, spawns, pseudo-random words from a script, the
// banana effect, despawn and the off-screen check).
#pragma once

#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace item_display_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram::minigame;
using Names = std::vector<std::string>;

// Slots are byte offsets into tables of words, so they are even, and the offset itself goes into
// the controller's claim: slot 6 with bit 15 set gives $8006.
constexpr uint16_t kD = 0x06;  // the display
constexpr uint16_t kC = 0x10;  // its controller
constexpr uint16_t kH = 0x02;  // the active hero
constexpr uint32_t kRecords = 0xB6F146;
// The position in the script is kept in WRAM so that it travels with the memory image from one
// frame to the next; a test reads it back as the count of words drawn.
constexpr uint16_t kRandomIndex = 0x1F00;  // WRAM word: the next scripted random word

inline uint16_t w16(const RecompCpu* cpu, uint16_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}
inline void w16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class ItemDisplayTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6D4A3, lbl::CODE_B6D4C9, lbl::CODE_B6D4CA, lbl::CODE_B6D4DB, lbl::CODE_B6D4EC,
                      lbl::CODE_B6D4F7, lbl::CODE_B6D504, lbl::CODE_B6D505, lbl::CODE_B6D551, lbl::CODE_B6D56D,
                      lbl::CODE_B6D5DC, lbl::CODE_B6D5FD, lbl::CODE_B6D62A, lbl::CODE_B6D654, lbl::CODE_B6D661,
                      lbl::CODE_B6D6A3, lbl::CODE_B6D6BC, lbl::CODE_B6D6DC, lbl::CODE_B6D6FC, lbl::CODE_B6D71C,
                      lbl::CODE_B6D762, lbl::CODE_B6D784, lbl::CODE_B6D790, lbl::CODE_B6D7B6, lbl::CODE_B6D7B7,
                      lbl::CODE_B6D7CC, lbl::CODE_B6D7EE, lbl::CODE_B6D81F, lbl::CODE_B6D836, lbl::CODE_B6D852,
                      lbl::CODE_B6D87B, lbl::CODE_B6D8CD, lbl::CODE_B6D8D9});
        // Word n of the table at $B6:D4AD is the routine of state n, so state 5 is $D56D and state
        // 10 is $D661. The fourteen words take 28 bytes and end right before $D4C9, the first
        // routine.
        const uint16_t states[14] = {0xD4C9, 0xD4CA, 0xD4DB, 0xD4EC, 0xD551, 0xD56D, 0xD5DC,
                                     0xD5FD, 0xD62A, 0xD654, 0xD661, 0xD6A3, 0xD6BC, 0xD71C};
        for (int i = 0; i < 14; ++i) rom_word(0xB6D4AD + 2 * i, states[i]);
        const uint16_t commands[6] = {0xD7B6, 0xD7B7, 0xD7CC, 0xD7EE, 0xD81F, 0xD836};
        for (int i = 0; i < 6; ++i) rom_word(0xB6D7AA + 2 * i, commands[i]);
        // Records: code 3 a banana bunch, code 5 type $20 with a negative contact state, code 16 a
        // bunch, code 20 type $30.
        record(3, 0x0015, 0x0123, 0x0004, 0x0007);
        record(5, 0x0020, 0x0124, 0x0002, 0x8000);
        record(16, 0x0015, 0x0125, 0x0004, 0x0006);
        record(20, 0x0030, 0x0126, 0x0001, 0x0009);

        wram_word(wram::CurrentSpriteSlot, kD);
        wram_word(wram::SpriteType + kD, 0x006E);
        wram_word(wram::SpriteType + kC, 0x006C);
        field(ItemOwner, kC);
        field(ItemCode, 3);

        // The closures read landed_ and touch_ when the stub is called, so a test can change them
        // between runs without installing the stub again.
        stub(lbl::CODE_BFD8CD, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->x = w16(cpu, wram::CurrentSpriteSlot);
            cpu->flag_c = landed_ ? 1 : 0;
        });
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = touch_ ? 1 : 0; });
        // Resets the rate on each start, so a rate that the caller wants, such as the $0200 after
        // a touch, holds only if it is written after this call. The data bank is left at $BE, so a
        // caller cannot count on its own bank afterwards.
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            w16(cpu, wram::AnimNumber + s, cpu->a);
            w16(cpu, wram::AnimRate + s, 0x0100);
            cpu->x = s;
            cpu->db = 0xBE;
        });
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = w16(cpu, wram::CurrentSpriteSlot); });
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kH; });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::CODE_B6D1FA, StubReturn::kRts);
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->a = 0;
            cpu->flag_c = 1;  // no slot: the touch counts all the same
        });
        // Takes the first free one of eleven slots, where free means a type of 0. The position is
        // fixed at ($0100, $0200), so a test can read the offsets the caller adds straight from
        // the result.
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [](RecompCpu* cpu) {  // a sparkle in offsets 30-50
            for (uint16_t s = 30; s <= 50; s += 2) {
                if (w16(cpu, wram::SpriteType + s) != 0) continue;
                w16(cpu, wram::SpriteType + s, 0x0050);
                w16(cpu, wram::SpriteXPos + s, 0x0100);
                w16(cpu, wram::SpriteYPos + s, 0x0200);
                w16(cpu, wram::SpawnedSpriteSlot, s);
                cpu->x = s;
                cpu->a = 0;
                cpu->flag_c = 0;
                cpu->db = 0xB5;
                return;
            }
            // With the slots all taken: carry set, X one step past the last offset (50 + 2 = $34),
            // and the data bank left as it was, unlike the success path, which leaves $B5.
            w16(cpu, wram::SpawnedSpriteSlot, 0);
            cpu->a = 0;
            cpu->x = 0x0034;
            cpu->flag_c = 1;
        });
        // Returns the scripted words in turn and starts over at the end of the list; an empty
        // script gives 0, and the index still counts the call.
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t i = w16(cpu, kRandomIndex);
            w16(cpu, kRandomIndex, static_cast<uint16_t>(i + 1));
            cpu->a = random_.empty() ? 0 : random_[i % random_.size()];
        });
        stub(lbl::CODE_BFD862, StubReturn::kRtl);
        // Clears the type and nothing else, so the tests take a type of 0 as the sign that the
        // display is gone while its other fields can still be read.
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            w16(cpu, wram::SpriteType + w16(cpu, wram::CurrentSpriteSlot), 0);
        });
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [this](RecompCpu* cpu) {
            // Signed 8.8 speeds into the position and its fraction word.
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            cpu->x = s;
            if (!move_) return;
            for (auto [pos, frac, speed] : {std::tuple{wram::SpriteXPos, wram::SpriteXFraction, wram::SpriteXSpeed},
                                            {wram::SpriteYPos, wram::SpriteYFraction, wram::SpriteYSpeed}}) {
                const uint32_t at = static_cast<uint32_t>(w16(cpu, pos + s)) << 16 | w16(cpu, frac + s);
                // The speed is sign-extended before the shift, and unsigned arithmetic lets a
                // negative one wrap correctly: $0100 adds $00010000, one pixel, and $FE80
                // subtracts $00018000, one and a half.
                const uint32_t moved = at + (static_cast<uint32_t>(static_cast<int16_t>(w16(cpu, speed + s))) << 8);
                w16(cpu, pos + s, static_cast<uint16_t>(moved >> 16));
                w16(cpu, frac + s, static_cast<uint16_t>(moved));
            }
        });
    }

    // Item codes start at 1: code 5 goes to $B6:F146 + 32 = $B6:F166. Code 0 would land eight
    // bytes before the table.
    void record(uint16_t code, uint16_t type, uint16_t anim, uint16_t settled, uint16_t contact) {
        const uint32_t at = kRecords + 8u * (code - 1u);
        rom_word(at, type);
        rom_word(at + 2, anim);
        rom_word(at + 4, settled);
        rom_word(at + 6, contact);
    }
    void field(uint16_t base, uint16_t v, uint16_t slot = kD) { wram_word(base + slot, v); }
    static uint16_t field(const Outcome& o, uint16_t base, uint16_t slot = kD) { return routine_test::word(o, base + slot); }

    // A state routine entered as the dispatcher enters it: the sprite pass's JSL, then the jump.
    static Entry state_entry(uint16_t state, uint16_t slot = kD) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = slot;
        // The dispatcher's index into the state table is still in A and X when the state routine
        // starts: state 5 arrives as 10.
        e.x = e.a = static_cast<uint16_t>(2 * state);
        e.dead_stack = true;
        return e;
    }
    // The sprite pass's JSL of the type's dispatch.
    static Entry pass_entry() {
        Entry e;
        e.jsl = true;
        e.dead_stack = true;
        return e;
    }
    // A JSR from a state routine.
    static Entry near_entry(uint16_t x = 0, uint16_t y = 0) {
        Entry e;
        e.x = x;
        e.y = y;
        e.dead_stack = true;
        return e;
    }
    // Goes on from the registers and memory of the run before. Pass jsl = false for a routine that
    // is called near and ends in RTS, so that the return address on the stack has the matching
    // size.
    static Entry next(const Outcome& prev, bool jsl = true) {
        Entry e = routine_test::continuing(prev);
        e.jsl = jsl;
        e.dead_stack = true;
        return e;
    }
    // One frame of the display in `slot` through the dispatcher.
    Outcome frame(Outcome& prev, uint16_t slot) {
        // Changes the caller's prev in place: the display to run is chosen through
        // CurrentSpriteSlot, which still holds the slot of the run before.
        prev.wram[wram::CurrentSpriteSlot] = static_cast<uint8_t>(slot);
        prev.wram[wram::CurrentSpriteSlot + 1] = 0;
        return run_differential(lbl::CODE_B6D4A3, next(prev));
    }
    static std::vector<uint16_t> sounds(const Outcome& o) {
        std::vector<uint16_t> out;
        for (const auto& c : o.calls)
            if (c.target == lbl::Sound_QueueSFX_Far.addr || c.target == lbl::Sound_QueueSFX_Alt_Far.addr)
                out.push_back(c.a);
        return out;
    }
    static int count(const Outcome& o, const KitLabel& l) {
        int n = 0;
        for (const auto& c : o.calls) n += c.target == l.addr;
        return n;
    }

    bool landed_ = false;
    bool touch_ = false;
    bool move_ = true;
    std::vector<uint16_t> random_;
};

} // namespace item_display_test
