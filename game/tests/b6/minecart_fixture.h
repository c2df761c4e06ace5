// Fixture of the minecart (type $51): one cart slot, the active hero in
// slot 2, the state table at $B6:9C18 holding the eighteen state routines
// in address order (state n enters the n-th), and stubs for every minecart
// helper and service outside these routines. The reset stand-in does what
// the cart's reset does (state := A, links 0, grace 60, track word $8000,
// speeds 0); the contact, spawn and landing stand-ins answer by members.
#pragma once

#include "routine_harness.h"
#include "wram/hitbox.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace minecart_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Slots are even byte offsets that are added to a field's base address, so the cart's state word
// is at SpriteState + $12.
inline constexpr uint16_t kCart = 0x0012;
inline constexpr uint16_t kHero = 0x0002;
inline constexpr uint16_t kCompanion = 0x0020;

inline constexpr uint16_t kTargets[18] = {0x9C3C, 0x9C4E, 0x9C62, 0x9CB0, 0x9CD6, 0x9CFC, 0x9D29, 0x9D3F, 0x9D59,
                                          0x9D6A, 0x9D72, 0x9DBB, 0x9DF8, 0x9E1C, 0x9E67, 0x9E97, 0x9EC1, 0x9EF1};

inline uint16_t rd16(const RecompCpu* cpu, uint32_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}
inline void wr16(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class MinecartTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        using namespace wram;
        using namespace wram::minecart;
        // Entries are two bytes apart: state 3 is read at $B6:9C1E and gives $9CB0.
        for (int i = 0; i < 18; ++i) rom_word(0xB69C18 + 2 * i, kTargets[i]);
        stub(lbl::CODE_B69FA9, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t x = rd16(cpu, CurrentSpriteSlot);
            // A still holds the requested state here; it must be stored before A becomes $8000
            // below.
            wr16(cpu, SpriteState + x, cpu->a);
            // The casts give the braced list a single element type; a bare literal would be an int
            // and the loop would not compile.
            for (uint16_t f : {FirstLink, SecondRider, static_cast<uint16_t>(0x1139), SpriteXSpeed, SpriteYSpeed,
                               static_cast<uint16_t>(0x123D), static_cast<uint16_t>(0x145D),
                               static_cast<uint16_t>(0x1341), hitbox::CollisionClass})
                wr16(cpu, f + x, 0);
            wr16(cpu, sprite_slots::GraceReload + x, 60);
            wr16(cpu, sprite_slots::GraceCounter + x, 60);
            wr16(cpu, TrackWord + x, 0x8000);
            cpu->x = x;
            cpu->a = 0x8000;
        });
        for (const KitLabel* l : {&lbl::CODE_B6A249, &lbl::CODE_B6A2FC, &lbl::CODE_B69FD9, &lbl::CODE_B69F6F,
                                  &lbl::CODE_B69F36, &lbl::CODE_B69FF4, &lbl::CODE_B6A01F, &lbl::CODE_B6A0CB,
                                  &lbl::CODE_B6A1C9, &lbl::CODE_B6A209, &lbl::Sprite_ApplyVelocity_Map})
            stub(*l, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = rd16(cpu, CurrentSpriteSlot); });
        // Writes height_ over the cart's distance on each call, so a value the test put in that
        // field does not survive this step.
        stub(lbl::CODE_B6A38F, StubReturn::kRts, [this](RecompCpu* cpu) {
            const uint16_t x = rd16(cpu, CurrentSpriteSlot);
            wr16(cpu, SpriteSurfaceDistance + x, height_);
            cpu->x = x;
        });
        stub(lbl::CODE_B6A695, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = rd16(cpu, CurrentSpriteSlot); });
        // Carry set means contact. Without contact OtherSpriteSlot keeps its earlier value.
        stub(lbl::CODE_B6A1AD, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = contact_ ? 1 : 0;
            if (contact_) wr16(cpu, hitbox::OtherSpriteSlot, kHero);
        });
        stub(lbl::CODE_B6A6D3, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hero_free_ ? 1 : 0; });
        // Logs A, then answers from the distance field rather than from height_: carry clear at 0,
        // set at any other value.
        stub(lbl::CODE_B6A523, StubReturn::kRts, [this](RecompCpu* cpu) {
            landing_a_.push_back(cpu->a);
            cpu->flag_c = rd16(cpu, SpriteSurfaceDistance + rd16(cpu, CurrentSpriteSlot)) != 0;
        });
        // Carry is inverted here: clear means spawned. Success links both ways, $20 in the cart's
        // FirstLink and $12 in the companion's; failure leaves memory untouched.
        stub(lbl::CODE_B6A660, StubReturn::kRts, [this](RecompCpu* cpu) {
            const uint16_t x = rd16(cpu, CurrentSpriteSlot);
            cpu->flag_c = spawn_ ? 0 : 1;
            if (spawn_) {
                wr16(cpu, FirstLink + x, kCompanion);
                wr16(cpu, FirstLink + kCompanion, x);
                wr16(cpu, hitbox::CollisionClass + kCompanion, 0x0040);
            }
            cpu->x = x;
        });
        for (const KitLabel* l : {&lbl::CODE_BFFB46, &lbl::CODE_BDF4BA})
            stub(*l, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = rd16(cpu, CurrentSpriteSlot); });
        for (const KitLabel* l : {&lbl::CODE_B5802F, &lbl::CODE_BFA244, &lbl::Sound_QueueSFX_Alt_Far,
                                  &lbl::Sound_QueueSFX_Far, &lbl::Level_HandleExit})
            stub(*l, StubReturn::kRtl);
        // State 15 selects the table's $9E97 for the next dispatch.
        stub(lbl::CODE_B6A6C3, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t x = rd16(cpu, CurrentSpriteSlot);
            wr16(cpu, SpriteEvent + x, 0);
            wr16(cpu, SpriteState + x, 15);
        });
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        // Clears the type word alone, so a test can still read the slot's links and state
        // afterwards.
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            wr16(cpu, SpriteType + rd16(cpu, CurrentSpriteSlot), 0);
        });
        wram_word(CurrentSpriteSlot, kCart);
        wram_word(SpriteType + kCart, 0x0051);
        wram_word(SpriteType + kHero, 0x0001);
    }

    static Entry main_entry() {
        Entry e;
        e.jsl = true;
        e.x = 4 * 0x51;
        e.dead_stack = true;
        return e;
    }
    // A state routine entered by JSL as the dispatch leaves it.
    static Entry state_entry(uint16_t state) {
        // Replaces main_entry's X with the doubled table index, also in A: state 5 gives 10.
        Entry e = main_entry();
        e.x = e.a = static_cast<uint16_t>(2 * state);
        e.y = kCart;
        return e;
    }
    static Entry near_entry() {
        Entry e;
        e.x = kCart;
        e.dead_stack = true;
        return e;
    }
    // Unlike main_entry, leaves X as continuing sets it.
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.dead_stack = true;
        return e;
    }
    static uint16_t slot(const Outcome& o, uint16_t field) { return routine_test::word(o, field + kCart); }
    // Takes a full address, whereas slot() adds kCart itself; the caller must add the slot.
    static void set(Outcome& o, uint32_t a, uint16_t v) {
        o.wram[a] = static_cast<uint8_t>(v);
        o.wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    static int count(const Outcome& o, const char* name) {
        int n = 0;
        for (const std::string& s : call_names(o)) n += s == name;
        return n;
    }
    // Valid at a stub's entry, before anything else is pushed. S points at the free byte below the
    // return address, so the low byte is at S+1. The 65816 pushes the address of the call's last
    // byte: a JSL at $B6:9C10 yields $B69C13, one less than where execution resumes.
    static uint32_t pushed_return(const RecompCpu* cpu, bool far) {
        const uint16_t s = cpu->s;
        const uint32_t lo = cpu->wram[s + 1], hi = cpu->wram[s + 2];
        return (far ? static_cast<uint32_t>(cpu->wram[s + 3]) << 16 : 0) | hi << 8 | lo;
    }

    bool contact_ = false;
    bool hero_free_ = true;  // CODE_B6A6D3's carry
    bool spawn_ = true;
    uint16_t height_ = 0;    // $1631,X after the ground step
    // One A value for each CODE_B6A523 call, in call order; it grows over successive runs, as
    // nothing here empties it.
    std::vector<uint16_t> landing_a_;
};

} // namespace minecart_test
