// The pad-driven positioning mode of bank $BC: its position, hitbox and flip
// handlers, the frame steppers and the per-frame dispatcher CODE_BCB4A6 with
// its way out into the game-flow sequence; a scenario over a few frames.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using Names = std::vector<std::string>;

// Runs the handlers one by one with their real listings, then the dispatcher with the handlers
// replaced by stubs that record which were called and in what order. Two pad words steer every
// case, one for held buttons and one for new presses. The closing scenario joins the real handlers
// and the dispatcher, passing the memory of each frame on to the next.
constexpr uint16_t kHero = 0x0002;
constexpr uint16_t kStep = 0x1E3F;
constexpr uint16_t kRecord = 0x1900; // a hitbox record in WRAM, reached through bank $BB's mirror
constexpr uint16_t kB = 0x8000, kY = 0x4000, kSelect = 0x2000, kStart = 0x1000, kUp = 0x0800, kDown = 0x0400,
                   kLeft = 0x0200, kRight = 0x0100, kA = 0x0080, kX = 0x0040, kL = 0x0020, kR = 0x0010;

// Stub callbacks get only the CPU, so this reads a work RAM word by its 16-bit address with bank
// $7E filled in.
uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }

// Fixture with the hero in slot offset 2, a step of 1 and a hitbox record of four different words,
// so that a change to the wrong word shows up.
class PositioningTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCB4A6, lbl::CODE_BCB5A3, lbl::CODE_BCB5B8, lbl::CODE_BCB5D7, lbl::CODE_BCB5F6,
                      lbl::CODE_BCB615, lbl::CODE_BCB634, lbl::CODE_BCB641, lbl::CODE_BCB654, lbl::CODE_BCB667,
                      lbl::CODE_BCB674, lbl::CODE_BCB6A9, lbl::CODE_BCB040, lbl::CODE_BFBF2E});
        // Stands in for the hitbox lookup: X becomes half the frame number, A and Y the record
        // address. It leaves the data bank at $BB, so a handler has to put its caller's bank back
        // before it returns.
        stub(lbl::CODE_BBA6EF, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->x = static_cast<uint16_t>(rd(cpu, SpriteFrame + rd(cpu, CurrentSpriteSlot)) >> 1);
            cpu->a = cpu->y = record_;
            cpu->db = 0xBB;
        });
        // The two ways out into the game flow only return, which is enough for their names to
        // appear among the recorded calls.
        stub(lbl::CODE_8081C1, StubReturn::kRtl);
        stub(lbl::CODE_8081C5, StubReturn::kRtl);
        wram_word(CurrentSpriteSlot, kHero);
        wram_word(kStep, 1);
        // The record becomes $0010, $0020, $0030, $0040.
        for (int i = 0; i < 4; ++i) wram_word(kRecord + 2 * i, static_cast<uint16_t>(0x0010 * (i + 1)));
    }
    // X and Y hold markers, so a test can tell a register that was left alone from one that was
    // loaded. The handlers are entered by a short call, the dispatcher by a long one, which is
    // what mode_entry adds.
    Entry handler_entry() {
        Entry e;
        e.x = 0x5555;
        e.y = 0x6666;
        e.a = 0x0800;
        e.db = 0x80;
        return e;
    }
    Entry mode_entry() {
        Entry e = handler_entry();
        e.jsl = true;
        return e;
    }
    // The new presses lie four bytes after the held buttons. Flip and Start act on the press,
    // movement on the held state.
    void pads(uint16_t held, uint16_t pressed) {
        wram_word(JoypadState, held);
        wram_word(JoypadState + 4, pressed);
    }
    // Read when the stub runs, not when it is installed, so a test can point the lookup at another
    // record after SetUp.
    uint16_t record_ = kRecord;
};

