// The tilemap row builders of both map layouts and their tail: a row of 33
// tilemap words built from the fixture's map and metatile set, compared with
// the interpreter on the same bytes, with a model of the layouts and with the
// blocks' cycle counts; the wider view's two passes through the camera-shift
// calls, and the yields held off while a shift is under way.
#include "tilemap_fixture.h"

#include "host_calls.h"

#include <array>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint32_t kMapA = 0xC48000;   // column-ordered map, its metatile set at $C4:C000
constexpr uint32_t kMapB = 0xC50000;   // row-ordered map
constexpr uint8_t kSetBankB = 0xC6;    // the row-ordered map's metatile set at $C6:C000

// The camera shift as the widescreen extension runs it for an eligible
// scene: begin saves camera x and moves it 56 pixels left, the first end
// moves it to x0 + 88 and asks for the builder again, the second restores it.
struct Shift {
    // The host calls are plain functions without a fixture pointer, so their state is global and
    // has to be reset between runs. State 0 is no shift, 1 the first pass, 2 the second.
    bool eligible = false;
    uint16_t saved = 0;
    uint8_t kind = 0, state = 0;
    int begins = 0, ends = 0;
} g_shift;

uint16_t camera_x(RecompCpu* cpu) { return kit_rd16(cpu, 0x7E0000 | wram::CameraX); }
void set_camera_x(RecompCpu* cpu, uint16_t v) { kit_wr16(cpu, 0x7E0000 | wram::CameraX, v); }

uint16_t shift_begin(RecompCpu* cpu, uint16_t second_layer) {
    ++g_shift.begins;
    // The second pass calls begin again. It must return here, or it would save the shifted camera
    // as the original and move it once more.
    if (g_shift.state != 0 || !g_shift.eligible) return 0;
    g_shift.saved = camera_x(cpu);
    g_shift.kind = second_layer ? 2 : 1;
    g_shift.state = 1;
    set_camera_x(cpu, static_cast<uint16_t>(g_shift.saved - 56));
    return 0;
}
// A non-zero return makes the builder run again. With state 0 the answer is 0, so an ineligible
// scene gets a single pass.
uint16_t shift_end(RecompCpu* cpu, uint16_t) {
    ++g_shift.ends;
    if (g_shift.state == 0) return 0;
    if (g_shift.state == 1) {
        g_shift.state = 2;
        set_camera_x(cpu, static_cast<uint16_t>(g_shift.saved + 88));
        return g_shift.kind;
    }
    set_camera_x(cpu, g_shift.saved);
    // Clears the shift but keeps eligibility and the call counts, which the tests read after the
    // run.
    g_shift = Shift{g_shift.eligible, 0, 0, 0, g_shift.begins, g_shift.ends};
    return 0;
}
uint16_t shift_active(RecompCpu*, uint16_t) { return g_shift.state != 0; }

struct Build {
    bool type_b = false;
    // None of the cameras used with the default streamed row lies in row $FFF8, so the builder
    // doesn't take its early return unless a test sets this field.
    uint16_t cam_x = 0, cam_y = 0, dir = 0, section = 0, streamed = 0xFFF8;
    uint16_t set = 0xC000;
};

// model() adds to this and doesn't clear it, so two passes can be laid over each other; 36 scratch
// words are nine metatiles of four columns.
struct Expected {
    std::array<uint16_t, 36> scratch{};
    std::array<uint16_t, 64> ring{};
    std::array<bool, 64> written{};
    uint64_t cycles = 0;
};

class RowBuildersTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"CODE_81890E", "CODE_818CEF", "CODE_818A18"});
        for (uint32_t i = 0; i < 0x10000; i += 2) {
            uint16_t e = static_cast<uint16_t>((i / 2 * 7) & 63);
            // The i / 32 term turns the flips from one map column to the next; without it the
            // column-ordered map, read in steps of $20 bytes, would show the same flip in the
            // whole row.
            e |= static_cast<uint16_t>(((i / 2 + i / 32) % 4) << 14); // flips change along a row too
            // Bit 11 is the last bit shifted out when the entry is multiplied by 32, and so
            // reaches the row address as a carry. Bits 12 and 13 below are shifted out before it
            // and must have no effect.
            if ((i / 2) % 5 == 0) e |= 0x0800;
            if ((i / 2) % 3 == 0) e |= 0x3000;
            rom_word(0xC40000 | i, e);
            rom_word(0xC50000 | i, static_cast<uint16_t>(e ^ (i / 0x80 % 4) << 14));
        }
        for (uint32_t bank : {0xC40000u, 0xC60000u, 0xC70000u}) {
            // Overwrites the part of bank $C4 from $C000 that the map loop has just filled, so it
            // has to come after that loop.
            for (uint32_t off = bank == 0xC40000u ? 0xC000 : 0; off < 0x10000; off += 2) {
                uint32_t n = off / 32 & 63, r = off / 8 & 3, c = off / 2 & 3;
                // The word names its own metatile, row and column, so a fetch from the wrong place
                // is visible: offset $2A is metatile 1, row 1, column 1 and gives $0415.
                uint16_t w = static_cast<uint16_t>(n << 4 | r << 2 | c | (bank >> 8 & 0x0C00));
                // Some tiles carry flip bits of their own, so that flips of the map entry have to
                // be combined by XOR: a tile flipped twice ends up unflipped.
                if ((n + r + c) % 5 == 0) w |= 0x4000;
                if ((n + r) % 7 == 0) w |= 0xA000;
                rom_word(bank | off, w);
            }
        }
        // The host calls outlive the fixture; the former ones are kept here and put back in
        // TearDown.
        saved_[0] = kit_host_value_get(host_call::stream_shift_begin);
        saved_[1] = kit_host_value_get(host_call::stream_shift_end);
        saved_[2] = kit_host_value_get(host_call::stream_shift_active);
        kit_host_value_set(host_call::stream_shift_begin, shift_begin);
        kit_host_value_set(host_call::stream_shift_end, shift_end);
        kit_host_value_set(host_call::stream_shift_active, shift_active);
        g_shift = Shift{};
    }
    void TearDown() override {
        kit_host_value_set(host_call::stream_shift_begin, saved_[0]);
        kit_host_value_set(host_call::stream_shift_end, saved_[1]);
        kit_host_value_set(host_call::stream_shift_active, saved_[2]);
        g_shift = Shift{};
        TilemapTest::TearDown();
    }

    Entry arrange(const Build& b) {
        wram_word(wram::CameraX, b.cam_x);
        wram_word(wram::CameraY, b.cam_y);
        wram_word(wram::StreamDirectionY, b.dir);
        wram_word(wram::TilemapStreamState, b.section);
        wram_word(wram::StreamedRowY, b.streamed);
        wram_word(wram::MetatileSetAddress, b.set);
        wram_word(wram::LevelMapPointers, static_cast<uint16_t>(b.type_b ? kMapB : kMapA));
        wram_byte(wram::LevelMapBank, static_cast<uint8_t>((b.type_b ? kMapB : kMapA) >> 16));
        wram_byte(wram::LevelMapBank + 1, b.type_b ? kSetBankB : 0x80);
        // A marker in every ring word, by which expect_ring tells the words a row left alone.
        for (uint16_t i = 0; i < 0x180; i += 2) wram_word(0x08AD + i, 0xEEEE); // both rings and more
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        e.a = 0x1111;
        e.x = 0x2222;
        e.y = 0x3333;
        return e;
    }

    uint16_t rom_word_at(uint32_t a24) {
        return static_cast<uint16_t>(rom_byte(a24) | rom_byte((a24 + 1) & 0xFFFFFF) << 8);
    }

    // One pass as the builders are described; the ring words it writes are
    // added to `ex`.
    void model(const Build& b, uint16_t cam_x, Expected& ex) {
        const uint32_t map_bank = (b.type_b ? kMapB : kMapA) & 0xFF0000;
        // The column-ordered map takes its metatiles from its own bank, the row-ordered one from
        // the bank in the byte after the map bank.
        const uint32_t set_bank = b.type_b ? uint32_t(kSetBankB) << 16 : map_bank;
        const bool up = b.dir & 0x8000;
        // Scrolling up builds the row at the top edge, otherwise the one 224 lines below, wrapping
        // at 16 bits: $FF30 + $E0 gives $0010.
        const uint16_t y = up ? b.cam_y : static_cast<uint16_t>(b.cam_y + 0xE0);
        const uint16_t d3 = static_cast<uint16_t>(b.type_b ? kMapB : kMapA);
        // A metatile is 32 pixels wide. In column order a column takes $20 bytes, so the masked
        // camera is already the offset; in row order an entry takes 2 bytes, so it is divided by
        // 16: camera x 291 gives $0120 or $0012.
        uint32_t ptr = b.type_b ? (((cam_x & 0xFFE0) >> 4) + d3) & 0xFFFF : ((cam_x & 0xFFE0) + d3) & 0xFFFF;
        uint32_t carry = 0, sum;
        if (b.type_b) {
            // A map row takes $80 bytes. The last bit shifted out, bit 14 of y, goes into the sum
            // as a carry: y $4010 gives a row offset of 0 plus 1, an odd map address.
            sum = ptr + (((y & 0xFFE0) << 2) & 0xFFFF) + (y >> 14 & 1);
        } else {
            // A column has 16 entries, so rows wrap: y 560 is metatile row 17, which reads row 1
            // at offset 2.
            sum = ptr + ((y & 0x01E0) >> 4);
        }
        ptr = sum & 0xFFFF;
        carry = sum >> 16;
        // A metatile row takes 8 bytes, so y AND $18 is its offset directly. A carry out of the
        // map address sum is added here, and one from this sum goes into the flipped row's address
        // below.
        sum = (y & 0x18) + b.set + carry;
        const uint16_t b4e = static_cast<uint16_t>(sum);
        carry = sum >> 16;
        // The row for vertically flipped metatiles, 3 minus the plain one. With the set at $FFF0
        // and row 0 the plain address is $FFF0 and the flipped one wraps to $0008.
        const uint16_t b50 = static_cast<uint16_t>(((y & 0x18) ^ 0x18) + b.set + carry);
        ex.cycles += 16 + (b.type_b ? 33 : 25) + (up ? 8 : 11) + (b.type_b ? 54 : 67);
        // Nine metatiles are needed for 33 words, as the row may start up to three columns into
        // the first: 3 + 33 = 36.
        for (int k = 0; k < 9; ++k) {
            const uint16_t e = rom_word_at(map_bank | ptr);
            const uint16_t yy = static_cast<uint16_t>((e << 5) + ((e & 0x8000) ? b50 : b4e) + (e >> 11 & 1));
            static const uint16_t right[4] = {0, 2, 4, 6}, left[4] = {6, 4, 2, 0};
            const uint16_t* cols = (e & 0x4000) ? left : right;
            for (int i = 0; i < 4; ++i) {
                // A horizontal flip reads the columns from right to left, and the entry's flip
                // bits are XORed into each tile word, since its place and its own picture both
                // have to be turned.
                ex.scratch[4 * k + i] = rom_word_at((set_bank + yy + cols[i]) & 0xFFFFFF) ^ (e & 0xC000);
                // An indexed read costs one cycle more when the index carries it out of the first
                // page.
                if (static_cast<uint16_t>(yy + cols[i]) >= 0x100) ex.cycles += 1;
            }
            ex.cycles += (b.type_b ? 20 + 9 : 8 + 5) + ((e & 0x8000) ? 1 : 0) + ((e & 0x4000) ? 1 : 0);
            ex.cycles += (e & 0xC000) ? 66 : 51;
            ex.cycles += (b.type_b ? 33 : 32) + (k < 8 ? 1 : 0);
            // The pointer wraps within the bank but not at a map row: in row order, column 56 plus
            // eight entries reads column 0 of the next row.
            ptr = (ptr + (b.type_b ? 2 : 0x20)) & 0xFFFF;
        }
        ex.cycles += 7 + 7 + (b.section ? 1 : 0) + 28 + 33 * 33 + 32 + 6;
        // m is the ring word of the camera's tile column and s its column within the metatile; the
        // copy starts at scratch word s and wraps the ring at 64.
        const int m = cam_x >> 3 & 63, s = cam_x >> 3 & 3;
        for (int j = 0; j < 33; ++j) {
            ex.ring[(m + j) & 63] = ex.scratch[s + j];
            ex.written[(m + j) & 63] = true;
        }
    }

    const KitLabel& label(const Build& b) { return b.type_b ? lbl::CODE_818CEF : lbl::CODE_81890E; }
    RecompVariant variant(const Build& b) { return b.type_b ? CODE_818CEF_M0X0 : CODE_81890E_M0X0; }

    void expect_ring(const Outcome& o, const Build& b, const Expected& ex) {
        const uint16_t ring = b.section ? 0x096D : 0x08AD, other = b.section ? 0x08AD : 0x096D;
        for (int n = 0; n < 64; ++n) {
            EXPECT_EQ(word(o, ring + 2 * n), ex.written[n] ? ex.ring[n] : 0xEEEE) << "ring word " << n;
            // The ring of the other section must stay untouched as a whole.
            EXPECT_EQ(word(o, other + 2 * n), 0xEEEE) << "other ring word " << n;
        }
    }

    KitHostValueFn saved_[3] = {};
};

