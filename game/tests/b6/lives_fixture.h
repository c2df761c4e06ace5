// The fixture of the lives routines' tests (lives_display_test.cpp,
// life_balloon_test.cpp): the services of the lives counter and display as
// the game answers for them, the display's slot and the first hero's
// attribute word.
#pragma once

#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

#include <cstdint>

namespace lives_fixture {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram;

constexpr uint16_t kDisplay = 0x0008;    // the slot the spawn gives
constexpr uint16_t kSpawnAttr = 0x3F23;  // the display's attribute word from its script: palette field 7
constexpr uint16_t kHeroAttr = 0x4A11;   // the first hero's: palette field 5

inline uint16_t wram16(const RecompCpu* cpu, uint32_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}
inline void set_wram16(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// The services of the lives routines, as the game's answer for them.
class LivesFixture : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_BF8148, StubReturn::kRtl);
        // The spawn entry: the display's slot, its script's fields, DB $B5;
        // a failed spawn (spawn_fails_) leaves DP $86 alone with carry set.
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->db = 0xB5;
            cpu->a = 0;
            if (spawn_fails_) {
                cpu->flag_c = 1;
                return;
            }
            set_wram16(cpu, SpawnedSpriteSlot, kDisplay);
            set_wram16(cpu, SpriteType + kDisplay, 0x0069);
            set_wram16(cpu, SpriteAttributes + kDisplay, kSpawnAttr);
            set_wram16(cpu, SpriteState + kDisplay, 0);
            set_wram16(cpu, SpriteSlideWord + kDisplay, 0x0760);
            cpu->flag_c = 0;
        });
        stub(lbl::Anim_Start, StubReturn::kRtl, [this](RecompCpu* cpu) {
            anim_slot_ = wram16(cpu, CurrentSpriteSlot);
            cpu->db = 0xBE;
        });
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        wram_word(SpriteAttributes + 2, kHeroAttr);
        wram_word(sprite_slots::PaletteIds + 2, 0x8400);
        wram_word(LivesCounter, 4);
    }
    static Entry far_entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        e.a = 0x1111;
        e.y = 0x2222;
        e.x = 0x3333;
        e.dead_stack = true;
        return e;
    }
    static Entry again(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        e.dead_stack = true;
        return e;
    }
    // The display sprite's world: its state table, the animation tick (it
    // returns X = the slot, as the engine's does) and the release of its
    // slot.
    void display_services() {
        rom_word(0xB6A88A, 0xA895);
        rom_word(0xB6A88C, 0xA8B6);
        rom_word(0xB6A88E, 0xA901);
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->x = wram16(cpu, CurrentSpriteSlot);
            cpu->db = 0xBE;
        });
        stub(lbl::CODE_BDF483, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t slot = wram16(cpu, CurrentSpriteSlot);
            set_wram16(cpu, SpriteType + slot, 0);
            set_wram16(cpu, sprite_slots::PlacementIndex + slot, 0);
        });
    }
    bool spawn_fails_ = false;
    uint16_t anim_slot_ = 0;
};

} // namespace lives_fixture