TEST_F(PositioningTest, PositionHandlers) {
    // A subtraction whose result has bit 15 set stores 0 but leaves the raw difference in A: 5 - 8
    // gives $FFFD in A and 0 in the word, and $8004 - 1 = $8003 stores 0 too. Additions have no
    // such limit: $7FFC + 8 is stored as $8004, and $FFFF + 1 wraps to 0.
    const struct {
        const KitLabel* handler;
        uint16_t word, value, step, result, a;
    } cases[] = {
        {&lbl::CODE_BCB641, SpriteYPos, 5, 8, 0, 0xFFFD},      {&lbl::CODE_BCB641, SpriteYPos, 8, 8, 0, 0},
        {&lbl::CODE_BCB641, SpriteYPos, 0x8004, 1, 0, 0x8003}, {&lbl::CODE_BCB654, SpriteXPos, 0x8010, 1, 0, 0x800F},
        {&lbl::CODE_BCB654, SpriteXPos, 0x0100, 8, 0x00F8, 0x00F8}, {&lbl::CODE_BCB667, SpriteXPos, 0xFFFF, 1, 0, 0},
        {&lbl::CODE_BCB634, SpriteYPos, 0x7FFC, 8, 0x8004, 0x8004}, {&lbl::CODE_BCB667, SpriteXPos, 0x0100, 8, 0x0108, 0x0108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler->name << " " << c.value);
        wram_word(c.word + kHero, c.value);
        wram_word(kStep, c.step);
        Outcome o = run_differential(*c.handler, handler_entry());
        EXPECT_EQ(word(o, c.word + kHero), c.result);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.x, kHero);
    }
}

TEST_F(PositioningTest, HitboxHandlersChangeOneWordByOne) {
    // B moves the change from the first two words of the record to the last two, even with X held
    // as well: CODE_BCB5B8 lowers the word at offset 2 with X alone, but with B and X the one at
    // offset 6, from $0040 to $003F.
    const struct {
        const KitLabel* handler;
        uint16_t held, offset, result;
    } cases[] = {
        {&lbl::CODE_BCB5B8, kX, 2, 0x001F},      {&lbl::CODE_BCB5B8, kB | kX, 6, 0x003F},
        {&lbl::CODE_BCB5D7, kX, 2, 0x0021},      {&lbl::CODE_BCB5D7, kB, 6, 0x0041},
        {&lbl::CODE_BCB5F6, kX | kY, 0, 0x000F}, {&lbl::CODE_BCB5F6, kB, 4, 0x002F},
        {&lbl::CODE_BCB615, kX, 0, 0x0011},      {&lbl::CODE_BCB615, kB | kY, 4, 0x0031},
    };
    wram_word(SpriteFrame + kHero, 0x0018);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler->name << " " << c.held);
        pads(c.held, 0);
        Outcome o = run_differential(*c.handler, handler_entry());
        // Checks all four words, so a write beside the target fails as well. The untouched words
        // are expected at their SetUp values, which holds because no run carries its changes over
        // into the next case.
        for (uint16_t off = 0; off < 8; off += 2)
            EXPECT_EQ(word(o, kRecord + off), off == c.offset ? c.result : 0x0010 * (off / 2 + 1)) << off;
        EXPECT_EQ(o.cpu.a, c.result);
        EXPECT_EQ(o.cpu.y, kRecord);
        // Frame $0018 halved by the lookup stub.
        EXPECT_EQ(o.cpu.x, 0x000C);
        EXPECT_EQ(o.cpu.db, 0x80);
    }
    // Word 0 at 0 with X held wraps to $FFFF.
    wram_word(kRecord, 0);
    pads(kX, 0);
    EXPECT_EQ(word(run_differential(lbl::CODE_BCB5F6, handler_entry()), kRecord), 0xFFFF);
}

TEST_F(PositioningTest, HitboxRecordInTheCartridgeKeepsItsValue) {
    // Puts the record into cartridge space. With no button held the handler picks offset 2, the
    // word at $BB9002.
    record_ = 0x9000;
    rom_word(0xBB9002, 0x1234);
    pads(0, 0);
    Outcome o = run_differential(lbl::CODE_BCB5B8, handler_entry());
    // The decrement is still computed in A, although the store cannot change the cartridge.
    EXPECT_EQ(o.cpu.a, 0x1233);
    EXPECT_EQ(rom_byte(0xBB9002), 0x34);
}

