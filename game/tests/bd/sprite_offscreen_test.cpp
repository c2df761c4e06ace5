// Off-screen despawn checks of bank $BD: the plain entries, the
// placement-aware entries with SpritePassCountdown, and the grace counter.
// The window tests are stand-ins that answer by the carry.
#include "sprite_slot_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

// The tests choose the window answer through stubs and then check what each entry does with it:
// which routines it calls, what it releases and which carry it returns. The current sprite is
// always slot 8, so its words are read at offset 8 of each array.
class SpriteOffscreenTest : public routine_test::SpriteSlotFixture {
protected:
    // Every window test answers outside (carry set) or inside, with X =
    // CurrentSpriteSlot as the real tests leave it.
    void window(bool outside) {
        // All four window tests are replaced, so an entry that calls the wrong one still gets an
        // answer and fails on the name in call_names. The stub runs after this method has
        // returned, hence the capture by value.
        for (const KitLabel* l : {&lbl::CODE_BDF78C, &lbl::CODE_BDF7D4, &lbl::CODE_BDF6FF, &lbl::CODE_BDF751})
            stub(*l, StubReturn::kRts, [outside](RecompCpu* cpu) {
                // Reads the slot word at $82, low byte first, so X comes back as the slot offset
                // that the entries go on to use.
                cpu->x = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
                cpu->flag_c = outside ? 1 : 0;
            });
    }
    // The current sprite in slot 8: palette entry 2 (count 2), block 24.
    void current() {
        wram_word(wram::CurrentSpriteSlot, 8);
        // Attribute 0x0580 has palette 2 in bits 9-11, hence the palette words at +4. The
        // placement word 0x8000 means the sprite has no placement entry.
        sprite(8, 0x0042, 0x0580, 0x8000);
        wram_word(ss::PaletteIds + 4, 0x9400);
        // A count of 2 lets a release show as 1 while another user still holds the entry.
        wram_word(ss::PaletteCounts + 4, 2);
        wram_word(ss::VramBlocks + 24, 8);
        stub(lbl::CODE_BCBC37, StubReturn::kRtl);
        stub(lbl::CODE_BDF6A9, StubReturn::kRtl);
    }
};

TEST_F(SpriteOffscreenTest, PlainEntries) {
    struct Case {
        const KitLabel* label;
        const char* test;
        bool palette_released, block_freed;
        std::vector<std::string> extra; // calls after the window test
    };
    // Two rows stand out: CODE_BDF427 makes one more call once the sprite is outside, and
    // CODE_BDF43B clears the type but leaves the palette count and the VRAM block as they were.
    const Case cases[] = {
        {&lbl::CODE_BDF415, "CODE_BDF751", true, true, {}},
        {&lbl::CODE_BDF41B, "CODE_BDF6FF", true, true, {}},
        {&lbl::CODE_BDF421, "CODE_BDF78C", true, true, {}},
        {&lbl::CODE_BDF427, "CODE_BDF78C", true, true, {"CODE_BCBC37"}},
        {&lbl::CODE_BDF435, "CODE_BDF7D4", true, true, {}},
        {&lbl::CODE_BDF43B, "CODE_BDF78C", false, false, {}},
        {&lbl::CODE_BDF445, "CODE_BDF78C", true, true, {}},
    };
    for (const Case& c : cases) {
        for (bool outside : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.label->name << (outside ? " outside" : " inside"));
            current();
            window(outside);
            Outcome o = check(*c.label, long_entry());
            std::vector<std::string> calls{c.test};
            if (outside) calls.insert(calls.end(), c.extra.begin(), c.extra.end());
            EXPECT_EQ(call_names(o), calls);
            EXPECT_EQ(word(o, ss::Type + 8), outside ? 0 : 0x42);
            EXPECT_EQ(word(o, ss::PaletteCounts + 4), outside && c.palette_released ? 1 : 2);
            EXPECT_EQ(word(o, ss::VramBlocks + 24), outside && c.block_freed ? 0 : 8);
            EXPECT_EQ(o.cpu.x, 8);
            // Inside, carry must be clear; outside, this test leaves the carry open.
            if (!outside) {
                EXPECT_FALSE(o.cpu.flag_c);
            }
        }
    }
}

