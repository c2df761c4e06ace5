// The credits controller's states 0 to 3: the sequence start (caption and
// block table reset, hero states, palette-derived caption attribute and
// colour index), the timed spawn list (delays, end record, the fields of
// the new object, one or three VRAM blocks, caption records, a failed
// spawn), the countdown that starts the closing roll and the restart once
// the roll has ended.
#include "credits_fixture.h"
#include "listing_check.h"
#include "wram/credits.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using namespace credits_test;

constexpr uint32_t kList = 0x81D9FA;
constexpr uint16_t kNewSlot = 0x000C;

class CreditsControllerTest : public CreditsTest {
protected:
    void SetUp() override {
        CreditsTest::SetUp();
        rom_listings({lbl::CODE_81D471, lbl::CODE_81D4CE, lbl::CODE_81D5AD, lbl::CODE_81D5EA});
        stub(lbl::CODE_BDF1F0, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->a = palette_;
            cpu->x = 0x5555; // X is not kept
        });
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) { spawn(cpu); });
        stub(lbl::CODE_B58041, StubReturn::kRtl, [this](RecompCpu* cpu) { spawn(cpu); });
        stub(lbl::CODE_81D8BA, StubReturn::kRtl);
        stub(lbl::CODE_B89618, StubReturn::kRtl);
    }
    // A spawn entry: leaves DB = $B5 and D = 0, names the new slot (or fails).
    void spawn(RecompCpu* cpu) {
        cpu->wram[0x86] = static_cast<uint8_t>(spawned_);
        cpu->wram[0x87] = 0;
        cpu->db = 0xB5;
        cpu->a = 0;
        cpu->flag_c = spawned_ == 0 || fails_ ? 1 : 0;
    }
    // Record i of the spawn list (18 bytes).
    void record(int i, std::initializer_list<uint16_t> words) {
        uint32_t a = kList + 18 * i;
        for (uint16_t w : words) {
            rom_word(a, w);
            a += 2;
        }
    }
    uint16_t palette_ = 0x0600;
    uint16_t spawned_ = kNewSlot;
    bool fails_ = false; // a failed spawn that leaves spawned_ in SpawnedSpriteSlot
};

TEST_F(CreditsControllerTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_81D471", "CODE_81D4CE", "CODE_81D5AD", "CODE_81D5EA"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CreditsControllerTest, StartResetsCaptionBlocksAndHeroes) {
    wram_word(wram::CaptionLine, 0x1234);
    wram_word(wram::CaptionLevel, 31);
    wram_word(wram::CaptionStep, 1);
    for (int k = 0; k < 16; ++k) wram_word(kBlocks + 2 * k, 0x0002);
    slot_word(kCounter, 0x0077);
    wram_word(wram::SpriteFrame + 2, 0x0011);
    wram_word(wram::SpriteFrame + 4, 0x0022);
    const struct {
        uint16_t palette, attribute, index;
    } cases[] = {{0x0600, 0x0007, 0x00B1}, {0x0000, 0x0001, 0x0081}, {0x0E00, 0x000F, 0x00F1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.palette);
        palette_ = c.palette;
        Outcome o = run_differential(lbl::CODE_81D471, state_entry(0));
        EXPECT_EQ(word(o, wram::CaptionLine), 0);
        EXPECT_EQ(word(o, wram::CaptionLevel), 0);
        EXPECT_EQ(word(o, wram::CaptionStep), 0);
        EXPECT_EQ(word(o, wram::CaptionAttribute), c.attribute);
        EXPECT_EQ(word(o, wram::CaptionColourIndex), c.index);
        EXPECT_EQ(word(o, wram::SpriteState + 2), 12);
        EXPECT_EQ(word(o, wram::SpriteState + 4), 12);
        EXPECT_EQ(word(o, wram::SpriteFrame + 2), 0);
        EXPECT_EQ(word(o, wram::SpriteFrame + 4), 0);
        EXPECT_EQ(slot(o, kRecordPointer), 0xD9FA);
        EXPECT_EQ(slot(o, kCounter), 0);
        EXPECT_EQ(slot(o, wram::SpriteState), 1);
        for (int k = 0; k < 13; ++k) EXPECT_EQ(word(o, kBlocks + 2 * k), 0) << k;
        for (int k = 13; k < 16; ++k) EXPECT_EQ(word(o, kBlocks + 2 * k), 0xFFFE) << k;
        EXPECT_EQ(word(o, 0x8C), 0x849B);
        ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_BDF1F0"});
        EXPECT_EQ(o.calls[0].s, 0x01FF - 6); // the JSL at $81:D4A1 pushed $81:D4A4
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // The state word is incremented, not set.
    slot_word(wram::SpriteState, 0x0100);
    EXPECT_EQ(slot(run_differential(lbl::CODE_81D471, state_entry(0)), wram::SpriteState), 0x0101);
    expect_every_yield_resumes(lbl::CODE_81D471, state_entry(0));
}

TEST_F(CreditsControllerTest, RecordWaitsForItsDelay) {
    record(0, {0x0001, 0x0004, 0, 0, 0, 0, 0, 0xE000, 0});
    slot_word(kRecordPointer, 0xD9FA);
    Outcome o = run_differential(lbl::CODE_81D4CE, state_entry(1)); // counter 0: not due
    EXPECT_EQ(slot(o, kCounter), 1);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.db, 0x81);
    Outcome o2 = run_differential(lbl::CODE_81D4CE, next_state_run(o, 1)); // due on the second run
    EXPECT_EQ(call_names(o2), (std::vector<std::string>{"CODE_B5804C", "CODE_BDF1F0", "CODE_81D8BA"}));
    EXPECT_EQ(slot(o2, kCounter), 0);
    EXPECT_EQ(slot(o2, kRecordPointer), 0xD9FA + 18);
}