TEST_F(PositioningTest, FlipOnlyOnTheNewPress) {
    wram_word(SpriteAttributes + kHero, 0x3123);
    pads(kSelect, 0);
    Outcome held = run_differential(lbl::CODE_BCB5A3, handler_entry());
    EXPECT_EQ(word(held, SpriteAttributes + kHero), 0x3123);
    // Without a new press the handler returns before it loads the slot, so A is the empty button
    // test and X is still the entry marker.
    EXPECT_EQ(held.cpu.a, 0);
    EXPECT_EQ(held.cpu.x, 0x5555);
    pads(kSelect, kSelect);
    Outcome pressed = run_differential(lbl::CODE_BCB5A3, handler_entry());
    // Bit 14 goes on: $3123 becomes $7123.
    EXPECT_EQ(word(pressed, SpriteAttributes + kHero), 0x7123);
    EXPECT_EQ(pressed.cpu.x, kHero);
}

TEST_F(PositioningTest, FrameSteps) {
    // The step is 4, or 16 with A held. A held L or R moves the frame only on a new press, or on
    // every call while A or Y is held too. Going down, a result with bit 15 set becomes 0: 2 - 4
    // stores 0. Going up, $2AE4 + 16 = $2AF4 is brought back to $2AF0, yet $2AED + 4 = $2AF1 is
    // kept, and so is $AAF4.
    const struct {
        const KitLabel* handler;
        uint16_t held, pressed, frame, result, step;
    } cases[] = {
        {&lbl::CODE_BCB674, kL, 0, 8, 8, 4},             {&lbl::CODE_BCB674, kL, kL, 8, 4, 4},
        {&lbl::CODE_BCB674, kL, kL, 2, 0, 4},            {&lbl::CODE_BCB674, kL, kL, 0, 0, 4},
        {&lbl::CODE_BCB674, kL | kA, 0, 8, 0, 16},       {&lbl::CODE_BCB674, kL | kY, 0, 0x9000, 0, 4},
        {&lbl::CODE_BCB674, kL | kY, 0, 0x0020, 0x001C, 4},
        {&lbl::CODE_BCB6A9, kR, kR, 0x2AEC, 0x2AF0, 4},  {&lbl::CODE_BCB6A9, kR, kR, 0x2AF0, 0x2AF0, 4},
        {&lbl::CODE_BCB6A9, kR | kA, 0, 0x2AE0, 0x2AF0, 16}, {&lbl::CODE_BCB6A9, kR | kA, 0, 0x2AE4, 0x2AF0, 16},
        {&lbl::CODE_BCB6A9, kR | kA, 0, 0x2AE8, 0x2AF0, 16}, {&lbl::CODE_BCB6A9, kR, kR, 0x2AED, 0x2AF1, 4},
        {&lbl::CODE_BCB6A9, kR | kY, 0, 0xAAF0, 0xAAF4, 4}, {&lbl::CODE_BCB6A9, kR, 0, 0x0010, 0x0010, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler->name << " " << c.held << " " << c.frame);
        pads(c.held, c.pressed);
        wram_word(SpriteFrame + kHero, c.frame);
        Outcome o = run_differential(*c.handler, handler_entry());
        EXPECT_EQ(word(o, SpriteFrame + kHero), c.result);
        // The step is left in direct page word $76 even when the frame does not move.
        EXPECT_EQ(word(o, 0x76), c.step);
    }
}

// ---- The dispatcher --------------------------------------------------------------