TEST_F(RowBuildersTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_81890E", "CODE_818CEF", "CODE_818A18"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(RowBuildersTest, ReturnsAtOnceInTheStreamedRow) {
    for (bool type_b : {false, true}) {
        SCOPED_TRACE(type_b ? "row-ordered" : "column-ordered");
        Build b;
        b.type_b = type_b;
        b.cam_y = 0x0125;
        b.streamed = 0x0120;
        Entry e = arrange(b);
        // A marker that shows the early return comes before the map pointer is worked out; X and Y
        // keep their entry values for the same reason.
        wram_word(wram::ScratchPointer, 0x4C4C);
        Outcome o = run_differential(label(b), e);
        EXPECT_EQ(o.cpu.a, 0x0120);
        EXPECT_TRUE(o.cpu.flag_z);
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_FALSE(o.cpu.flag_n);
        EXPECT_EQ(o.cpu.x, 0x2222);
        EXPECT_EQ(o.cpu.y, 0x3333);
        EXPECT_EQ(o.cpu.db, 0x7E);
        EXPECT_EQ(word(o, wram::ScratchPointer), 0x4C4C);
        EXPECT_EQ(g_shift.begins, 0);
        EXPECT_EQ(g_shift.ends, 0);
        EXPECT_EQ(run_direct(variant(b), label(b), e).clocks, (15 + 6) * 6u);
    }
}

