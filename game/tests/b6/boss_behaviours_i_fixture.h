// Shared fixture of the boss's dispatcher, states, blink, hit handler and
// animation-script callbacks (bank $B6, $B6:D922-$B6:DBFB): the listed
// bytes of all fifteen routines, the state table in address order (state n
// names the n-th state routine) and stubs for every service they call.
#pragma once

#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <functional>
#include <string>
#include <vector>

namespace boss_i {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

// Slot words of the boss (indexed by the slot offset).
constexpr uint16_t kX = 0x0B19, kY = 0x0BC1, kAttr = 0x0C69, kFrame = 0x0D11, kXSpeed = 0x0E89;
constexpr uint16_t kTimer = 0x0EBD, kYSpeed = 0x0EF1, kTarget = 0x0F25, kSaved = 0x0F59, kState = 0x1029;
constexpr uint16_t kContactBits = 0x109D, kClasses = 0x11A1, kGround = 0x12A5, kLink = 0x1375;
constexpr uint16_t kExtents = 0x13E9, kMagnitude = 0x145D, kVariant = 0x14C5, kLinkSaved = 0x14F9;
constexpr uint16_t kMove = 0x152D, kEvent = 0x1595, kSender = 0x15C9;

constexpr uint16_t kBoss = 0x0010;
constexpr uint16_t kHero = 0x0002;

inline uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
inline void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

inline void set_word(Outcome& o, uint16_t a, uint16_t v) {
    o.wram[a] = static_cast<uint8_t>(v);
    o.wram[a + 1u] = static_cast<uint8_t>(v >> 8);
}

inline const KitLabel* const kStates[15] = {
    &lbl::CODE_B6D94A, &lbl::CODE_B6D95B, &lbl::CODE_B6D9F0, &lbl::CODE_B6D9FF, &lbl::CODE_B6DAFD,
    &lbl::CODE_B6DB04, &lbl::CODE_B6DB14, &lbl::CODE_B6DBFC, &lbl::CODE_B6DE5A, &lbl::CODE_B6E2C1,
    &lbl::CODE_B6E6B6, &lbl::CODE_B6E7D9, &lbl::CODE_B6EF25, &lbl::CODE_B6F02C, &lbl::CODE_B6F034};

class BossITest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6D922, lbl::CODE_B6D94A, lbl::CODE_B6D95B, lbl::CODE_B6D9F0, lbl::CODE_B6D9FF,
                      lbl::CODE_B6DA26, lbl::bank_B6_DA53, lbl::bank_B6_DA8D, lbl::bank_B6_DAC8, lbl::CODE_B6DAF0,
                      lbl::CODE_B6DAFD, lbl::CODE_B6DB04, lbl::CODE_B6DB14, lbl::CODE_B6DB36, lbl::CODE_B6DBE7});
        for (int i = 0; i < 15; ++i) rom_word(0xB6D92C + 2u * i, static_cast<uint16_t>(kStates[i]->addr));

        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (move_) move_(cpu);
        });
        stub(lbl::Anim_Advance, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (anim_) anim_(cpu);
            cpu->x = rd(cpu, wram::CurrentSpriteSlot);
            cpu->db = 0xBE;
        });
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->x = rd(cpu, wram::CurrentSpriteSlot);
            cpu->db = 0xBE;
        });
        stub(lbl::CODE_BFC6C9, StubReturn::kRtl, [this](RecompCpu* cpu) {  // hit test
            uint16_t ev = rd(cpu, kEvent + kBoss);
            cpu->flag_c = ev == 1 || ev == 0x20;
            wr(cpu, kEvent + kBoss, 0);
            cpu->x = 0x3333;
        });
        stub(lbl::CODE_BFC766, StubReturn::kRtl, [this](RecompCpu* cpu) {  // contact test (states)
            cpu->flag_c = touch_;
            if (touch_) wr(cpu, 0x88, kHero);
            cpu->x = 0x4444;
        });
        stub(lbl::CODE_BFC703, StubReturn::kRtl, [this](RecompCpu* cpu) {  // contact test (hit handler)
            cpu->flag_c = touch_;
            cpu->x = contact_x_;
        });
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->y = kHero;
            cpu->a = 0x0004;
        });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        stub(lbl::CODE_B6FB74, StubReturn::kRts, [](RecompCpu* cpu) { wr(cpu, 0x1A69, 0x0040); });
        wram_word(wram::CurrentSpriteSlot, kBoss);
    }

    // A state routine as the dispatcher enters it: by its jump, in the frame of
    // the main routine's long call, Y = the boss slot, A = X = twice the state.
    Entry state_entry(uint16_t state) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.dead_stack = true;
        e.y = kBoss;
        e.a = e.x = static_cast<uint16_t>(2 * state);
        return e;
    }
    // The dispatcher, entered by the main routine's long jump.
    Entry frame_entry() {
        Entry e = state_entry(0);
        e.x = 0x5555;
        e.y = 0x6666;
        return e;
    }
    Entry near_entry() {
        Entry e;
        e.dead_stack = true;
        e.x = kBoss;
        return e;
    }
    // A callback as the animation engine's call command enters it.
    Entry callback_entry() {
        Entry e;
        e.jsl = true;
        e.dead_stack = true;
        e.db = 0xBE;
        e.x = kBoss;
        e.a = e.y = 0x9000;
        return e;
    }
    static Entry next(const Outcome& prev, const Entry& like) {
        Entry e = routine_test::continuing(prev);
        e.jsl = like.jsl;
        e.tail_jump = like.tail_jump;
        e.dead_stack = like.dead_stack;
        e.a = like.a;
        e.x = like.x;
        e.y = like.y;
        e.db = like.db;
        return e;
    }

    std::function<void(RecompCpu*)> move_, anim_;
    bool touch_ = false;
    uint16_t contact_x_ = 0x0006;
};

} // namespace boss_i
