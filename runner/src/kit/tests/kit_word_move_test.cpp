// The kit's own WRAM paths against the bus paths they stand for: word reads
// and writes (one load or store where the bus's inline word path takes the
// word) and block moves within banks $7E-$7F (a plain run of steps, and the
// yielding form's run up to the deadline), over a table of cases. Each side
// starts from the same state and must leave the same registers, clocks,
// bytes and bus.
#include "core_fixture.h"

#include "kit_runtime.h"
#include "recomp_kit.h"

#include <cstring>

namespace {

struct Seen {
    uint16_t a, x, y;
    uint8_t db, open_bus;
    uint32_t bus_address;
    uint64_t cycles, master_clock;
    int result;
    std::vector<uint8_t> wram;
};

class KitWordMoveTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        for (size_t i = 0; i < wram.size(); ++i) wram[i] = static_cast<uint8_t>(i * 7 + (i >> 9));
        start = wram;
    }
    // Both sides start from here.
    void reset_state(uint16_t a, uint16_t x, uint16_t y, uint8_t flag_x, uint64_t deadline) {
        wram = start;
        g_cpu.wram = wram.data();
        g_cpu.a = a;
        g_cpu.x = x;
        g_cpu.y = y;
        g_cpu.flag_x = flag_x;
        g_cpu.db = 0x12;
        g_cpu.open_bus = 0x5A;
        g_cpu.cycles = 100;
        g_cpu.master_clock = 1000;
        g_bus_address = 0;
        scheduler_reset();
        if (deadline) {
            lle_activity_enter();
            lle_set_anchor(1, 0);
            lle_set_deadline(deadline);
        }
    }
    Seen seen(int result) {
        return Seen{g_cpu.a, g_cpu.x, g_cpu.y, g_cpu.db, g_cpu.open_bus, g_bus_address,
                    g_cpu.cycles, g_cpu.master_clock, result, wram};
    }
    static void expect_same(const Seen& ref, const Seen& got, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(got.result, ref.result);
        EXPECT_EQ(got.a, ref.a);
        EXPECT_EQ(got.x, ref.x);
        EXPECT_EQ(got.y, ref.y);
        EXPECT_EQ(got.db, ref.db);
        EXPECT_EQ(got.open_bus, ref.open_bus);
        EXPECT_EQ(got.bus_address, ref.bus_address);
        EXPECT_EQ(got.cycles, ref.cycles);
        EXPECT_EQ(got.master_clock, ref.master_clock);
        EXPECT_TRUE(got.wram == ref.wram);
    }
    std::vector<uint8_t> start;
};

// The moves step by step through the bus, as the kit ran them before its
// plain WRAM run.
void reference_move(RecompCpu* cpu, uint32_t block24, uint8_t dst, uint8_t src, int step) {
    cpu->db = dst;
    uint32_t steps = 0;
    while (!kit_block_move_byte(cpu, dst, src, step)) ++steps;
    cpu->cycles += 7 * steps;
    cpu->master_clock += static_cast<uint64_t>(7 * steps) * kit_clock_factor(block24);
}
bool reference_move_yielding(RecompCpu* cpu, uint32_t block24, uint8_t dst, uint8_t src, int step) {
    cpu->db = dst;
    const uint64_t factor = kit_clock_factor(block24);
    for (bool first = true;; first = false) {
        if (!first) {
            cpu->cycles += 7;
            cpu->master_clock += 7 * factor;
        }
        if (kit_block_move_byte(cpu, dst, src, step)) return true;
        if (kit_yield_due(cpu)) return false;
    }
}

} // namespace