TEST_F(RowBuildersTest, BuildsTheRowOfTheCameraEdge) {
    struct Case {
        const char* what;
        Build b;
    };
    const Case cases[] = {
        {"down, camera x 291", {false, 291, 0x0040, 0x0000, 0x00}},
        {"up, camera x 56", {false, 56, 0x0040, 0x8000, 0x00}},
        {"up, camera y 560: metatile row 17 & 15", {false, 0x0400, 560, 0x8000, 0x00}},
        {"down from camera y $FF30 wraps to $0010", {false, 0x0100, 0xFF30, 0x0001, 0xC0}},
        {"section $C0 (any non-zero)", {false, 0x07F8, 0x0008, 0x0000, 0x40}},
        {"metatile set at $FFF0", {false, 0x0000, 0x0000, 0x8000, 0x00, 0xFFF8, 0xFFF0}},
        {"row-ordered, down, camera x 291", {true, 291, 0x0040, 0x0000, 0x00}},
        {"row-ordered, up, camera x 56", {true, 56, 0x0108, 0x8000, 0xC0}},
        {"row-ordered, map column 56 runs into the next map row", {true, 0x0700, 0x0008, 0x8000, 0x00}},
        {"row-ordered, camera y with bit 14", {true, 0x0010, 0x4010, 0x8000, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_shift = Shift{};
        Entry e = arrange(c.b);
        Expected ex;
        model(c.b, c.b.cam_x, ex);
        Outcome o = run_differential(label(c.b), e);
        for (int i = 0; i < 36; ++i) EXPECT_EQ(word(o, 0x0A2D + 2 * i), ex.scratch[i]) << "scratch word " << i;
        expect_ring(o, c.b, ex);
        EXPECT_EQ(o.cpu.db, c.b.type_b ? 0x81 : 0x80);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.a, o.cpu.y);
        // X ends on the copy's end offset, two bytes for each of s + 33 words.
        EXPECT_EQ(o.cpu.x, word(o, wram::ScratchWords));
        // The shift calls are made even in a scene that isn't eligible; they then change nothing
        // and the row is built once.
        EXPECT_EQ(g_shift.begins, 1);
        EXPECT_EQ(g_shift.ends, 1);
        EXPECT_EQ(run_direct(variant(c.b), label(c.b), e).clocks, ex.cycles * 6);
    }
}

TEST_F(RowBuildersTest, WorkedExamplesOfTheRing) {
    // Camera x 291: m = 36, s = 0; camera x 56: m = 7, s = 3, end offset $48.
    Build b;
    b.cam_x = 291;
    Outcome o = run_differential(lbl::CODE_81890E, arrange(b));
    EXPECT_EQ(word(o, 0x08AD + 2 * 36), word(o, 0x0A2D));
    // Ring word 36 + 32 = 68 wraps to 4, the last of the 33 words.
    EXPECT_EQ(word(o, 0x08AD + 2 * 4), word(o, 0x0A2D + 2 * 32));
    EXPECT_EQ(word(o, 0x08AD + 2 * 5), 0xEEEE);
    EXPECT_EQ(word(o, 0x08AD + 2 * 35), 0xEEEE);
    b.cam_x = 56;
    o = run_differential(lbl::CODE_81890E, arrange(b));
    EXPECT_EQ(word(o, wram::ScratchWords), 0x0048);
    EXPECT_EQ(word(o, 0x08AD + 2 * 7), word(o, 0x0A2D + 6));
    EXPECT_EQ(word(o, 0x08AD + 2 * 39), word(o, 0x0A2D + 70));
    EXPECT_EQ(word(o, 0x08AD + 2 * 40), 0xEEEE);
}

TEST_F(RowBuildersTest, WideViewBuildsTwoPassesAroundTheCamera) {
    for (bool type_b : {false, true}) {
        SCOPED_TRACE(type_b ? "row-ordered" : "column-ordered");
        g_shift = Shift{};
        g_shift.eligible = true;
        Build b;
        b.type_b = type_b;
        b.cam_x = 256;
        b.cam_y = 0x0040;
        Entry e = arrange(b);
        Outcome o = run_translated(label(b), e);
        EXPECT_EQ(word(o, wram::CameraX), 256);
        EXPECT_EQ(g_shift.state, 0);
        EXPECT_EQ(g_shift.begins, 2);
        EXPECT_EQ(g_shift.ends, 2);
        Expected ex;
        // The passes run at 256 - 56 and 256 + 88. They share ring words 43 to 57, so 33 + 33 - 15
        // = 51 words are written.
        model(b, 200, ex); // ring words 25 to 57
        model(b, 344, ex); // ring words 43 to 63 and 0 to 11
        int written = 0;
        for (bool w : ex.written) written += w;
        EXPECT_EQ(written, 51);
        expect_ring(o, b, ex);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.db, type_b ? 0x81 : 0x80);
    }
}

