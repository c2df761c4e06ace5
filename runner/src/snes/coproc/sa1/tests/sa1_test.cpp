// The SA-1: memory maps of both processors, the run loop and interrupts,
// the snapshot section, the register file with its timer, arithmetic unit
// and bit reader, and the DMA and character conversion, on records built over
// ROM and BW-RAM buffers of our own with small hand-assembled SA-1 programs.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "snes/coproc/sa1/sa1.h"
#include "snes/coproc/sa1/sa1_internal.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"

namespace {

struct Chip {
    std::vector<uint8_t> rom = std::vector<uint8_t>(0x20000, 0);
    std::vector<uint8_t> bwram = std::vector<uint8_t>(0x10000, 0);
    Sa1State* s = nullptr;
    Chip() {
        for (size_t k = 0; k < rom.size(); ++k) rom[k] = (uint8_t)(k * 7 + (k >> 8));
        s = sa1_create(rom.data(), (uint32_t)rom.size(), bwram.data(), (uint32_t)bwram.size());
    }
    ~Chip() { sa1_free(s); }
    // Code bytes at ROM $00:8000 + offset (LoROM offset `offset`).
    void code(uint32_t offset, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) rom[offset++] = b;
    }
    void scpu(uint16_t addr, uint8_t v) { sa1_bus_write(s, 0x00, addr, v); }
    uint8_t scpu_read(uint8_t bank, uint16_t addr, uint8_t open_bus = 0xEE) {
        return sa1_bus_read(s, bank, addr, open_bus);
    }
    void sa1w(uint16_t addr, uint8_t v) { sa1_cpu_write(s, addr, v); }
    uint8_t sa1r(uint16_t addr) { return sa1_cpu_read(s, addr); }
    // Releases the SA-1 at the given reset vector.
    void release(uint16_t vector) {
        scpu(0x2203, (uint8_t)vector);
        scpu(0x2204, (uint8_t)(vector >> 8));
        scpu(0x2200, 0x00);
    }
    void run_for(uint64_t clocks) { sa1_run(s, sa1_clock(s) + clocks); }
};

std::vector<uint8_t> save(Sa1State* s) {
    std::vector<uint8_t> buf(4096);
    StateStreamMem w;
    state_stream_mem_init(&w, buf.data(), buf.size(), true);
    sa1_save_state(s, &w.base);
    buf.resize(w.position);
    return buf;
}

bool load(Sa1State* s, std::vector<uint8_t>& buf) {
    StateStreamMem r;
    state_stream_mem_init(&r, buf.data(), buf.size(), false);
    sa1_save_state(s, &r.base);
    return !state_stream_failed(&r.base);
}

} // namespace

// ---- Record, maps, run loop and interrupts ----------------------------------------
TEST(Sa1, NullRecordAnswersAsAbsent) {
    sa1_reset(nullptr);
    sa1_set_cpu_bus_address(nullptr, 0x00FFEA);
    sa1_run(nullptr, 99);
    EXPECT_EQ(sa1_bus_read(nullptr, 0x00, 0x2300, 0x5A), 0x5A);
    sa1_bus_write(nullptr, 0x00, 0x2200, 1);
    EXPECT_EQ(sa1_rom_pointer(nullptr, 0xC0, 0), nullptr);
    EXPECT_FALSE(sa1_cpu_irq_pending(nullptr));
    EXPECT_EQ(sa1_step_count(nullptr), 0u);
    const StateStreamTally saved = state_stream_tally([](StateStream* s) { sa1_save_state(nullptr, s); });
    EXPECT_EQ(saved.bytes, 0u);
    EXPECT_FALSE(saved.failed);
    sa1_free(nullptr);
}

TEST(Sa1, HeldInResetUntilReleased) {
    Chip chip;
    Sa1State* s = chip.s;
    EXPECT_EQ(s->regs.sa1_reset, 1);
    EXPECT_EQ(s->regs.protect_size, 15);
    EXPECT_EQ(s->regs.vl_bits, 16);
    sa1_run(s, 1);
    EXPECT_EQ(sa1_clock(s), 2u);
    sa1_run(s, 10);
    EXPECT_EQ(sa1_clock(s), 10u);
    EXPECT_EQ(s->timer_h, 10u);
    EXPECT_EQ(sa1_step_count(s), 0u);
    sa1_run(s, 5); // already past
    EXPECT_EQ(sa1_clock(s), 10u);

    chip.code(0, {0xEA, 0xEA, 0x80, 0xFE}); // NOP NOP BRA *
    chip.release(0x8000);
    EXPECT_EQ(s->cpu->pc, 0x8000);
    EXPECT_EQ(s->cpu->pb, 0);
    chip.run_for(100);
    EXPECT_GT(sa1_step_count(s), 2u);
    EXPECT_EQ(s->cpu->pc, 0x8002);
    // Bit 6 halts without a reset.
    chip.scpu(0x2200, 0x40);
    const uint64_t steps = sa1_step_count(s);
    chip.run_for(100);
    EXPECT_EQ(sa1_step_count(s), steps);
}