TEST_F(SpriteOffscreenTest, PlacementAwareEntriesAndThePassCountdown) {
    struct Case {
        const KitLabel* label;
        const char* test;
        uint16_t countdown;
        bool outside;
        std::vector<std::string> calls;
        bool despawned;
    };
    // At countdown 2 all three entries skip the window test and call CODE_BDF6A9; at 0, 1 and 3
    // the window test runs.
    const Case cases[] = {
        {&lbl::CODE_BDF4DF, "", 2, false, {"CODE_BDF6A9"}, false},
        {&lbl::CODE_BDF4EE, "", 2, false, {"CODE_BDF6A9"}, false},
        {&lbl::CODE_BDF4BA, "", 2, false, {"CODE_BDF6A9"}, false},
        {&lbl::CODE_BDF4DF, "", 1, false, {"CODE_BDF78C"}, false},
        {&lbl::CODE_BDF4EE, "", 3, false, {"CODE_BDF7D4"}, false},
        // Outside: the placement handling despawns a sprite without entry.
        {&lbl::CODE_BDF4DF, "", 0, true, {"CODE_BDF78C"}, true},
        {&lbl::CODE_BDF4EE, "", 1, true, {"CODE_BDF7D4"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label->name << " countdown " << c.countdown);
        current();
        window(c.outside);
        wram_word(ss::SpritePassCountdown, c.countdown);
        Outcome o = check(*c.label, long_entry());
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, ss::Type + 8), c.despawned ? 0 : 0x42);
        // At countdown 2 the stub for CODE_BDF6A9 sets no carry, so there is nothing to expect.
        if (c.countdown != 2) {
            EXPECT_FALSE(o.cpu.flag_c); // inside, or no entry: despawned with carry clear
        }
    }
}

TEST_F(SpriteOffscreenTest, GraceCounter) {
    struct Case {
        const char* what;
        bool outside;
        uint16_t reload, counter;
        bool handling_keeps; // the placement handling's answer (carry clear)
        uint16_t counter_after;
        bool handled, carry;
    };
    // An inside check overwrites the counter with the reload value whatever it held, even 0xFFFF.
    // Outside, 3 becomes 2 with carry set and no handling. At 0 the handling runs: a removed
    // sprite leaves 0xFFFF, a kept one leaves 0 and clears the carry.
    const Case cases[] = {
        {"inside reloads 3", false, 3, 0xFFFF, false, 3, false, false},
        {"inside reloads 0", false, 0, 2, false, 0, false, false},
        {"outside counts down", true, 3, 3, false, 2, false, true},
        {"outside at 0 runs the handling; removed", true, 3, 0, false, 0xFFFF, true, true},
        {"outside at 0 runs the handling; kept", true, 3, 0, true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        current();
        window(c.outside);
        wram_word(ss::GraceReload + 8, c.reload);
        wram_word(ss::GraceCounter + 8, c.counter);
        const bool keeps = c.handling_keeps;
        stub(lbl::CODE_BDF502, StubReturn::kRtl, [keeps](RecompCpu* cpu) {
            cpu->flag_c = keeps ? 0 : 1;
            cpu->x = 0x0005; // as after a group stay: not the slot offset
        });
        Outcome o = check(lbl::CODE_BDF4BA, long_entry());
        std::vector<std::string> calls{"CODE_BDF7D4"};
        if (c.handled) calls.push_back("CODE_BDF502");
        EXPECT_EQ(call_names(o), calls);
        // The stubbed handling returns X = 5, so in the kept case the routine must go back to the
        // slot offset before it writes; a write through the returned X would miss this word.
        EXPECT_EQ(word(o, ss::GraceCounter + 8), c.counter_after);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
    }
}

TEST_F(SpriteOffscreenTest, GraceRunsTheHandlingOnTheFourthCheckOutside) {
    // Reload 3: three checks outside count down to 0, the fourth runs the
    // handling; one check inside in between restarts the count.
    current();
    wram_word(ss::GraceReload + 8, 3);
    stub(lbl::CODE_BDF502, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 0; });
    uint16_t counter = 3;
    int handled_at = 0;
    // Starting from 3, the counter goes 2, 1, then back to 3 on the inside check, then 2, 1, 0,
    // and the check at index 6 finds 0 and runs the handling.
    const bool outside_seq[] = {true, true, false, true, true, true, true};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        window(outside_seq[i]);
        wram_word(ss::GraceCounter + 8, counter);
        Outcome o = run_translated(lbl::CODE_BDF4BA, long_entry());
        // The counter is carried by hand from one run's result into the next run's memory.
        counter = word(o, ss::GraceCounter + 8);
        // One call is the window test alone; two mean that CODE_BDF502 followed it.
        if (call_names(o).size() == 2 && handled_at == 0) handled_at = i;
    }
    EXPECT_EQ(handled_at, 6);
    // A kept sprite gets no fresh grace: with the counter at 0 the next check outside runs the
    // handling again, until a check inside reloads it.
    EXPECT_EQ(counter, 0) << "kept: restarts from 0";
}

} // namespace
