// Fixture of the animation-script callbacks of $BE:D37C-$BE:EAA9: the
// animation engine (animations $0100-$01FF run script 7), the active hero in
// slot offset 2 (ActiveHeroSelector 0), the sound entries and the window
// test as stubs, and spawn entries that search the type words of their slot
// ranges as the real ones do (the init scripts themselves are not run); the
// tests stub the routines of bank $B6 they reach.
#pragma once

#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace callbacks3_test {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

inline constexpr uint16_t kHero = 2;        // the active hero's slot offset
inline constexpr uint16_t kSpawnType = 0x00EE;  // type word the spawn stubs give a new sprite

class Callbacks3Test : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        // Animations $100-$1C3: the table's words up to the listed code at $BE:88FA.
        for (unsigned n = 0x100; n < 0x1C4; ++n) rom_word(0xBE8572 + 2 * n, anim_test::kScript7);
        wram_word(wram::ActiveHeroSelector, 0);
        wram_word(wram::SpriteType + kSlot, 0x0026);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        stub(lbl::CODE_BDF7D0, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = outside_ ? 1 : 0;
            cpu->x = cpu->wram[wram::CurrentSpriteSlot] | cpu->wram[wram::CurrentSpriteSlot + 1] << 8;
        });
        spawner(lbl::CODE_B5804C, 2, 28, true, 0x001E);
        spawner(lbl::CODE_B5802F, 30, 50, true, 0x001E);
        spawner(lbl::CODE_B5801C, 30, 50, false, 0x0034);
    }

    // A spawn entry: the first slot offset in [lo, hi] whose type word is 0
    // gets type kSpawnType and is left in SpawnedSpriteSlot (carry clear,
    // DB = $B5); with none free the carry is set, dp $86 = 0 and X = `full_x`.
    // An entry with a VRAM block fails while `no_vram_` is set, leaving X at
    // the free slot it found.
    void spawner(const KitLabel& l, uint16_t lo, uint16_t hi, bool vram, uint16_t full_x) {
        stub(l, StubReturn::kRtl, [this, lo, hi, vram, full_x](RecompCpu* cpu) {
            auto rd = [cpu](uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); };
            auto wr = [cpu](uint16_t a, uint16_t v) {
                cpu->wram[a] = static_cast<uint8_t>(v);
                cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
            };
            cpu->a = 0;
            cpu->d = 0;
            int found = -1;
            for (uint16_t s = lo; s <= hi && found < 0; s += 2)
                if (rd(wram::SpriteType + s) == 0) found = s;
            cpu->flag_c = 1;
            if (found < 0) {
                cpu->x = full_x;
                wr(wram::SpawnedSpriteSlot, 0);
                return;
            }
            cpu->x = static_cast<uint16_t>(found);
            if (vram && no_vram_) return;
            wr(wram::SpriteType + cpu->x, kSpawnType);
            wr(wram::SpawnedSpriteSlot, cpu->x);
            cpu->flag_c = 0;
            cpu->db = 0xB5;
        });
    }
    // Every slot offset in [lo, hi] taken.
    void fill_slots(uint16_t lo, uint16_t hi) {
        for (uint16_t s = lo; s <= hi; s += 2) wram_word(wram::SpriteType + s, 0x0001);
    }

    Outcome call(const KitLabel& l, uint16_t x = kSlot) {
        Entry e = script_call(x);
        return run_translated(l, e);
    }
    // Entered as a per-frame routine: X = the slot, no return frame of its
    // own (taken here as a long call from the tick's caller), DB $80.
    Outcome per_frame(const KitLabel& l) {
        Entry e = script_call();
        e.db = 0x80;
        return run_translated(l, e);
    }
    // The animation the run started on the current sprite, or $FFFF.
    static uint16_t started(const Outcome& o) { return slot(o, wram::AnimNumber); }

    bool outside_ = false;
    bool no_vram_ = false;
};

} // namespace callbacks3_test