TEST(Sa1, IramWriteMasksAndBwramProtection) {
    Chip chip;
    Sa1State* s = chip.s;
    chip.scpu(0x3000, 0x12);
    EXPECT_EQ(s->iram[0], 0);
    chip.scpu(0x2229, 0x01);
    chip.scpu(0x3000, 0x12);
    chip.scpu(0x3100, 0x34); // block 1 still masked
    EXPECT_EQ(s->iram[0], 0x12);
    EXPECT_EQ(s->iram[0x100], 0);
    EXPECT_EQ(chip.scpu_read(0x80, 0x3000), 0x12);
    // The SA-1 has its own mask and sees I-RAM below $0800 too.
    chip.sa1w(0x0005, 0x99);
    EXPECT_EQ(s->iram[5], 0);
    chip.sa1w(0x222A, 0x01);
    chip.sa1w(0x0005, 0x99);
    EXPECT_EQ(chip.sa1r(0x3005), 0x99);

    const struct { uint8_t size; uint32_t offset; bool writable; } cases[] = {
        {15, 0x00000, false}, {15, 0x3FFFF, false}, {10, 0x3FFFF, false}, {9, 0x20000, true},
        {0, 0x000FF, false},  {0, 0x00100, true},   {0, 0x40010, false}, {0, 0x40100, true},
    };
    for (const auto& c : cases) {
        chip.scpu(0x2228, c.size);
        EXPECT_EQ(sa1_bwram_writable(s, c.offset), c.writable) << (int)c.size << " " << std::hex << c.offset;
    }
    chip.scpu(0x2228, 15);
    chip.scpu(0x2224, 0x01);
    chip.scpu(0x6010, 0x55);
    EXPECT_EQ(chip.bwram[0x2010], 0);
    chip.scpu(0x2226, 0x80);
    chip.scpu(0x6010, 0x55);
    EXPECT_EQ(chip.bwram[0x2010], 0x55);
    EXPECT_EQ(chip.scpu_read(0x40, 0x2010), 0x55);
    EXPECT_EQ(sa1_rom_pointer(s, 0x00, 0x6010), &chip.bwram[0x2010]);
}

TEST(Sa1, BitmapViewAndRomMapping) {
    Chip chip;
    Sa1State* s = chip.s;
    chip.sa1w(0x2227, 0x80);
    chip.sa1w(0x223F, 0x80);
    chip.sa1w(0x2225, 0x81);
    chip.bwram[0x800] = 0xF3;
    chip.sa1w(0x6001, 3);
    EXPECT_EQ(chip.bwram[0x800], 0xFF);
    chip.bwram[0x800] = 0x03;
    chip.sa1w(0x6001, 3);
    EXPECT_EQ(chip.bwram[0x800], 0x0F);
    EXPECT_EQ(chip.sa1r(0x6001), 3);
    // 4 bits per pixel through banks $60-$6F.
    chip.sa1w(0x223F, 0x00);
    sa1_cpu_write(s, 0x600003, 0x0A);
    EXPECT_EQ(chip.bwram[1] >> 4, 0x0A);

    // ROM: quarters unmapped read linear; mapped quarters follow the bank register.
    EXPECT_EQ(chip.scpu_read(0x00, 0x8000), chip.rom[0]);
    EXPECT_EQ(chip.scpu_read(0x01, 0x8005), chip.rom[0x8005]);
    EXPECT_EQ(chip.scpu_read(0xC0, 0x1234), chip.rom[0x1234]);
    EXPECT_EQ(sa1_rom_pointer(s, 0xC0, 0x1234), &chip.rom[0x1234]);
    chip.scpu(0x2220, 0x81); // quarter 0 through bank 1: offset $100000 wraps to 0 in 128 KB
    EXPECT_EQ(chip.scpu_read(0x00, 0x8010), chip.rom[0x10]);
    EXPECT_EQ(chip.scpu_read(0x50, 0x0000, 0x3C), 0x3C); // no ROM: open bus
}