TEST_F(CreditsControllerTest, EndRecordStartsTheCountdown) {
    record(0, {0x8000, 0x0123});
    slot_word(kRecordPointer, 0xD9FA);
    slot_word(kCounter, 0x0005);
    Outcome o = run_differential(lbl::CODE_81D4CE, state_entry(1));
    EXPECT_EQ(slot(o, wram::SpriteState), 2);
    EXPECT_EQ(slot(o, kCounter), 0x0123);
    EXPECT_EQ(slot(o, kRecordPointer), 0xD9FA); // left on the end record
    EXPECT_EQ(o.cpu.y, 2);
    EXPECT_TRUE(o.calls.empty());
    expect_every_yield_resumes(lbl::CODE_81D4CE, state_entry(1));
}

TEST_F(CreditsControllerTest, DueRecordFillsTheNewObject) {
    rom_word(0x81E100, 0xE200); // the caption address holds the line pointer
    const struct {
        uint16_t caption, velocity, xoff;
        const char* spawn;
        uint16_t flip, x;
    } cases[] = {
        {0x0000, 0x0180, 0x0010, "CODE_B5804C", 0x0000, 0x00D8},
        {0xE100, 0xFE80, 0xFF38, "CODE_B58041", 0x4000, 0x0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spawn);
        record(0, {0x0000, 0x0005, c.xoff, 0x0004, c.velocity, 0x00D8, 0x849C, 0xE300, c.caption});
        slot_word(kRecordPointer, 0xD9FA);
        slot_word(kCounter, 0);
        slot_word(wram::SpriteAttributes, 0x81A0, kNewSlot); // tile bits and vertical flip from the spawn
        wram_word(wram::CaptionLine, 0x1111);
        wram_word(wram::CaptionLevel, 0x0011);
        wram_word(wram::CaptionStep, 0x0001);
        palette_ = 0x0400;
        Outcome o = run_differential(lbl::CODE_81D4CE, state_entry(1));
        ASSERT_EQ(call_names(o), (std::vector<std::string>{c.spawn, "CODE_BDF1F0", "CODE_81D8BA"}));
        EXPECT_EQ(o.calls[0].y, 0xFE01);
        EXPECT_EQ(o.calls[0].s, 0x01FF - 7);      // DB pushed, then the JSL's three bytes
        EXPECT_EQ(o.calls[1].a, 0x849C);
        EXPECT_EQ(o.calls[2].a, 0xE300);          // the script, on the spawned slot
        EXPECT_EQ(o.calls[2].db, 0x81);
        EXPECT_EQ(slot(o, wram::SpriteState, kNewSlot), 5);
        EXPECT_EQ(slot(o, wram::SpriteXPos, kNewSlot), c.x);
        EXPECT_EQ(slot(o, wram::SpriteYPos, kNewSlot), 0x0140);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed, kNewSlot), c.velocity);
        EXPECT_EQ(slot(o, wram::SpriteAttributes, kNewSlot), 0x81A0 | 0x3000 | 0x0400 | c.flip);
        EXPECT_EQ(slot(o, kDisplayWord, kNewSlot), 0x00D8);
        EXPECT_EQ(slot(o, kDrawnDisplayWord, kNewSlot), 0x00D8);
        EXPECT_EQ(slot(o, kStateRoutine, kNewSlot), 0);
        EXPECT_EQ(slot(o, kSubState, kNewSlot), 0);
        EXPECT_EQ(word(o, wram::CaptionLine), c.caption ? 0xE200 : 0x1111);
        EXPECT_EQ(word(o, wram::CaptionLevel), c.caption ? 0 : 0x0011);
        EXPECT_EQ(word(o, wram::CaptionStep), c.caption ? 0 : 0x0001);
        EXPECT_EQ(slot(o, kRecordPointer), 0xD9FA + 18);
        EXPECT_EQ(slot(o, kCounter), 0);
        EXPECT_EQ(o.cpu.db, 0x81);
        EXPECT_EQ(o.cpu.d, 0);
        expect_every_yield_resumes(lbl::CODE_81D4CE, state_entry(1));
    }
}