TEST_F(RowBuildersTest, NoYieldWhileTheCameraIsShifted) {
    Build b;
    b.cam_x = 256;
    b.cam_y = 0x0040;
    Entry e = arrange(b);
    g_shift.eligible = true;
    const Outcome whole = run_translated(lbl::CODE_81890E, e);
    // Deadlines inside the first pass: the run goes on to the caller, with
    // camera x back at x0 and the rows of both passes built.
    for (uint64_t after : {200u, 3000u, 9000u}) {
        SCOPED_TRACE(after);
        g_shift = Shift{};
        g_shift.eligible = true;
        // The end clock less the clocks used is the start of the run, from which the deadline is
        // counted.
        Outcome o = run_translated(lbl::CODE_81890E, e, whole.cpu.master_clock - whole.clocks + after);
        // The first place to stop is the instruction after the caller's four-byte JSL.
        EXPECT_EQ(o.stop_pc, routine_test::caller_address(0x81890E) + 4);
        EXPECT_EQ(word(o, wram::CameraX), 256);
        EXPECT_EQ(g_shift.state, 0);
        o.stop_pc = whole.stop_pc; // stopped before the caller's wait, not after it
        o.wai_stop = whole.wai_stop;
        expect_same_state(whole, o, "a deadline inside the shift");
    }
}

TEST_F(RowBuildersTest, EveryYieldResumesWithTheViewUnwidened) {
    for (bool type_b : {false, true}) {
        SCOPED_TRACE(type_b ? "row-ordered" : "column-ordered");
        Build b;
        b.type_b = type_b;
        b.cam_x = 291;
        b.cam_y = 0x0018;
        Entry e = arrange(b);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(label(b), e)) stops.push_back(p.block);
        // One stop for each of the nine metatiles and, below, one for each of the 33 copied words,
        // which shows that the loops can yield on every round.
        EXPECT_EQ(std::count(stops.begin(), stops.end(), type_b ? 0x818D3Eu : 0x81895Eu), 9);
        EXPECT_EQ(std::count(stops.begin(), stops.end(), 0x818A30u), 33);
        const uint32_t flips[] = {type_b ? 0x818D4Cu : 0x818967u, type_b ? 0x818D7Bu : 0x81899Au,
                                  type_b ? 0x818DA9u : 0x8189C7u, type_b ? 0x818DD1u : 0x8189EFu};
        // The nine metatiles of this row include all four flip combinations, so the block of each
        // must be among the stops.
        for (uint32_t f : flips) EXPECT_NE(std::find(stops.begin(), stops.end(), f), stops.end()) << std::hex << f;
        expect_every_yield_resumes(label(b), e);
    }
}

} // namespace