TEST(Sa1, RomWaitRuleAndStepCost) {
    Chip chip;
    Sa1State* s = chip.s;
    s->wait_count = 0;
    sa1_set_cpu_bus_address(s, 0x808000);
    chip.sa1r(0x8000);
    EXPECT_EQ(s->wait_count, 1u);
    chip.sa1r(0x3000);
    EXPECT_EQ(s->wait_count, 1u);
    sa1_set_cpu_bus_address(s, 0x7E0000);
    chip.sa1r(0x8000);
    EXPECT_EQ(s->wait_count, 1u);
    sa1_set_cpu_bus_address(s, 0xC01234);
    chip.sa1w(0x8000, 1); // write to ROM while the S-CPU is on ROM
    EXPECT_EQ(s->wait_count, 2u);

    // STA $00 with D = $6000: 3 cycles, one BW-RAM access: (3 + 1) x 2.
    sa1_set_cpu_bus_address(s, 0x7E0000);
    chip.code(0, {0x85, 0x00});
    chip.release(0x8000);
    s->cpu->d = 0x6000;
    const uint64_t before = sa1_clock(s);
    sa1_run(s, before + 1);
    EXPECT_EQ(sa1_clock(s) - before, 8u);
}

TEST(Sa1, ScpuVectorOverride) {
    Chip chip;
    chip.sa1w(0x220C, 0x34);
    chip.sa1w(0x220D, 0x12);
    chip.sa1w(0x220E, 0x78);
    chip.sa1w(0x220F, 0x56);
    EXPECT_EQ(chip.scpu_read(0x00, 0xFFEA), chip.rom[0x7FEA]);
    chip.sa1w(0x2209, 0x10);
    EXPECT_EQ(chip.scpu_read(0x00, 0xFFEA), 0x34);
    EXPECT_EQ(chip.scpu_read(0x80, 0xFFEB), 0x12);
    EXPECT_EQ(sa1_rom_pointer(chip.s, 0x00, 0xFFEA), nullptr);
    EXPECT_EQ(chip.scpu_read(0x00, 0xFFEE), chip.rom[0x7FEE]);
    chip.sa1w(0x2209, 0x40);
    EXPECT_EQ(chip.scpu_read(0x00, 0xFFEE), 0x78);
    EXPECT_EQ(chip.scpu_read(0x00, 0xFFEA), chip.rom[0x7FEA]);
}

// An SA-1 program that opens its I-RAM, enables the NMI and the timer IRQ
// and loops; the NMI handler counts at $0000 and clears its request, the
// IRQ handler counts at $0001, clears the timer request and tells the S-CPU.
void load_interrupt_program(Chip& chip) {
    chip.code(0x0000, {0xA9, 0xFF, 0x8D, 0x2A, 0x22, // LDA #$FF; STA $222A
                       0xA9, 0x50, 0x8D, 0x0A, 0x22, // LDA #$50; STA $220A (NMI, timer IRQ)
                       0x58,                         // CLI
                       0x80, 0xFE});                 // BRA *
    chip.code(0x0100, {0xEE, 0x00, 0x00,             // INC $0000
                       0xA9, 0x10, 0x8D, 0x0B, 0x22, // LDA #$10; STA $220B
                       0x40});                       // RTI
    chip.code(0x0200, {0xEE, 0x01, 0x00,             // INC $0001
                       0xA9, 0x40, 0x8D, 0x0B, 0x22, // LDA #$40; STA $220B
                       0xA9, 0x80, 0x8D, 0x09, 0x22, // LDA #$80; STA $2209
                       0x40});                       // RTI
    chip.scpu(0x2205, 0x00);
    chip.scpu(0x2206, 0x81);
    chip.scpu(0x2207, 0x00);
    chip.scpu(0x2208, 0x82);
}

TEST(Sa1, NmiEnteredOncePerRequest) {
    Chip chip;
    Sa1State* s = chip.s;
    load_interrupt_program(chip);
    chip.release(0x8000);
    chip.run_for(200);
    chip.scpu(0x2200, 0x10);
    chip.run_for(2000);
    EXPECT_EQ(s->iram[0], 1);
    EXPECT_EQ(s->regs.sa1_nmi_pending, 0);
    chip.scpu(0x2200, 0x10);
    chip.run_for(2000);
    EXPECT_EQ(s->iram[0], 2);

    // Without the clear, a held condition gives no second entry.
    s->regs.sa1_nmi_pending = 1;
    s->nmi_condition_prev = 1;
    chip.run_for(2000);
    EXPECT_EQ(s->iram[0], 2);
}