class PositioningDispatchTest : public PositioningTest {
protected:
    void SetUp() override {
        PositioningTest::SetUp();
        // Each stub adds $0100 to X, which makes it visible whether the dispatcher reloads X
        // between two handlers.
        for (const KitLabel* h : {&lbl::CODE_BCB5A3, &lbl::CODE_BCB5B8, &lbl::CODE_BCB5D7, &lbl::CODE_BCB5F6,
                                  &lbl::CODE_BCB615, &lbl::CODE_BCB634, &lbl::CODE_BCB641, &lbl::CODE_BCB654,
                                  &lbl::CODE_BCB667, &lbl::CODE_BCB674, &lbl::CODE_BCB6A9, &lbl::CODE_BCB040})
            stub(*h, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = static_cast<uint16_t>(cpu->x + 0x0100); });
    }
};

TEST_F(PositioningDispatchTest, HandlersByTheHeldButtons) {
    // Up wins over Down and Left over Right, with the vertical handler called first. Holding B or
    // X sends the directions to the hitbox handlers instead of the position ones. Y selects a step
    // of 8 and anything else a step of 1. Start that is held but not newly pressed ends in
    // CODE_BCB040.
    const struct {
        uint16_t held;
        Names calls;
        uint16_t step;
    } cases[] = {
        {kUp | kDown, {"CODE_BCB634"}, 1},
        {kDown, {"CODE_BCB641"}, 1},
        {kLeft | kRight, {"CODE_BCB654"}, 1},
        {kRight | kUp, {"CODE_BCB634", "CODE_BCB667"}, 1},
        {kY, {}, 8},
        {kB | kX | kUp | kLeft, {"CODE_BCB5B8", "CODE_BCB5F6"}, 1},
        {kX | kDown | kRight, {"CODE_BCB5D7", "CODE_BCB615"}, 1},
        {kB | kY | kDown, {"CODE_BCB5D7"}, 8},
        {kL | kR | kSelect | kStart, {"CODE_BCB674", "CODE_BCB6A9", "CODE_BCB5A3", "CODE_BCB040"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        pads(c.held, 0);
        // A slot other than the hero's, so the check below proves that the dispatcher selected the
        // hero.
        wram_word(CurrentSpriteSlot, 0x0010);
        Outcome o = run_differential(lbl::CODE_BCB4A6, mode_entry());
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, kStep), c.step);
        EXPECT_EQ(word(o, CurrentSpriteSlot), kHero);
        EXPECT_EQ(word(o, 0x7E), c.held);
        for (size_t i = 0; i < o.calls.size(); ++i) {
            EXPECT_EQ(o.calls[i].x, kHero + 0x0100 * i); // X as the previous handler left it
            EXPECT_NE(o.calls[i].a, 0);
        }
    }
}

TEST_F(PositioningDispatchTest, HandlerReturnAddressesAreTheCallSites) {
    // A short call pushes the address of its own last byte: for Up that is $B4FC, so the handler
    // returns to $B4FD.
    const struct {
        uint16_t held;
        uint16_t ret;
    } cases[] = {{kUp, 0xB4FC}, {kDown, 0xB509}, {kLeft, 0xB514}, {kRight, 0xB521}, {kX | kUp, 0xB52E},
                 {kX | kDown, 0xB53B}, {kX | kLeft, 0xB546}, {kX | kRight, 0xB553}, {kSelect, 0xB596}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        pads(c.held, 0);
        Entry e = mode_entry();
        e.dead_stack = false; // the pushed return addresses are compared too
        Outcome o = run_differential(lbl::CODE_BCB4A6, e);
        // Must stop the test here, since the next line reads the first recorded call.
        ASSERT_EQ(o.calls.size(), 1u);
        // The stack pointer names the next free byte, so the return address starts one above it,
        // low byte first.
        const uint16_t s = o.calls[0].s;
        EXPECT_EQ(o.wram[s + 1u] | (o.wram[s + 2u] << 8), c.ret);
    }
}

