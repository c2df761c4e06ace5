// The initial tilemap fills (bank $B9): the column loop over the camera x,
// the read-back of the streamed tilemap and its copy to a second VRAM area.
// The column builders and the column upload are stubs that record the camera
// position of every pass.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/tilemap_stream.h"

#include <algorithm>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// What one fill routine should do, as a row of the table below. The tests run every row through
// the same checks, so a difference between routines belongs here unless it is one of the few
// special cases they test by label.
struct Member {
    const KitLabel* label;
    bool type_b;
    int passes;              // column passes (both loops of the two-pass member)
    uint16_t first_x, last_x; // camera x of the first and last pass
    uint16_t x_after, y_after;
    // VRAM addresses and the length count words, not bytes: 2048 words read from $6800 end at
    // $6FFF.
    uint16_t read_back, words, dest;
    // An address left out of this list must keep the value the fixture seeded.
    std::vector<uint16_t> cleared; // of $0889, $0897, $1A5B
    // Block addresses at which a run must be able to stop and resume.
    std::vector<uint32_t> loop_heads;
};

// The pass count follows from the camera range at 8 pixels a pass: $FEF8 to $00F8 is $200 pixels,
// so 64 steps and 65 passes, while $FEF8 to $FFF8 gives 33. The two-pass member goes through the
// longer range twice, hence 130.
const std::vector<Member>& members() {
    static const std::vector<Member> m = {
        {&lbl::CODE_B99100, false, 65, 0xFEF8, 0x00F8, 0x0100, 0, 0x6800, 2048, 0x7000, {0x0889, 0x0897},
         {0xB99112, 0xB99138, 0xB9914F}},
        {&lbl::CODE_B991BC, false, 33, 0xFEF8, 0xFFF8, 0x0000, 0, 0x6800, 1024, 0x7C00, {0x0889, 0x0897, 0x1A5B},
         {0xB991D1, 0xB991F7, 0xB9920E}},
        {&lbl::CODE_B9921D, false, 130, 0xFEF8, 0x00F8, 0x0000, 0x0100, 0x7800, 2048, 0x6800, {0x0897, 0x1A5B},
         {0xB9922C, 0xB9924F, 0xB99266, 0xB9928C, 0xB992A3}},
        {&lbl::CODE_B992B2, true, 65, 0xFEF8, 0x00F8, 0x00F8, 0, 0x7800, 2048, 0x7000, {0x0897, 0x1A5B},
         {0xB992C1, 0xB992E4, 0xB992FB}},
        {&lbl::CODE_B99362, false, 65, 0xFEF8, 0x00F8, 0x00F8, 0, 0x7800, 1024, 0x7400, {0x0897, 0x1A5B},
         {0xB99371, 0xB99394, 0xB993AB}},
        {&lbl::CODE_B993BA, false, 33, 0xFEF8, 0xFFF8, 0xFFF8, 0x0100, 0x7800, 1024, 0x7400, {0x0897, 0x1A5B},
         {0xB993CC, 0xB993EC, 0xB99403}},
        {&lbl::CODE_B99412, false, 65, 0x13F8, 0x15F8, 0x0000, 0, 0x6C00, 2048, 0x7400, {}, {0xB9941E, 0xB99444, 0xB9945B}},
    };
    return m;
}

// Stubbing the builders and the upload leaves the camera loop and the copy to be tested alone; the
// tilemap read back is whatever a test puts in VRAM.
class TilemapFillTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The stubbed upload never writes $2115, so the mode is set here: $80 moves the VRAM
        // address on by one word after each high byte.
        io_init(0x2115, 0x80); // as every completed column upload leaves it
        auto builder = [this](char type) {
            return [this, type](RecompCpu* cpu) {
                passes_.push_back({type, static_cast<uint16_t>(cpu->wram[0x088B] | cpu->wram[0x088C] << 8),
                                   static_cast<uint16_t>(cpu->wram[0x0895] | cpu->wram[0x0896] << 8)});
            };
        };
        stub(lbl::Level_BuildTilemapColumn_TypeA, StubReturn::kRtl, builder('A'));
        stub(lbl::Level_BuildTilemapColumn_TypeB, StubReturn::kRtl, builder('B'));
        stub(lbl::Level_DMATilemapColumnToVRAM, StubReturn::kRtl);
        // A nonzero start value shows whether a routine clears or sets a word itself or leaves it
        // alone.
        for (uint16_t a : {0x0889, 0x088B, 0x0895, 0x0897, 0x0A75, 0x1A5B}) wram_word(a, 0x5555);
    }
    struct Pass {
        char type;
        uint16_t x, y;
    };
    // Every run appends here, interpreted or translated, so a test has to clear it first and copy
    // it before starting another run.
    std::vector<Pass> passes_;
};