TEST(Sa1, TimerIrqReachesTheScpu) {
    Chip chip;
    Sa1State* s = chip.s;
    load_interrupt_program(chip);
    chip.release(0x8000);
    chip.run_for(200);
    chip.scpu(0x2201, 0x80);
    EXPECT_FALSE(sa1_cpu_irq_pending(s));
    chip.sa1w(0x2212, 100);
    chip.sa1w(0x2210, 0x01); // H timer
    chip.run_for(1364);
    EXPECT_EQ(s->iram[1], 1);
    EXPECT_TRUE(sa1_cpu_irq_pending(s));
    EXPECT_EQ(chip.scpu_read(0x00, 0x2300) & 0x80, 0x80);
    chip.scpu(0x2202, 0x80);
    EXPECT_FALSE(sa1_cpu_irq_pending(s));
}

TEST(Sa1, SnapshotRoundTripAndMendedLoad) {
    Chip chip;
    Sa1State* s = chip.s;
    load_interrupt_program(chip);
    chip.release(0x8000);
    chip.run_for(500);
    chip.sa1w(0x2251, 0x34);
    chip.sa1w(0x2252, 0x12);
    s->iram[0x7FF] = 0xAB;
    std::vector<uint8_t> buf = save(s);
    ASSERT_EQ(buf.size(), 2238u);

    Chip other;
    load_interrupt_program(other);
    ASSERT_TRUE(load(other.s, buf));
    EXPECT_EQ(other.s->cpu->pc, s->cpu->pc);
    EXPECT_EQ(other.s->regs.math_a, 0x1234);
    EXPECT_EQ(other.s->iram[0x7FF], 0xAB);
    EXPECT_EQ(sa1_clock(other.s), sa1_clock(s));
    EXPECT_EQ(save(other.s), buf);
    // Both go on alike.
    chip.run_for(3000);
    sa1_run(other.s, sa1_clock(s));
    EXPECT_EQ(other.s->cpu->pc, s->cpu->pc);

    // Out-of-range fields are brought into range on load.
    std::vector<uint8_t> bad = buf;
    uint8_t* regs = bad.data() + 28;
    regs[58] = 3;    // colour depth
    regs[57] = 9;    // width
    regs[47] = 200;  // protected-area size
    regs[38] = 0xFF; // ROM bank
    regs[44] = 0xFF; // SA-1 BW-RAM bank
    regs[55] = 0xFF; // DMA source device
    regs[106] = 99;  // bit count
    regs[107] = 99;  // bit position
    regs[2] = 7;     // a flag byte
    bad[28 + 128 + 2048 + 22] = 0xFF; // row counter
    ASSERT_TRUE(load(other.s, bad));
    const Sa1Regs& r = other.s->regs;
    EXPECT_EQ(r.color_depth, 2);
    EXPECT_EQ(r.vram_width, 5);
    EXPECT_EQ(r.protect_size, 200 & 15);
    EXPECT_EQ(r.rom_bank[0], 7);
    EXPECT_EQ(r.sa1_bwram_bank, 127);
    EXPECT_EQ(r.dma_source_dev, 3);
    EXPECT_EQ(r.vl_bits, 16);
    EXPECT_EQ(r.vl_pos, 99 & 7);
    EXPECT_EQ(r.sa1_reset, 1);
    EXPECT_EQ(other.s->char_row, 15);
    // Conversions, DMA and BW-RAM writes stay inside the buffers.
    Sa1State* o = other.s;
    o->regs.dma_source = 0xFFFFF0;
    o->regs.dma_dest = 0xFFFFF0;
    o->char1_active = 1;
    for (uint32_t x = 0; x < 0x80000; x += 0x1000) sa1_char1_read(o, x);
    for (int k = 0; k < 20; ++k) sa1_char2_row(o);
    o->regs.dma_dest_bwram = 1;
    o->regs.dma_count = 0;
    sa1_dma_run(o);
    o->regs.sa1_bwram_we = 1;
    sa1_cpu_write(o, 0x7FFFFF, 1);
    sa1_cpu_write(o, 0x6FFFFF, 1);
    sa1_bus_write(o, 0x4F, 0xFFFF, 1);
    // A short stream changes nothing.
    std::vector<uint8_t> cut(buf.begin(), buf.begin() + 100);
    EXPECT_FALSE(load(other.s, cut));

    // A loaded clock at the end of its range: a run up to the range's end
    // ends there (the clock does not wrap round to run 2^64 clocks more),
    // whether the chip is held or running.
    for (const uint8_t held : {uint8_t{0}, uint8_t{1}}) {
        std::vector<uint8_t> late = buf;
        late[2238 - 34 + 0] = 0xF0;
        for (int k = 1; k < 8; ++k) late[2238 - 34 + k] = 0xFF;
        ASSERT_TRUE(load(other.s, late));
        other.s->regs.sa1_reset = held;
        ASSERT_EQ(sa1_clock(other.s), UINT64_MAX - 15);
        sa1_run(other.s, UINT64_MAX);
        EXPECT_EQ(sa1_clock(other.s), UINT64_MAX) << "held " << int(held);
    }
}

