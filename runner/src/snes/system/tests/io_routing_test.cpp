#include "core_fixture.h"

#include "snes/system/io_routing.h"
#include "snes/system/system_bus.h"

#include "apu_doubles.h"
#include "snes/apu/apu.h"
#include "snes/system/console.h"
#include "snes/apu/dsp.h"
#include "snes/system/dma.h"

namespace {

class IoTest : public CoreTest {
protected:
    ConsoleState* con = nullptr;
    ApuState* apu = nullptr;
    void SetUp() override {
        CoreTest::SetUp();
        con = doubles_make_console(wram.data(), nullptr);
        apu = doubles_apu_attach(con);
        bus_configure(con, nullptr, nullptr, 0);
    }
    const DoubleEvent& ev(int i) { return g_doubles.log.at(static_cast<size_t>(i)); }
};

} // namespace

TEST_F(IoTest, WordWritesToTheApuPortsAndVram) {
    // Outside a frame each port write catches the APU up and latches at once.
    bus_write16(cpu(), 0x00, 0x2140, 0x1234);
    ASSERT_EQ(doubles_count("apu_port_latch"), 2);
    const DoubleEvent& hi = ev(doubles_find("apu_port_latch"));
    const DoubleEvent& lo = ev(doubles_find("apu_port_latch", doubles_find("apu_port_latch") + 1));
    EXPECT_EQ(hi.a, 1u); // port 1 first
    EXPECT_EQ(hi.b, 0x12u);
    EXPECT_EQ(lo.a, 0u);
    EXPECT_EQ(lo.b, 0x34u);
    EXPECT_EQ(doubles_count("console_apu_catch_up"), 2);
    g_doubles.log.clear();
    bus_write16(cpu(), 0x80, 0x2118, 0xABCD);
    ASSERT_EQ(g_doubles.log.size(), 1u);
    EXPECT_EQ(ev(0).what, "ppu_vram_write_word");
    EXPECT_EQ(ev(0).a, 0xABCDu);
    g_doubles.log.clear();
    bus_write16(cpu(), 0x00, 0x2116, 0x0102); // other registers: low then high
    EXPECT_EQ(ev(0).a, 0x16u);
    EXPECT_EQ(ev(1).a, 0x17u);
}

TEST_F(IoTest, WriteRoutingTable) {
    struct Case {
        uint16_t addr;
        const char* owner; // null: ignored; the last call logged
        size_t events;
    } cases[] = {
        {0x2100, "ppu_write", 1}, {0x213F, "ppu_write", 1},
        {0x2143, "apu_port_latch", 2}, // after the catch-up of the APU outside a frame
        {0x2181, "console_write_register", 1},
        {0x4200, "console_write_status", 2}, // after the beam's catch-up (IRQ enables)
        {0x4207, "console_write_status", 2}, {0x420A, "console_write_status", 2}, // IRQ position
        {0x4206, "console_write_status", 1},
        {0x420B, "console_write_status", 1}, {0x4300, "dma_write", 1}, {0x437F, "dma_write", 1},
        {0x4016, nullptr, 0}, {0x2000, nullptr, 0}, {0x2190, nullptr, 0},
    };
    for (const Case& c : cases) {
        g_doubles.log.clear();
        io_write8(c.addr, 0x42);
        if (c.owner) {
            ASSERT_EQ(g_doubles.log.size(), c.events) << std::hex << c.addr;
            EXPECT_EQ(g_doubles.log.back().what, c.owner) << std::hex << c.addr;
        } else {
            EXPECT_TRUE(g_doubles.log.empty()) << std::hex << c.addr;
        }
    }
    g_doubles.msu1_ready = 1;
    g_doubles.log.clear();
    io_write8(0x2004, 7);
    EXPECT_EQ(ev(0).what, "msu1_write");
}

TEST_F(IoTest, FastRomAndHdmaShadow) {
    io_write8(0x420D, 0x01);
    EXPECT_EQ(recomp_fastrom(), 1);
    io_write8(0x420D, 0xFE);
    EXPECT_EQ(recomp_fastrom(), 0);
    io_write8(0x420C, 0x81);
    EXPECT_EQ(g_io.hdma_enable_shadow, 0x81);
    EXPECT_EQ(doubles_count("console_write_status"), 3);
}

