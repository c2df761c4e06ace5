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
// ends of banks $7E and $7F, and words outside WRAM (the bus's general path);
// and words whose first byte is a bank's last, which are two byte accesses
// at the 65816's addresses: an absolute or long word carries into the next
// bank (bank $00's $FFFF too, whose low byte is no WRAM), a direct-page or
// stack word wraps within bank $00.
TEST_F(KitWordMoveTest, WordAccessesLeaveWhatTheBusWordPathsLeave) {
    struct Case {
        uint32_t ea;   // as the addressing helpers give it
        int32_t high;  // the second byte's address where the word is two byte accesses, else -1
    };
    const Case cases[] = {
        {0x000010, -1},   {0x001FFE, -1},       {0x001FFF, -1},       {0x801234, -1},      {0x3F0100, -1},
        {0x7E0000, -1},   {0x7E1FFF, -1},       {0x7E2000, -1},       {0x7EFFFE, -1},      {0x7EFFFF, 0x7F0000},
        {0x7F0000, -1},   {0x7FFFFE, -1},       {0x7FFFFF, 0x800000}, {0x400100, -1},      {0xC01000, -1},
        {0x002100, -1},   {0x00FFFF, 0x010000}, {0x3FFFFF, 0x400000}, {0xFFFFFF, 0x000000},
        {kKitBank00Wrap | 0x0010, -1},          {kKitBank00Wrap | 0x1FFF, -1},
        {kKitBank00Wrap | 0xFFFF, 0x000000},
    };
    for (const Case& c : cases) {
        const uint32_t ea = c.ea;
        SCOPED_TRACE(testing::Message() << "ea $" << std::hex << ea);
        const uint8_t bank = static_cast<uint8_t>(ea >> 16);
        const uint16_t addr = static_cast<uint16_t>(ea);
        EXPECT_EQ(kit_word_splits(ea), c.high >= 0);
        // The second byte of a read-modify-write's byte writes: the next
        // address in the same bank, or the case's.
        const uint32_t next = c.high >= 0 ? static_cast<uint32_t>(c.high)
                                          : (static_cast<uint32_t>(bank) << 16 | static_cast<uint16_t>(addr + 1));
        // Read (a direct-page or stack word is the bus's word read, whose
        // second byte is the same bank's next).
        reset_state(0, 0, 0, 0, 0);
        uint16_t v;
        if (c.high >= 0 && !(ea & kKitBank00Wrap)) {
            uint8_t lo = bus_read8(cpu(), bank, addr);
            v = static_cast<uint16_t>(lo | bus_read8(cpu(), static_cast<uint8_t>(next >> 16),
                                                     static_cast<uint16_t>(next)) << 8);
        } else {
            v = bus_read16(cpu(), bank, addr);
        }
        Seen ref = seen(v);
        reset_state(0, 0, 0, 0, 0);
        Seen got = seen(kit_rd16(cpu(), ea));
        expect_same(ref, got, "read");
        // Write, low byte first.
        reset_state(0, 0, 0, 0, 0);
        if (c.high >= 0) {
            bus_write8(cpu(), bank, addr, 0xEF);
            bus_write8(cpu(), static_cast<uint8_t>(next >> 16), static_cast<uint16_t>(next), 0xBE);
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
            bus_write8(cpu(), static_cast<uint8_t>(next >> 16), static_cast<uint16_t>(next), 0xC0);
            bus_write8(cpu(), bank, addr, 0xDE);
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
