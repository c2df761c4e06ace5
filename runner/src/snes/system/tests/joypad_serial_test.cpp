/*
 * Exercises both register paths from the console's two pad words to a reader, then the CPU
 * register record by itself. The serial path needs an order of calls: write 1 to $4016, write 0,
 * then shift bits out one read at a time. The path through $4218-$421B needs no strobe and gives
 * the same words bit-reversed. The CPU test uses no console; it creates, resets and frees its own
 * record.
 */
#include <gtest/gtest.h>

#include "snes/system/console.h"
#include "console_test_support.h"
#include "snes/system/core_cpu.h"
#include "snes/system/joypad.h"

namespace {

using JoypadTest = ConsoleTest;

} // namespace

TEST_F(JoypadTest, LatchThenSerialReadsInButtonOrder) {
    // B, Start, Right, X, R pressed on pad 1; Y on pad 2.
    console->pad1 = (1 << 0) | (1 << 3) | (1 << 7) | (1 << 9) | (1 << 11);
    console->pad2 = 1 << 1;
    write(0x4016, 1);
    write(0x4016, 0);
    console->pad1 = 0; // later changes do not reach the latched word
    uint16_t seen1 = 0, seen2 = 0;
    for (int i = 0; i < 16; i++) {
        uint8_t b1 = read(0x4016);
        uint8_t b2 = read(0x4017);
        EXPECT_LE(b1, 1);
        // Read i lands in bit i, so the rebuilt word equals the pad word: Start, bit 3, arrives on
        // the fourth read.
        seen1 |= (uint16_t)(b1 << i);
        seen2 |= (uint16_t)(b2 << i);
    }
    EXPECT_EQ(seen1, (1 << 0) | (1 << 3) | (1 << 7) | (1 << 9) | (1 << 11));
    EXPECT_EQ(seen2, 1 << 1);
    // Past the sixteenth bit the ports return 1, not a repeat of the buttons.
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(read(0x4016), 1);
        EXPECT_EQ(read(0x4017), 1);
    }
    EXPECT_EQ(joypad_read_serial(console, 2), 1);
}

TEST_F(JoypadTest, ReadsWhileLatchedShowLiveB) {
    console->pad1 = 0x0001;
    write(0x4016, 1);
    EXPECT_EQ(read(0x4016), 1);
    EXPECT_EQ(read(0x4016), 1);
    console->pad1 = 0x0000;
    EXPECT_EQ(read(0x4016), 0);
    // Reads made while the latch is held do not advance the index, so shifting still starts at bit
    // 0 after release.
    EXPECT_EQ(console->serial_index1, 0);
    // The releasing write copies the pads again.
    console->pad1 = 0x0002;
    write(0x4016, 0);
    EXPECT_EQ(read(0x4016), 0);
    EXPECT_EQ(read(0x4016), 1);
}

TEST_F(JoypadTest, AutoReadRegistersReverseTheButtons) {
    struct Case {
        uint16_t pad;
        uint8_t low, high; // $4218, $4219
    } cases[] = {
        {0x0001, 0x00, 0x80}, // B
        {0x0100, 0x80, 0x00}, // A
        {0x0080, 0x00, 0x01}, // Right
        {0x0800, 0x10, 0x00}, // R
        {0x0FFF, 0xF0, 0xFF},
    };
    // Bit n moves to bit 15 - n: R, bit 11, becomes bit 4, hence 0x10 in the low register.
    for (const Case& c : cases) {
        console->pad1 = c.pad;
        console->pad2 = c.pad;
        EXPECT_EQ(read(0x4218), c.low) << std::hex << c.pad;
        EXPECT_EQ(read(0x4219), c.high) << std::hex << c.pad;
        EXPECT_EQ(read(0x421A), c.low) << std::hex << c.pad;
        EXPECT_EQ(read(0x421B), c.high) << std::hex << c.pad;
    }
    // 0x8001 is its own mirror image; 0x0003 shows that the order really flips.
    EXPECT_EQ(joypad_reverse_bits(0x8001), 0x8001);
    EXPECT_EQ(console_reverse_bits(0x0003), 0xC000);
}

TEST(CoreCpu, ResetAndStatusByte) {
    CoreCpuRegs* r = core_cpu_create();
    ASSERT_NE(r, nullptr);
    core_cpu_reset(r);
    EXPECT_EQ(r->sp, 0x0100);
    EXPECT_EQ(core_cpu_get_p(r), 0x34); // M, X, I
    EXPECT_EQ(r->flag_e, 1);

    // Emulation mode keeps 8-bit registers and the stack in page 1.
    r->x = 0x1234;
    r->y = 0xABCD;
    r->sp = 0x02FF;
    core_cpu_set_p(r, 0x00);
    EXPECT_EQ(r->flag_m, 1);
    EXPECT_EQ(r->flag_x, 1);
    EXPECT_EQ(r->sp, 0x01FF);
    EXPECT_EQ(r->x, 0x0034);
    EXPECT_EQ(r->y, 0x00CD);

    // Native mode unpacks every bit.
    r->flag_e = 0;
    for (int bit = 0; bit < 8; bit++) {
        core_cpu_set_p(r, (uint8_t)(1 << bit));
        EXPECT_EQ(core_cpu_get_p(r), 1 << bit);
    }
    // The loop's pass with bit 4 set the X flag and cut the index registers, so x needs a fresh
    // 16-bit value here.
    r->x = 0x1234;
    core_cpu_set_p(r, 0x20);
    EXPECT_EQ(r->x, 0x1234); // X flag clear: nothing cut
    core_cpu_set_p(r, 0x10);
    EXPECT_EQ(r->x, 0x0034);
    core_cpu_free(r);
}
