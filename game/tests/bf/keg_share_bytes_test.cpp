// The keg's later routines on their listed bytes: each case runs the
// interpreter on the bytes and the translation, compared (registers, flags,
// carry, WRAM, the stub calls) with the dead stack below S left out; then
// the yield walk.
#include "keg_share_fixture.h"

#include <functional>

namespace {

using namespace keg_share;

// Runs each routine both ways from the same entry and WRAM, then replays it at its yields. The
// cases steer a routine through WRAM words and through the fixture members its stubs read. Those
// settings stay in place from one compare to the next within a test, so the order of assignments
// matters.
class KegShareBytesTest : public KegShareTest {
protected:
    void SetUp() override {
        KegShareTest::SetUp();
        rom_listing(lbl::CODE_BFD2B3);
    }
    void compare(const KitLabel& routine, Entry e, const char* what) {
        SCOPED_TRACE(testing::Message() << routine.name << ": " << what);
        e.dead_stack = true;
        Outcome o = run_differential(routine, e);
        // S back at its starting value shows that every push and the return address were pulled.
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(routine, e);
    }
    void flags(uint16_t v) { wram_word(wram::SpriteCollisionFlags + kKeg, v); }
};

TEST_F(KegShareBytesTest, StateRoutines) {
    const Entry s = state_entry();
    for (uint16_t c : {0x0031, 0x0020, 0x0040, 0x0000, 0x8000}) {
        wram_word(kCountdown + kKeg, c);
        compare(lbl::CODE_BFD0DD, s, "countdown");
    }
    event_ = true;
    compare(lbl::CODE_BFD0DD, s, "event");
    compare(lbl::CODE_BFD11F, s, "carried, event");
    compare(lbl::CODE_BFD164, s, "ape-held, event");
    // Left set, this would make the event stubs return carry in all the cases below.
    event_ = false;
    for (bool contact : {false, true}) {
        found_ = contact, found_slot_ = 2;
        compare(lbl::CODE_BFD10C, s, "touch break");
    }
    for (uint16_t type : {0x22, 0x24}) {
        wram_word(wram::SpriteType + kKeg, type);
        for (bool hit : {false, true}) {
            found_ = hit, found_slot_ = 0x0016;
            compare(lbl::CODE_BFD11F, s, "carried");
        }
    }
    compare(lbl::CODE_BFD14E, s, "falling");
    wram_word(kLink + kKeg, 0x0020);
    // The first pair links slot $20 back to the keg with type $50; the second changes only the
    // back link, the third only the type.
    for (const auto& [back, type] : {std::pair<uint16_t, uint16_t>{kKeg, 0x50}, {0x0014, 0x50}, {kKeg, 0x51}}) {
        wram_word(kLink + 0x20, back);
        wram_word(wram::SpriteType + 0x20, type);
        for (bool contact : {false, true}) {
            found_ = contact;
            compare(lbl::CODE_BFD164, s, "ape-held");
        }
    }
}

TEST_F(KegShareBytesTest, ContactTestsMotionStepsAndTurn) {
    // The low byte is this frame's contact, the high byte the last frame's. Bit 0 is ground and
    // bit 1 wall, so $1001 is a new landing and $0101 a held one; $FD02 is a new wall, $0202 a
    // held one.
    for (uint16_t f : {0x0001, 0x1001, 0x0101, 0x0100, 0x0002, 0x0202, 0xFD02, 0x0000}) {
        flags(f);
        compare(lbl::CODE_BFD357, Entry{}, "ground");
        compare(lbl::CODE_BFD33F, Entry{}, "wall");
        compare(lbl::CODE_BFD1C3, Entry{}, "turn");
        compare(lbl::CODE_BFD221, Entry{}, "rolling step");
    }
    wram_word(wram::SpriteAttributes + kKeg, 0x7A10);
    flags(0x0002);
    compare(lbl::CODE_BFD1C3, Entry{}, "turn, facing left");
    for (uint16_t type : {0x22, 0x24}) {
        wram_word(wram::SpriteType + kKeg, type);
        // $FF00 is the slowest fall that bounces, $FF01 just misses. In the rolling step $F820
        // less $50 passes the floor and is held at $F800.
        for (uint16_t saved : {0xFF00, 0xFF01, 0xF800, 0x0200, 0x0030, 0xF850, 0xF820}) {
            wram_word(wram::SpriteYSpeed + kKeg, saved);
            for (uint16_t landing : {0x0001, 0x0101}) {
                step_ = [landing](RecompCpu* cpu) { set(cpu, wram::SpriteCollisionFlags + kKeg, landing); };
                // No contact before the step: $0100 here would make the rolling step clear the
                // saved speed first.
                flags(0x0000);
                compare(lbl::CODE_BFD1EA, Entry{}, "airborne step");
                compare(lbl::CODE_BFD221, Entry{}, "rolling step");
            }
        }
        Entry x;
        x.x = kKeg;
        compare(lbl::CODE_BFD212, x, "impact sound");
    }
    Entry e;
    // Carry and N both start set, so the exit must clear the one and keep the other.
    e.a = 0x1111, e.x = 0x2222, e.flags = 0x81;
    compare(lbl::CODE_BFD210, e, "carry-clear exit");
    for (uint16_t y : {0x0120, 0xFFF8}) {
        wram_word(wram::SpriteYPos + kKeg, y);
        wram_word(wram::SpriteAttributes + 4, 0x8200);
        Entry r;
        r.y = 4;
        compare(lbl::CODE_BFD195, r, "rider");
    }
}

TEST_F(KegShareBytesTest, HitTestsAndSpawns) {
    Entry jsl;
    jsl.jsl = true;
    jsl.a = 0x000D;
    for (const auto& [found, slot] : {std::pair<bool, uint16_t>{false, 0x16}, {true, 0x02}, {true, 0x06}, {true, 0x1C}}) {
        found_ = found, found_slot_ = slot;
        for (uint16_t speed : {0x0000, 0x8000, 0x0180}) {
            wram_word(wram::SpriteXSpeed + kKeg, speed);
            // $27 comes last and stays as the type for the three compares after this loop.
            for (uint16_t type : {0x22, 0x27}) {
                wram_word(wram::SpriteType + kKeg, type);
                compare(lbl::CODE_BFD2AB, Entry{}, "near entry 13");
            }
            compare(lbl::CODE_BFD2B0, Entry{}, "near entry 3");
            compare(lbl::CODE_BFD2A7, jsl, "long entry");
            compare(lbl::CODE_BFD30D, Entry{}, "hero test");
        }
    }
    // With 3 free, the last two of five spawns fail while both of the two-piece spawns succeed.
    for (int free : {0, 3, 8}) {
        wram_word(kFreeSlots, static_cast<uint16_t>(free));
        compare(lbl::CODE_BFD283, Entry{}, "five pieces");
        compare(lbl::CODE_BFD298, Entry{}, "two pieces");
        compare(lbl::CODE_BFD27F, jsl, "long entry of the five");
    }
}

} // namespace