TEST_F(TilemapFillTest, EveryMemberStepsTheCameraAndCopiesItsTilemap) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.label->name);
        const uint16_t area = m.label == &lbl::CODE_B9921D ? 2048 : m.words;
        // Every word in the area is different, so a copy that is shifted or a word short cannot
        // match by chance.
        for (uint16_t i = 0; i < area; ++i) vram_word(static_cast<uint16_t>(m.read_back + i), static_cast<uint16_t>(0x0100 + i));
        passes_.clear();
        Outcome o = run_translated(*m.label, Entry{});
        std::vector<Pass> passes = passes_;
        run_differential(*m.label, Entry{});

        // An assertion that ends the test, because front() and back() below need at least one
        // pass.
        ASSERT_EQ(static_cast<int>(passes.size()), m.passes);
        EXPECT_EQ(o.calls.size(), 2u * m.passes) << "builder and upload in every pass";
        EXPECT_EQ(passes.front().x, m.first_x);
        EXPECT_EQ(passes.back().x, m.last_x);
        EXPECT_EQ(passes.front().type, m.type_b ? 'B' : 'A');
        bool steps = true;
        // The 16-bit cast lets the step from $FFF8 to $0000 count as 8. A jump back to the first x
        // is allowed, since the two-pass member restarts its range there.
        for (size_t i = 1; i < passes.size(); ++i)
            if (static_cast<uint16_t>(passes[i].x - passes[i - 1].x) != 8 && passes[i].x != m.first_x) steps = false;
        EXPECT_TRUE(steps) << "8 pixels a pass";
        EXPECT_EQ(passes.front().y, m.label == &lbl::CODE_B993BA ? 0x0100 : 0);
        EXPECT_EQ(passes.back().y, m.y_after);
        EXPECT_EQ(word(o, wram::CameraX), m.x_after);
        EXPECT_EQ(word(o, wram::CameraY), m.y_after);
        EXPECT_EQ(word(o, wram::StreamDirectionX), 0);
        for (uint16_t a : {0x0889, 0x0897, 0x1A5B}) {
            const bool cleared = std::find(m.cleared.begin(), m.cleared.end(), a) != m.cleared.end();
            EXPECT_EQ(word(o, a), cleared ? 0 : 0x5555) << std::hex << a;
        }
        // Word n of the copy is the word at the read-back address + n (the
        // dropped read primes the VRAM read latch); the two-pass member
        // writes its copy twice.
        const int copies = m.label == &lbl::CODE_B9921D ? 2 : 1;
        // One flag for the whole copy gives a single failure per member instead of thousands.
        bool same = true;
        for (int c = 0; c < copies; ++c)
            for (uint16_t i = 0; i < m.words; ++i) {
                uint16_t w = static_cast<uint16_t>(0x0100 + i);
                // This member lowers tile numbers $3F0-$3FF by $10 on the way to VRAM. With the
                // seeded words that affects $03F0-$03FF and $07F0-$07FF.
                if (m.label == &lbl::CODE_B99100 && (w & 0x03FF) >= 0x03F0) w ^= 0x0010;
                if (o.vram[static_cast<uint16_t>(m.dest + c * m.words + i)] != w) same = false;
                // The buffer at WRAM $2000 holds the words as they were read, so the rewrite must
                // not show here. The second copy of the two-pass member starts 2048 words on, at
                // $3000.
                if (word(o, 0x2000 + 2u * (c * m.words + i)) != static_cast<uint16_t>(0x0100 + i)) same = false;
            }
        EXPECT_TRUE(same) << "the copy";
    }
}

// The range test looks at the low ten bits only and the upper six pass through: $E3F5 is tile $3F5
// and becomes $E3E5. $03EF sits just below the range, and $1C10 has bit 4 set but is tile $010, so
// both stay.
TEST_F(TilemapFillTest, OnlyTileNumbers3F0To3FFAreRewritten) {
    const std::pair<uint16_t, uint16_t> cases[] = {
        {0xE3F5, 0xE3E5}, {0x03EF, 0x03EF}, {0x03F0, 0x03E0}, {0x03FF, 0x03EF}, {0xFFFF, 0xFFEF}, {0x1C10, 0x1C10}};
    for (uint16_t i = 0; i < 6; ++i) vram_word(static_cast<uint16_t>(0x6800 + i), cases[i].first);
    Outcome o = run_differential(lbl::CODE_B99100, Entry{});
    for (uint16_t i = 0; i < 6; ++i) EXPECT_EQ(o.vram[0x7000 + i], cases[i].second) << std::hex << cases[i].first;
}

TEST_F(TilemapFillTest, StopsInTheColumnAndCopyLoopsResume) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.label->name);
        // Deadlines are fractions of a full run's measured clocks, so they fit members of
        // different lengths.
        const uint64_t clocks = run_translated(*m.label, Entry{}).clocks;
        std::vector<uint64_t> deadlines;
        // With the builders stubbed the column loop takes little of the run, so the first 7/400
        // gets closely spaced stops; the even 48ths after it cover the read-back and the copy.
        for (int k = 1; k < 8; ++k) deadlines.push_back(clocks * k / 400); // in the column loop
        for (int k = 1; k < 48; ++k) deadlines.push_back(clocks * k / 48);
        auto stops = expect_yields_resume_at(*m.label, Entry{}, deadlines);
        // Without this check the deadlines could miss a loop altogether and the test would still
        // pass.
        for (uint32_t head : m.loop_heads)
            EXPECT_NE(std::find(stops.begin(), stops.end(), head), stops.end()) << std::hex << head;
    }
}

TEST_F(TilemapFillTest, TheFixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B99100", "CODE_B991BC", "CODE_B9921D", "CODE_B992B2",
                                            "CODE_B99362", "CODE_B993BA", "CODE_B99412"},
                                           [this](uint32_t a) { return rom_byte(a); });
}

} // namespace
