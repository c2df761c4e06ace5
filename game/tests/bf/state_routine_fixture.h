// Fixture of the sprite state routines of bank $BF: the sprite being run in
// slot 6, the dispatcher's state table and the sub-state tables (cartridge
// data) in the order the routines' own sub-state writes require, and word
// helpers. A state routine is entered as the dispatcher enters it: by a tail
// jump with Y = the slot and A = X = 2 x the state number.
#pragma once

#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace state_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

inline constexpr uint16_t kSlot = 6;
inline constexpr uint32_t kStateTable = 0xBFF180;

// The per-type parameter words, by address (each state gives them its own meaning).
inline constexpr uint16_t kP1375 = 0x1375, kP13E9 = 0x13E9, kP1491 = 0x1491, kP14C5 = 0x14C5, kP14F9 = 0x14F9;

// The sub-state tables: table address and its words in sub-state order.
inline const std::vector<std::pair<uint32_t, std::vector<uint16_t>>> kSubStateTables = {
    {0xBFF26B, {0xF26F, 0xF280}},         {0xBFF304, {0xF308, 0xF313}},
    {0xBFF35B, {0xF361, 0xF36B, 0xF3B2}}, {0xBFF442, {0xF446, 0xF463}},
    {0xBFF529, {0xF52D, 0xF541}},         {0xBFF54C, {0xF550, 0xF570}},
    {0xBFF632, {0xF636, 0xF64D}},         {0xBFF682, {0xF686, 0xF6A6}},
};

class StateRoutineTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
        for (const auto& [table, words] : kSubStateTables)
            for (size_t i = 0; i < words.size(); ++i) rom_word(table + 2 * static_cast<uint32_t>(i), words[i]);
    }

    // Entry by the dispatcher's tail jump for state number `state`.
    static Entry state_entry(uint16_t state = 0x10, bool jsl = false) {
        Entry e;
        e.tail_jump = true;
        e.jsl = jsl;
        e.y = kSlot;
        e.a = e.x = static_cast<uint16_t>(state << 1);
        return e;
    }
    // The effect-form routines push the kit's rule return addresses.
    static Entry effect_entry(uint16_t state = 0x10) {
        Entry e = state_entry(state);
        e.dead_stack = true;
        return e;
    }

    // The speed approach's rate table (cartridge data), for the real easing
    // steps (the shift chain it names is in the listing image).
    void speed_rate_table() {
        const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
        for (uint32_t i = 0; i < 9; ++i) rom_word(0xBFB255 + 2 * i, rates[i]);
    }

    void slot_word(uint16_t w, uint16_t v) { wram_word(w + kSlot, v); }
    static uint16_t slot(const Outcome& o, uint16_t w) { return word(o, w + kSlot); }

    // Every callee of the motion tails answers as a stub doing nothing.
    void stub_motion_callees() {
        stub(lbl::CODE_BFB12B, StubReturn::kRts);
        stub(lbl::CODE_BFB142, StubReturn::kRts);
        stub(lbl::CODE_BFB18C, StubReturn::kRtl);
        stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
        stub(lbl::Anim_Start, StubReturn::kRtl);
    }
};

} // namespace state_test