// Words in WRAM and around its edges: the low mirror, its last byte, the
// ends of banks $7E and $7F, and words outside WRAM (the bus's general path).
TEST_F(KitWordMoveTest, WordAccessesLeaveWhatTheBusWordPathsLeave) {
    const uint32_t addrs[] = {0x000010, 0x001FFE, 0x001FFF, 0x801234, 0x3F0100, 0x7E0000, 0x7E1FFF, 0x7E2000,
                              0x7EFFFE, 0x7EFFFF, 0x7F0000, 0x7FFFFE, 0x7FFFFF, 0x400100, 0xC01000, 0x002100};
    for (uint32_t ea : addrs) {
        SCOPED_TRACE(ea);
        const uint8_t bank = static_cast<uint8_t>(ea >> 16);
        const uint16_t addr = static_cast<uint16_t>(ea);
        const bool splits = kit_word_splits(ea);
        // Read.
        reset_state(0, 0, 0, 0, 0);
        uint16_t v;
        if (splits) {
            uint8_t lo = kit_rd8(cpu(), ea);
            v = static_cast<uint16_t>(lo | kit_rd8(cpu(), (ea + 1) & 0xFFFFFF) << 8);
        } else {
            v = bus_read16(cpu(), bank, addr);
        }
        Seen ref = seen(v);
        reset_state(0, 0, 0, 0, 0);
        Seen got = seen(kit_rd16(cpu(), ea));
        expect_same(ref, got, "read");
        // Write, low byte first.
        reset_state(0, 0, 0, 0, 0);
        if (splits) {
            kit_wr8(cpu(), ea, 0xBEEF);
            kit_wr8(cpu(), (ea + 1) & 0xFFFFFF, 0xBEEF >> 8);
        } else {
            bus_write16(cpu(), bank, addr, 0xBEEF);
        }
        ref = seen(0);
        reset_state(0, 0, 0, 0, 0);
        kit_wr16(cpu(), ea, 0xBEEF);
        got = seen(0);
        expect_same(ref, got, "write");
        // Read-modify-write's write-back, high byte first outside a WRAM word.
        reset_state(0, 0, 0, 0, 0);
        if (wram_offset(bank, addr) >= 0 && (addr & 0x1FFF) != 0x1FFF && addr != 0xFFFF) {
            bus_write16(cpu(), bank, addr, 0xC0DE);
        } else {
            kit_wr8(cpu(), ea > 0xFFFF ? (ea + 1) & 0xFFFFFF : static_cast<uint16_t>(ea + 1), 0xC0);
            kit_wr8(cpu(), ea, 0xDE);
        }
        ref = seen(0);
        reset_state(0, 0, 0, 0, 0);
        kit_wr16_rmw(cpu(), ea, 0xC0DE);
        got = seen(0);
        expect_same(ref, got, "read-modify-write");
    }
}

// MVN and MVP between and within banks $7E and $7F: overlapping ranges (a
// byte carried along), 8-bit index registers wrapping in their page, 16-bit
// indexes wrapping at $FFFF, a one-byte move; the whole-move form and the
// yielding form with the deadline before the move, inside it (on and off a
// step's boundary) and past it.
TEST_F(KitWordMoveTest, PlainWramMovesMatchTheStepByStepMove) {
    struct Case {
        uint8_t dst, src;
        int step;
        uint16_t a, x, y;
        uint8_t flag_x;
    };
    const Case cases[] = {
        {0x7E, 0x7E, +1, 0x0140, 0x2000, 0x4000, 0}, // the flash sequencer's move
        {0x7E, 0x7E, +1, 0x0020, 0x3000, 0x3001, 0}, // overlapping: the first byte carried along
        {0x7E, 0x7E, -1, 0x0020, 0x3020, 0x301F, 0}, // backwards, overlapping the other way
        {0x7F, 0x7E, +1, 0x0010, 0xFFF8, 0x0004, 0}, // X wraps at $FFFF
        {0x7E, 0x7F, -1, 0x0030, 0x0008, 0xFFF0, 0}, // X wraps below 0
        {0x7E, 0x7E, +1, 0x0040, 0x00F0, 0x0010, 1}, // 8-bit indexes wrap in their page
        {0x7F, 0x7F, -1, 0x0000, 0x1234, 0x4321, 0}, // one byte
    };
    const uint64_t deadlines[] = {0, 500, 1000 + 42 * 5, 1000 + 42 * 5 + 20, 1000 + 42 * 100, UINT64_MAX};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dst " << int(c.dst) << " src " << int(c.src) << " a " << c.a);
        const uint32_t block = 0x80B0C9;
        reset_state(c.a, c.x, c.y, c.flag_x, 0);
        reference_move(cpu(), block, c.dst, c.src, c.step);
        Seen ref = seen(0);
        reset_state(c.a, c.x, c.y, c.flag_x, 0);
        kit_block_move(cpu(), block, c.dst, c.src, c.step);
        expect_same(ref, seen(0), "whole move");
        for (bool fast : {true, false}) {
            g_io.fastrom = fast;
            for (uint64_t deadline : deadlines) {
                SCOPED_TRACE(testing::Message() << "deadline " << deadline << " fastrom " << fast);
                reset_state(c.a, c.x, c.y, c.flag_x, deadline);
                ref = seen(reference_move_yielding(cpu(), block, c.dst, c.src, c.step));
                reset_state(c.a, c.x, c.y, c.flag_x, deadline);
                expect_same(ref, seen(kit_block_move_yielding(cpu(), block, c.dst, c.src, c.step)), "yielding");
            }
        }
        g_io.fastrom = 0;
    }
}
