// Shared fixture of the credits sequencer's tests: the slot words the
// sequencer gives its own meaning, the entry of a state routine (a jump from
// the state dispatcher under the sprite pass's JSL, Y = the slot, DB = $81)
// and stand-ins for the callees outside the sequencer: the shared state
// routine (returns X = the slot, may move the object), the script tick
// (returns X = the slot), the palette release and the slot release.
#pragma once

#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace credits_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Slot words of SpriteSlotTable as the sequencer uses them.
constexpr uint16_t kRecordPointer = 0x116D;  // controller: next spawn record; objects: script pointer
constexpr uint16_t kCounter = 0x1375;        // controller: frame counter, then countdown
constexpr uint16_t kStateRoutine = 0x152D;   // number Player_CallStateRoutine_Far runs
constexpr uint16_t kSubState = 0x1561;
constexpr uint16_t kCountdown = 0x1491;      // state 10's runs
constexpr uint16_t kKeptSpeed = 0x14C5;      // state 9 keeps the x velocity here
constexpr uint16_t kScriptRate = 0x1139;
constexpr uint16_t kDisplayWord = 0x0B8D;
constexpr uint16_t kDrawnDisplayWord = 0x0A7D;
constexpr uint16_t kPlacement = 0x15FD;
constexpr uint16_t kBlocks = 0x1A6F;         // SpriteVramBlockTable

class CreditsTest : public routine_test::RoutineTest {
protected:
    static constexpr uint16_t kSlot = 0x0010;

    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
    }
    // The shared state routine: X = the slot on return; the object moves by
    // `move_` pixels (the x position the tests want after the motion).
    void stub_motion() {
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t slot = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
            const uint32_t xa = wram::SpriteXPos + slot;
            const uint16_t x = static_cast<uint16_t>((cpu->wram[xa] | cpu->wram[xa + 1] << 8) + move_);
            cpu->wram[xa] = static_cast<uint8_t>(x);
            cpu->wram[xa + 1] = static_cast<uint8_t>(x >> 8);
            cpu->x = slot;
        });
    }
    void stub_tick() {
        stub(lbl::CODE_81D8E4, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->x = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
        });
    }
    // The removal's callees: the palette release, and the slot release
    // (type and placement index of the current slot cleared).
    void stub_release() {
        stub(lbl::CODE_BDF2D6, StubReturn::kRtl);
        stub(lbl::CODE_BDF488, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t slot = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
            for (uint16_t f : {wram::SpriteType, kPlacement}) {
                cpu->wram[f + slot] = 0;
                cpu->wram[f + slot + 1] = 0;
            }
            cpu->x = slot;
        });
    }
    void slot_word(uint16_t field, uint16_t value, uint16_t slot = kSlot) {
        wram_word(field + slot, value);
    }
    static uint16_t slot(const Outcome& o, uint16_t field, uint16_t slot = kSlot) { return word(o, field + slot); }
    // A state routine as the state dispatcher enters it.
    static Entry state_entry(uint16_t state, uint16_t slot = kSlot) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0x81;
        e.y = slot;
        e.a = e.x = static_cast<uint16_t>(2 * state);
        return e;
    }
    // The next frame's run of a state routine, from the previous outcome.
    static Entry next_state_run(const Outcome& previous, uint16_t state, uint16_t slot = kSlot) {
        Entry e = routine_test::continuing(previous);
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0x81;
        e.d = 0;
        e.y = slot;
        e.a = e.x = static_cast<uint16_t>(2 * state);
        return e;
    }
    static bool called(const Outcome& o, const std::string& name) {
        for (const auto& n : call_names(o))
            if (n == name) return true;
        return false;
    }

    int move_ = 0;
};

} // namespace credits_test