// A failed spawn (SpawnedSpriteSlot 0 or a slot still free, carry set) fills
// no slot, requests no palette and starts no script; the record is consumed
// and its caption shown all the same. Interpreted too: the mend acts on the
// cartridge's bytes.
TEST_F(CreditsControllerTest, FailedSpawnFillsNoSlot) {
    rom_word(0x81E100, 0xE200); // the caption address holds the line pointer
    for (uint16_t caption : {uint16_t{0}, uint16_t{0xE100}}) {
        for (uint16_t left : {uint16_t{0}, kNewSlot}) {
            SCOPED_TRACE(testing::Message() << caption << " " << left);
            record(0, {0x0000, 0x0004, 0, 0, 0, 0x0001, 0x849C, 0xE300, caption});
            slot_word(kRecordPointer, 0xD9FA);
            spawned_ = left;
            fails_ = true;
            Outcome o = run_differential(lbl::CODE_81D4CE, state_entry(1));
            EXPECT_EQ(call_names(o), std::vector<std::string>{caption ? "CODE_B58041" : "CODE_B5804C"});
            EXPECT_EQ(slot(o, wram::SpriteState, left), 0);
            EXPECT_EQ(slot(o, wram::SpriteAttributes, left), 0);
            EXPECT_EQ(slot(o, kRecordPointer), 0xD9FA + 18); // consumed all the same
            EXPECT_EQ(word(o, wram::CaptionLine), caption ? 0xE200 : 0);
        }
    }
}

TEST_F(CreditsControllerTest, CountdownStartsTheClosingRoll) {
    wram_word(wram::CaptionAttribute, 0x0003);
    const struct {
        uint16_t count;
        bool starts;
    } cases[] = {{0x0000, true}, {0x0001, false}, {0x8000, false}, {0x8001, true}, {0xFFFF, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        slot_word(kCounter, c.count);
        slot_word(wram::SpriteState, 2);
        Outcome o = run_differential(lbl::CODE_81D5AD, state_entry(2));
        EXPECT_EQ(slot(o, kCounter), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(slot(o, wram::SpriteState), c.starts ? 3 : 2);
        EXPECT_EQ(word(o, wram::CaptionLine), c.starts ? 0xF071 : 0);
        if (!c.starts) continue;
        EXPECT_EQ(word(o, wram::TextRollLine), 0xF071);
        EXPECT_EQ(word(o, wram::TextRollPosition), 0xDFFD);
        EXPECT_EQ(word(o, wram::TextRollEnd), 0xF3E7);
        EXPECT_EQ(word(o, wram::CaptionStep), 1);
        EXPECT_EQ(word(o, wram::CaptionLevel), 0x003F);
        EXPECT_EQ(word(o, wram::CaptionAttribute), 0x3380);
        expect_every_yield_resumes(lbl::CODE_81D5AD, state_entry(2));
    }
}

TEST_F(CreditsControllerTest, RestartWaitsForTheRollToEnd) {
    wram_word(wram::EntranceNumber, 0x0012);
    wram_word(wram::ReturnEntranceNumber, 0x0034);
    wram_word(0x0565, 0x0056);
    for (uint16_t line : {0xF071, 0x0000}) {
        SCOPED_TRACE(line);
        wram_word(wram::CaptionLine, line);
        Outcome o = run_differential(lbl::CODE_81D5EA, state_entry(3));
        if (line) {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, wram::EntranceNumber), 0x0012);
            continue;
        }
        ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_B89618"});
        EXPECT_EQ(o.calls[0].s, 0x01FF - 3); // the long jump keeps the sprite pass's frame
        EXPECT_EQ(word(o, wram::EntranceNumber), 0);
        EXPECT_EQ(word(o, wram::ReturnEntranceNumber), 0);
        EXPECT_EQ(word(o, 0x0565), 0);
        EXPECT_EQ(word(o, 0x0563), 0x0016);
        expect_every_yield_resumes(lbl::CODE_81D5EA, state_entry(3));
    }
}

} // namespace