// ---- Registers, timer, arithmetic, bit reader ------------------------------------------
TEST(Sa1Regs, ArithmeticVectors) {
    Chip chip;
    Sa1State* s = chip.s;
    auto op = [&](uint8_t mode, uint16_t a, uint16_t b) {
        chip.sa1w(0x2250, mode);
        chip.sa1w(0x2251, (uint8_t)a);
        chip.sa1w(0x2252, (uint8_t)(a >> 8));
        chip.sa1w(0x2253, (uint8_t)b);
        chip.sa1w(0x2254, (uint8_t)(b >> 8));
        uint64_t r = 0;
        for (int k = 0; k < 5; ++k) r |= (uint64_t)chip.sa1r(0x2306 + k) << (8 * k);
        return r;
    };
    EXPECT_EQ(op(0, 0x8000, 0x8000), 0x40000000ull);
    EXPECT_EQ(op(0, 0xFFFF, 1), 0xFFFFFFFFull);
    EXPECT_EQ(s->regs.math_b, 0);
    EXPECT_EQ(op(1, (uint16_t)-7, 2), (1ull << 16) | 0xFFFC);
    EXPECT_EQ(s->regs.math_a, 0);
    EXPECT_EQ(op(1, 100, 0), 0ull);
    EXPECT_EQ(s->regs.math_a, 0);
    EXPECT_EQ(chip.sa1r(0x230B), 0);
    EXPECT_EQ(op(2, 0xFFFF, 1), 0xFFFFFFFFFFull);
    EXPECT_EQ(chip.sa1r(0x230B), 0x80);
    EXPECT_EQ(sa1_mod_positive(-7, 2), 1);
}

TEST(Sa1Regs, TimerInterrupts) {
    Chip chip;
    Sa1State* s = chip.s;
    // Only the V enable, target 5: pending at the start of line 5, once a frame.
    chip.sa1w(0x2214, 5);
    chip.sa1w(0x2210, 0x02);
    sa1_timer_advance(s, 5 * 1364 - 1);
    EXPECT_EQ(s->regs.timer_irq_pending, 0);
    sa1_timer_advance(s, 1);
    EXPECT_EQ(s->regs.timer_irq_pending, 1);
    EXPECT_EQ(s->timer_v, 5);
    EXPECT_EQ(s->timer_h, 0u);
    chip.sa1w(0x220B, 0x40);
    sa1_timer_advance(s, 261 * 1364);
    EXPECT_EQ(s->regs.timer_irq_pending, 0);
    sa1_timer_advance(s, 1364);
    EXPECT_EQ(s->regs.timer_irq_pending, 1);

    // Only the H enable, target 100: every line, 400 master clocks in.
    chip.sa1w(0x2211, 0);
    chip.sa1w(0x220B, 0x40);
    chip.sa1w(0x2212, 100);
    chip.sa1w(0x2210, 0x01);
    int hits = 0;
    for (int k = 0; k < 3 * 1364; ++k) {
        sa1_timer_advance(s, 1);
        if (s->regs.timer_irq_pending) {
            ++hits;
            EXPECT_EQ(s->timer_h, 400u);
            chip.sa1w(0x220B, 0x40);
        }
    }
    EXPECT_EQ(hits, 3);
    // Latched counters.
    EXPECT_EQ(chip.sa1r(0x2302), (uint8_t)(s->timer_h >> 2));
    EXPECT_EQ(chip.sa1r(0x2304), (uint8_t)s->timer_v);
    // Linear mode wraps H at 2048.
    chip.sa1w(0x2211, 0);
    chip.sa1w(0x2210, 0x80);
    sa1_timer_advance(s, 2048 * 3 + 7);
    EXPECT_EQ(s->timer_v, 3);
    EXPECT_EQ(s->timer_h, 7u);
    // Back to H/V mode with H beyond its line length: the line ends at once.
    sa1_timer_advance(s, 1500);
    chip.sa1w(0x2210, 0x00);
    sa1_timer_advance(s, 1);
    EXPECT_EQ(s->timer_h, 0u);
    EXPECT_EQ(s->timer_v, 4);
}