TEST_F(IoTest, ReadRoutingTable) {
    g_doubles.ppu_read_value = 0x5E;
    g_doubles.status_value = 0x42;
    g_doubles.apu_out[3] = 0x33;
    apu->out_ports[3] = 0x33; // word reads take ports 3 and 0 from the APU record
    apu->out_ports[0] = 0x44;
    EXPECT_EQ(io_read16(0x2143), 0x4433);
    EXPECT_EQ(io_read8(0x2190, 0x99), 0x99); // nothing answers: open bus
    EXPECT_EQ(io_read8(0x2000, 0x98), 0x98); // MSU-1 off
    EXPECT_EQ(io_read8(0x4300, 0), 0x00);    // DMA channel 0 control
    EXPECT_EQ(doubles_count("dma_read"), 1);
    EXPECT_EQ(io_read8(0x2143, 0), 0x33);
    EXPECT_EQ(io_read8(0x2180, 0), 0x42);
    EXPECT_EQ(io_read8(0x4017, 0), 0x02);    // bits 5-7 are the open-bus byte's
    EXPECT_EQ(io_read8(0x4017, 0xA0), 0xA2);
    EXPECT_EQ(io_read8(0x4212, 0xFF), 0x7E); // bits 1-5 open
    EXPECT_EQ(io_read8(0x4212, 0x00), 0x40);
    EXPECT_EQ(io_read8(0x4202, 0x5A), 0x5A); // write-only: all open
    EXPECT_EQ(io_read8(0x4214, 0x00), 0x42); // a full register
    EXPECT_EQ(io_read8(0x437D, 0x77), 0x77); // no DMA register at $43xD
    EXPECT_EQ(doubles_count("dma_read"), 1);
    g_doubles.log.clear();
    g_cpu.master_clock = 5000;
    EXPECT_EQ(io_read8(0x2137, 0), 0x5E); // the latch sees a current beam
    ASSERT_EQ(g_doubles.log.size(), 2u);
    EXPECT_EQ(ev(0).what, "console_advance_clock");
    EXPECT_EQ(ev(0).a, 5000u);
    EXPECT_EQ(ev(1).what, "ppu_read");
    g_doubles.msu1_ready = 1;
    EXPECT_EQ(io_read8(0x2002, 0), 0x4D);
}

// The observer of unanswered reads sees the reads whose value is the
// open-bus byte by the decode (no register, a write-only one, no ROM byte),
// never a register's value that equals it.
namespace {
std::vector<uint32_t> g_unanswered;
void note_unanswered(uint32_t addr24) { g_unanswered.push_back(addr24); }
} // namespace

TEST_F(IoTest, UnansweredReadsReachTheObserver) {
    g_doubles.status_value = 0x5A;
    g_doubles.apu_out[3] = 0x33;
    apu->out_ports[3] = 0x33;
    struct Case {
        uint8_t bank;
        uint16_t addr;
        uint8_t open_bus;
        bool unanswered;
    } cases[] = {
        {0x80, 0x2190, 0x21, true},  {0x00, 0x2000, 0x20, true},  // nothing there; MSU-1 off
        {0x80, 0x4202, 0x5A, true},  {0x80, 0x437D, 0x43, true},  // write-only; no DMA register
        {0x80, 0x3000, 0x30, true},  {0x80, 0x8000, 0x80, true},  // no chip; no cartridge ROM
        {0x80, 0x2143, 0x33, false}, {0x80, 0x4214, 0x5A, false}, // registers that hold the open-bus byte
        {0x80, 0x4212, 0x42, false}, {0x80, 0x4300, 0x00, false}, // some bits open; a DMA register
        {0x7E, 0x2190, 0x00, false}, {0x80, 0x1FFF, 0x00, false}, // WRAM
    };
    g_bus_unanswered_read = note_unanswered;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.bank) << ":" << c.addr);
        g_unanswered.clear();
        cpu()->open_bus = c.open_bus;
        bus_read8(cpu(), c.bank, c.addr);
        EXPECT_EQ(g_unanswered, c.unanswered ? std::vector<uint32_t>{uint32_t(c.bank) << 16 | c.addr}
                                             : std::vector<uint32_t>{});
    }
    // A word's bytes each by their own address: the last DMA register, then nothing.
    g_unanswered.clear();
    bus_read16(cpu(), 0x80, 0x437F);
    EXPECT_EQ(g_unanswered, (std::vector<uint32_t>{0x804380}));
    bus_reset();
    EXPECT_EQ(g_bus_unanswered_read, nullptr) << "a reset bus has no observer";
}