TEST_F(PositioningDispatchTest, StartLeavesIntoTheGameFlow) {
    // Up raises the entrance and wraps from 229 to 0, Down lowers it and wraps from 0 to 229, and
    // Up wins when both are held. With neither, the entrance stays and the exit goes through
    // CODE_8081C1.
    const struct {
        uint16_t held, entrance, after;
        Names calls;
    } cases[] = {
        {kStart | kUp | kDown | kLeft, 10, 11, {"CODE_8081C5"}},
        {kStart | kUp, 229, 0, {"CODE_8081C5"}},
        {kStart | kDown, 0, 229, {"CODE_8081C5"}},
        {kStart | kY, 10, 10, {"CODE_8081C1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        pads(c.held, kStart);
        wram_word(ReturnEntranceNumber, c.entrance);
        wram_word(CurrentSpriteSlot, 0x0010);
        // Nonzero values, so that the clearing on the way out can be seen.
        wram_word(0x1A6B, 0x1111);
        wram_word(0x1A6D, 0x2222);
        Outcome o = run_differential(lbl::CODE_BCB4A6, mode_entry());
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, ReturnEntranceNumber), c.after);
        if (c.calls[0] == "CODE_8081C5") {
            EXPECT_EQ(o.calls[0].a, 0x81E9);
        }
        // Still 1 in the row with Y held, and the slot below is untouched: a new Start press
        // leaves before the step and the hero are set.
        EXPECT_EQ(word(o, kStep), 1);
        EXPECT_EQ(word(o, CurrentSpriteSlot), 0x0010);
        EXPECT_EQ(word(o, 0x1A6B), 0);
        EXPECT_EQ(word(o, 0x1A6D), 0);
        EXPECT_EQ(word(o, 0x7E), c.held);
        EXPECT_EQ(word(o, 0x80), kStart);
    }
}

TEST_F(PositioningDispatchTest, ResumesFromEveryYield) {
    pads(kUp | kL, 0);
    expect_every_yield_resumes(lbl::CODE_BCB4A6, mode_entry());
}

// A few frames of the mode with the real handlers: move, step the frame,
// nudge the hitbox, turn, and leave with Down held.
TEST_F(PositioningTest, ScenarioOverFrames) {
    // X goes $0100 + 8 + 1 = $0109, since Y is held only in the first frame. The vertical position
    // rises once to $0081, and one R press takes the frame from $0010 to $0014.
    wram_word(SpriteXPos + kHero, 0x0100);
    wram_word(SpriteYPos + kHero, 0x0080);
    wram_word(SpriteFrame + kHero, 0x0010);
    wram_word(ReturnEntranceNumber, 0);
    const struct {
        uint16_t held, pressed;
    } script[] = {{kRight | kY, 0}, {kRight | kUp, 0}, {kR, kR}, {kX | kLeft, 0}, {kSelect, kSelect}, {kStart | kDown, kStart}};
    // Run only to obtain an Outcome whose memory can start the chain.
    Outcome prev = run_translated(lbl::CODE_BCB040, Entry{});
    Entry e = mode_entry();
    for (const auto& f : script) {
        // The pads go into the previous frame's memory, because continuing() builds the next entry
        // from that.
        prev.wram[JoypadState] = static_cast<uint8_t>(f.held);
        prev.wram[JoypadState + 1] = static_cast<uint8_t>(f.held >> 8);
        prev.wram[JoypadState + 4] = static_cast<uint8_t>(f.pressed);
        prev.wram[JoypadState + 5] = static_cast<uint8_t>(f.pressed >> 8);
        Entry n = routine_test::continuing(prev);
        n.jsl = true;
        n.db = 0x80;
        prev = run_translated(lbl::CODE_BCB4A6, n);
    }
    EXPECT_EQ(word(prev, SpriteXPos + kHero), 0x0109);
    EXPECT_EQ(word(prev, SpriteYPos + kHero), 0x0081);
    EXPECT_EQ(word(prev, SpriteFrame + kHero), 0x0014);
    EXPECT_EQ(word(prev, kRecord), 0x000F);
    EXPECT_EQ(word(prev, SpriteAttributes + kHero), 0x4000);
    EXPECT_EQ(word(prev, ReturnEntranceNumber), 229);
    // Covers the last frame only, as prev is replaced on each pass.
    EXPECT_EQ(call_names(prev), (Names{"CODE_8081C5"}));
    (void)e;
}

} // namespace