TEST(Sa1Regs, BitReaderAndOpenBusReads) {
    Chip chip;
    Sa1State* s = chip.s;
    s->iram[0x10] = 0x34;
    s->iram[0x11] = 0x12;
    s->iram[0x12] = 0x00;
    chip.sa1w(0x2259, 0x10);
    chip.sa1w(0x225A, 0x00);
    chip.sa1w(0x225B, 0x00);
    chip.sa1w(0x2258, 0x84); // 4 bits, auto-increment
    s->regs.vl_pos = 4;
    EXPECT_EQ(chip.sa1r(0x230C), 0x23);
    EXPECT_EQ(chip.sa1r(0x230D), 0x01);
    EXPECT_EQ(s->regs.vl_pos, 0);
    EXPECT_EQ(s->regs.vl_addr, 0x11u);
    // A write with bit 7 clear advances at once; a count of 0 means 16.
    chip.sa1w(0x2258, 0x00);
    EXPECT_EQ(s->regs.vl_addr, 0x13u);
    // Reading from ROM through the S-CPU's view.
    chip.sa1w(0x2259, 0x00);
    chip.sa1w(0x225A, 0x80);
    chip.sa1w(0x225B, 0x00);
    EXPECT_EQ(chip.sa1r(0x230C), chip.rom[0]);

    EXPECT_EQ(chip.sa1r(0x2300), 0xFF);
    EXPECT_EQ(chip.scpu_read(0x00, 0x2301, 0x5A), 0x5A);
    chip.scpu(0x2200, 0x25); // message 5, still in reset
    EXPECT_EQ(chip.sa1r(0x2301) & 0x0F, 5);
    chip.sa1w(0x2209, 0x03);
    EXPECT_EQ(chip.scpu_read(0x00, 0x2300), 0x03);
}

// ---- DMA and character conversion -------------------------------------------------------
TEST(Sa1Dma, NormalDmaCountsCostsAndProtection) {
    Chip chip;
    Sa1State* s = chip.s;
    auto dma = [&](uint8_t control, uint32_t src, uint32_t dst, uint16_t count) {
        s->wait_count = 0;
        chip.sa1w(0x2230, control);
        chip.sa1w(0x2232, (uint8_t)src);
        chip.sa1w(0x2233, (uint8_t)(src >> 8));
        chip.sa1w(0x2234, (uint8_t)(src >> 16));
        chip.sa1w(0x2238, (uint8_t)count);
        chip.sa1w(0x2239, (uint8_t)(count >> 8));
        chip.sa1w(0x2235, (uint8_t)dst);
        chip.sa1w(0x2236, (uint8_t)(dst >> 8));
        if (control & 0x04) chip.sa1w(0x2237, (uint8_t)(dst >> 16));
        return s->wait_count;
    };
    // Count 0 moves 65536 bytes; the count reads 0 and the IRQ is pending.
    EXPECT_EQ(dma(0x80, 0xC00000, 0x000000, 0), 65536u);
    EXPECT_EQ(s->regs.dma_count, 0);
    EXPECT_EQ(s->regs.dma_irq_pending, 1);
    EXPECT_EQ(s->iram[0x7FF], chip.rom[0xFFFF]);
    EXPECT_EQ(s->regs.dma_source, 0xC10000u);
    // ROM to I-RAM 1, I-RAM to I-RAM 2, ROM to BW-RAM 2 per byte; masks ignored.
    EXPECT_EQ(dma(0x80, 0xC00100, 0x000000, 4), 4u);
    EXPECT_EQ(s->iram[3], chip.rom[0x103]);
    EXPECT_EQ(dma(0x82, 0x000000, 0x000010, 4), 8u);
    EXPECT_EQ(s->iram[0x13], chip.rom[0x103]);
    s->regs.dma_irq_pending = 0;
    EXPECT_EQ(dma(0x84, 0xC00200, 0x000100, 4), 8u);
    EXPECT_EQ(chip.bwram[0x100], 0); // protected
    EXPECT_EQ(s->regs.dma_irq_pending, 1);
    chip.sa1w(0x2227, 0x80);
    dma(0x84, 0xC00200, 0x000100, 4);
    EXPECT_EQ(chip.bwram[0x103], chip.rom[0x203]);
}