// The CPU's reads of the registers whose value follows the clock reach the
// replay hook after their owner answered (its side effects made), each byte
// of a word apart, and give the hook's byte; no other read reaches it.
namespace {
struct HookedRead {
    uint32_t addr;
    bool dma;
    uint8_t value;
    bool operator==(const HookedRead&) const = default;
};
std::vector<HookedRead> g_hooked;
uint8_t flip_clock_read(uint32_t addr24, bool dma, uint8_t value) {
    g_hooked.push_back({addr24, dma, value});
    return static_cast<uint8_t>(value ^ 0xFF);
}
} // namespace

TEST_F(IoTest, ClockFollowingReadsReachTheReplayHookAndGiveItsByte) {
    g_doubles.status_value = 0x81;
    g_doubles.ppu_read_value = 0x3C;
    for (int p = 0; p < 4; ++p) g_doubles.apu_out[p] = apu->out_ports[p] = static_cast<uint8_t>(0x10 + p);
    struct Case {
        const char* what;
        uint8_t bank;
        uint16_t addr;
        bool word;
        const char* owner;             // the register's owner, which answers all the same (null: not logged)
        std::vector<HookedRead> seen;  // what the hook saw
        uint16_t value;                // what the read gives
    } cases[] = {
        {"HVBJOY", 0x80, 0x4212, false, "console_read_status", {{0x804212, false, 0x81}}, 0x7E},
        // TIMEUP's bits 0-6 are the open-bus byte: RDNMI's replayed byte.
        {"RDNMI and TIMEUP, a word", 0x00, 0x4210, true, "console_read_status",
         {{0x004210, false, 0x81}, {0x004211, false, 0xFE}}, 0x017E},
        {"the H counter", 0x80, 0x213C, false, "ppu_read", {{0x80213C, false, 0x3C}}, 0xC3},
        {"STAT78 and the first port, a word", 0x80, 0x213F, true, "ppu_read",
         {{0x80213F, false, 0x3C}, {0x802140, false, 0x10}}, 0xEFC3},
        {"a port", 0x80, 0x2141, false, "console_bus_read", {{0x802141, false, 0x11}}, 0xEE},
        {"a port's mirror", 0x80, 0x217E, false, "console_bus_read", {{0x80217E, false, 0x12}}, 0xED},
        {"two ports, a word (the APU record's)", 0x00, 0x2142, true, nullptr,
         {{0x002142, false, 0x12}, {0x002143, false, 0x13}}, 0xECED},
        {"the counter latch (for its place before the counter reads)", 0x80, 0x2137, false, "ppu_read",
         {{0x802137, false, 0x3C}}, 0xC3},
        {"the product", 0x80, 0x4216, false, "console_read_status", {}, 0x81},
        {"a PPU register that follows no clock", 0x80, 0x2139, false, "ppu_read", {}, 0x3C},
    };
    g_io_clock_read = flip_clock_read;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_hooked.clear();
        g_doubles.log.clear();
        cpu()->open_bus = 0;
        const uint16_t v = c.word ? bus_read16(cpu(), c.bank, c.addr) : bus_read8(cpu(), c.bank, c.addr);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(g_hooked, c.seen);
        if (c.owner) {
            EXPECT_GE(doubles_count(c.owner), 1) << "the register's owner answers the read";
        }
    }
    g_io_clock_read = nullptr;
}

TEST_F(IoTest, SpeculationGuard) {
    speculation_enter();
    EXPECT_EQ(speculation_active(), 1);
    bus_write8(cpu(), 0x00, 0x2100, 0x0F); // dropped
    EXPECT_EQ(doubles_count("ppu_write"), 0);
    EXPECT_EQ(speculation_violation(), kSpecMmioWrite);
    EXPECT_EQ(io_read8(0x2100, 0x12), 0x12); // read refused; first violation kept
    EXPECT_EQ(speculation_violation(), kSpecMmioWrite);
    bus_write8(cpu(), 0x7E, 0x0000, 1); // WRAM is not guarded
    EXPECT_EQ(wram[0], 1);
    speculation_leave();
    speculation_enter(); // a fresh run clears the violation
    EXPECT_EQ(speculation_violation(), kSpecNone);
    g_cpu.open_bus = 0x6A;
    EXPECT_EQ(io_read16(0x2140), 0x6A6A);
    EXPECT_EQ(speculation_violation(), kSpecMmioRead);
    speculation_leave();
    speculation_enter();
    speculation_enter(); // nested entry with nothing recorded
    EXPECT_EQ(speculation_violation(), kSpecNested);
    speculation_leave();
    speculation_leave();
    speculation_leave(); // never below 0
    EXPECT_EQ(speculation_active(), 0);
}