TEST(Sa1Dma, CharacterConversionTypeOne) {
    Chip chip;
    Sa1State* s = chip.s;
    chip.scpu(0x2201, 0x20);
    // 4 bits per pixel, width code 1 (2 tiles per line): stride 8 bytes.
    const uint32_t source = 0x1000;
    for (int row = 0; row < 8; ++row)
        for (int k = 0; k < 4; ++k) chip.bwram[source + 8 * row + 4 + k] = (uint8_t)(0x10 * row + 0x21 * k + 1);
    chip.sa1w(0x2230, 0xB0);
    chip.sa1w(0x2231, 0x05); // depth 1, width 1
    chip.sa1w(0x2232, (uint8_t)source);
    chip.sa1w(0x2233, (uint8_t)(source >> 8));
    chip.sa1w(0x2234, 0);
    chip.sa1w(0x2235, 0x00);
    chip.sa1w(0x2236, 0x04); // destination I-RAM $0400; begins conversion
    EXPECT_EQ(s->char1_active, 1);
    EXPECT_TRUE(sa1_cpu_irq_pending(s));
    chip.scpu(0x2224, 0);
    // Expected planar bytes of tile 1, computed from the bitmap directly.
    uint8_t expect[32] = {};
    for (int row = 0; row < 8; ++row)
        for (int px = 0; px < 8; ++px) {
            const uint8_t byte = chip.bwram[source + 8 * row + 4 + px / 2];
            const uint8_t pix = (px & 1) ? byte >> 4 : byte & 15;
            for (int plane = 0; plane < 4; ++plane)
                if ((pix >> plane) & 1) expect[(plane & 2) * 8 + 2 * row + (plane & 1)] |= (uint8_t)(0x80 >> px);
        }
    EXPECT_EQ(chip.scpu_read(0x00, 0x6000 + source + 32), expect[0]);
    for (int k = 1; k < 32; ++k) EXPECT_EQ(chip.scpu_read(0x00, (uint16_t)(0x6000 + source + 32 + k)), expect[k]) << k;
    // A read inside a tile does not convert.
    s->iram[0x400 + 5] = 0x77;
    EXPECT_EQ(chip.scpu_read(0x00, 0x6000 + source + 32 + 5), 0x77);
    // $2231 with bit 7 ends the conversion.
    chip.sa1w(0x2231, 0x85);
    EXPECT_EQ(s->char1_active, 0);
    EXPECT_EQ(chip.scpu_read(0x00, 0x6000 + source + 32 + 5), chip.bwram[source + 32 + 5]);
}

TEST(Sa1Dma, CharacterConversionTypeTwo) {
    Chip chip;
    Sa1State* s = chip.s;
    chip.sa1w(0x2230, 0xA0);
    chip.sa1w(0x2231, 0x02); // 2 bits per pixel
    chip.sa1w(0x2235, 0x2A); // destination $012A rounds down to $0120
    chip.sa1w(0x2236, 0x01);
    for (int r = 0; r < 16; ++r) {
        const int half = (r & 1) * 8;
        for (int j = 0; j < 8; ++j) chip.sa1w((uint16_t)(0x2240 + half + j), (uint8_t)((j + r) & 3));
    }
    for (int r = 0; r < 16; ++r) {
        uint8_t p0 = 0, p1 = 0;
        for (int j = 0; j < 8; ++j) {
            if (((j + r) & 3) & 1) p0 |= (uint8_t)(0x80 >> j);
            if (((j + r) & 3) & 2) p1 |= (uint8_t)(0x80 >> j);
        }
        const int at = 0x120 + (r < 8 ? 2 * r : 16 + 2 * (r - 8));
        EXPECT_EQ(s->iram[at], p0) << r;
        EXPECT_EQ(s->iram[at + 1], p1) << r;
    }
    EXPECT_EQ(s->char_row, 0);
}