TEST_F(IoTest, ApuPaceAddsTouchAndWallClockCredit) {
    g_bus.apu_touch = 7 * 256;
    apu_pace();
    EXPECT_DOUBLE_EQ(con->apu_credit, 512.0); // 1792 x 2 / 7
    // The S-DSP ring has not moved for 250 ms: 1024 APU cycles per ms, at most 32 ms.
    g_fake_ms += 300;
    apu_pace();
    EXPECT_DOUBLE_EQ(con->apu_credit, 512.0 + 32 * 1024);
    g_fake_ms += 10;
    apu_pace();
    EXPECT_DOUBLE_EQ(con->apu_credit, 512.0 + 42 * 1024);
    // The host renders audio again: no wall-clock credit.
    apu->dsp->st.ring_read = 5;
    g_fake_ms += 10;
    apu_pace();
    EXPECT_DOUBLE_EQ(con->apu_credit, 512.0 + 42 * 1024);
    // Nothing while the bridge executes 65816 code itself.
    g_sched.bridge_active = 1;
    g_bus.apu_touch += 256;
    apu_pace();
    EXPECT_DOUBLE_EQ(con->apu_credit, 512.0 + 42 * 1024);
}

namespace {

struct HdmaCase {
    const char* name;
    uint8_t mode;
    bool indirect;
    std::vector<uint8_t> table;
    int lines;
    std::vector<std::pair<uint8_t, uint8_t>> writes; // (register, byte) in order
};

} // namespace

TEST_F(IoTest, HdmaReplayOfDirectIndirectAndRepeatTables) {
    const HdmaCase cases[] = {
        {"repeat mode 1, 3 lines", 1, false, {0x83, 1, 2, 3, 4, 5, 6, 0x00}, 5,
         {{0x0D, 1}, {0x0E, 2}, {0x0D, 3}, {0x0E, 4}, {0x0D, 5}, {0x0E, 6}}},
        {"direct mode 1, 3 lines", 1, false, {0x03, 1, 2, 0x01, 9, 8, 0x00}, 6,
         {{0x0D, 1}, {0x0E, 2}, {0x0D, 9}, {0x0E, 8}}},
        {"direct mode 3", 3, false, {0x01, 1, 2, 3, 4, 0x00}, 2, {{0x0D, 1}, {0x0D, 2}, {0x0E, 3}, {0x0E, 4}}},
        {"indirect mode 0", 0, true, {0x02, 0x00, 0x30, 0x81, 0x02, 0x30, 0x00}, 4,
         {{0x0D, 0xA0}, {0x0D, 0xA2}}},
    };
    wram[0x3000] = 0xA0;
    wram[0x3001] = 0xA1;
    wram[0x3002] = 0xA2;
    for (const HdmaCase& c : cases) {
        std::copy(c.table.begin(), c.table.end(), wram.begin() + 0x2000);
        DmaChannel ch{};
        ch.hdma_enable = 1;
        ch.a1_bank = 0x7E;
        ch.a1_address = 0x2000;
        ch.mode = c.mode;
        ch.indirect = c.indirect;
        ch.indirect_bank = 0x7E;
        ch.b_address = 0x0D;
        HdmaReplay r;
        hdma_channel_init(&r, &ch);
        g_doubles.log.clear();
        for (int line = 0; line < c.lines; ++line) hdma_channel_step(&r);
        EXPECT_EQ(r.table, nullptr) << c.name; // the 0 count finished the channel
        ASSERT_EQ(g_doubles.log.size(), c.writes.size()) << c.name;
        for (size_t i = 0; i < c.writes.size(); ++i) {
            EXPECT_EQ(ev(static_cast<int>(i)).a, c.writes[i].first) << c.name << " write " << i;
            EXPECT_EQ(ev(static_cast<int>(i)).b, c.writes[i].second) << c.name << " write " << i;
        }
    }
    DmaChannel off{};
    HdmaReplay r;
    hdma_channel_init(&r, &off);
    EXPECT_EQ(r.table, nullptr);
    hdma_channel_step(&r); // nothing
}
