// The CX4: its window and registers, the chip's bus and DMA, the run loop's
// clock conversion and guard, the snapshot section, the data ROM and its
// cross-check, and the instruction interpreter, on records built over small
// ROM images of our own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "snes/coproc/cx4/cx4.h"
#include "snes/coproc/cx4/cx4_internal.h"
#include "util/env.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

struct Chip {
    std::vector<uint8_t> rom = std::vector<uint8_t>(0x10000, 0);
    std::vector<uint8_t> ram = std::vector<uint8_t>(0x2000, 0);
    Cx4State* cx4 = nullptr;
    Chip() {
        cx4 = cx4_create(rom.data(), (uint32_t)rom.size(), ram.data(), (uint32_t)ram.size());
        cx4_synthesize_data_rom(cx4);
    }
    ~Chip() { cx4_free(cx4); }
    // Program words at ROM $00:8000 + 2 * index (LoROM offset 2 * index).
    void program(std::initializer_list<uint16_t> words, uint32_t at = 0) {
        for (uint16_t w : words) {
            rom[at] = (uint8_t)w;
            rom[at + 1] = (uint8_t)(w >> 8);
            at += 2;
        }
    }
    // Makes page `page` resident for PB `pb` with the given words.
    void resident(uint32_t page, uint16_t pb, std::initializer_list<uint16_t> words, uint32_t at = 0) {
        cx4->cache_base = 0x008000;
        cx4->page_address[page] = (((uint32_t)pb << 9) + 0x008000) & 0xFFFFFF;
        std::memset(cx4->cache[page], 0, sizeof cx4->cache[page]);
        for (uint16_t w : words) cx4->cache[page][at++ & 0xFF] = w;
        cx4->cache_page = (uint8_t)page;
        cx4->pb = pb;
    }
    // Cycles spent by one instruction fetched and executed.
    int64_t step() {
        const int64_t before = cx4->owed;
        cx4_execute_next(cx4);
        return before - cx4->owed;
    }
    void start(uint8_t pc = 0) {
        cx4_write(cx4, 0x7F49, 0x00);
        cx4_write(cx4, 0x7F4A, 0x80);
        cx4_write(cx4, 0x7F4B, 0x00);
        cx4_write(cx4, 0x7F4D, 0);
        cx4_write(cx4, 0x7F4E, 0);
        cx4_write(cx4, 0x7F4F, pc);
    }
};

std::string make_temp_dir() {
    return scratch_folder_make("cx4_test_");
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<uint8_t> table_bytes(const Cx4State* cx4) {
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < 1024; ++i) {
        const uint32_t v = cx4_data_rom_entry(cx4, i);
        out.push_back((uint8_t)v);
        out.push_back((uint8_t)(v >> 8));
        out.push_back((uint8_t)(v >> 16));
    }
    return out;
}

// Runs a test body inside a fresh working directory.
struct InTempDir {
    std::string old_dir, dir;
    InTempDir() {
        char buf[4096];
        old_dir = getcwd(buf, sizeof buf) ? buf : ".";
        dir = make_temp_dir();
        EXPECT_EQ(chdir(dir.c_str()), 0);
    }
    ~InTempDir() {
        EXPECT_EQ(chdir(old_dir.c_str()), 0);
        std::string cmd = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
};

} // namespace

TEST(Cx4, NullRecordIsAbsent) {
    EXPECT_EQ(cx4_load_firmware(nullptr, nullptr), 1);
    cx4_reset(nullptr);
    cx4_run(nullptr, 5);
    EXPECT_EQ(cx4_read(nullptr, 0x7F5E), 0);
    cx4_write(nullptr, 0x7F4F, 0);
    EXPECT_EQ(cx4_busy(nullptr), 0);
    EXPECT_EQ(cx4_read_vector(nullptr, 0xFFEA), 0);
    EXPECT_EQ(cx4_ram_pointer(nullptr, 0x6000), nullptr);
    EXPECT_EQ(cx4_irq_flag(nullptr), 0);
    cx4_clear_irq_flag(nullptr);
    EXPECT_EQ(cx4_cross_check_data_rom(nullptr, "x"), 0);
    cx4_synthesize_data_rom(nullptr);
    EXPECT_EQ(cx4_start_count(nullptr), 0u);
    EXPECT_EQ(cx4_locked(nullptr), 0);
    const StateStreamTally saved = state_stream_tally([](StateStream* s) { cx4_save_state(nullptr, s); });
    EXPECT_EQ(saved.bytes, 0u);
    EXPECT_FALSE(saved.failed);
}

TEST(Cx4, ResetStateAndWindow) {
    Chip chip;
    Cx4State* c = chip.cx4;
    EXPECT_EQ(c->halt, 1);
    EXPECT_EQ(cx4_read(c, 0x7F50), 0x33);
    EXPECT_EQ(cx4_read(c, 0x7F52), 1);
    // Data RAM at $6000-$6BFF and $7000-$7BFF; $6C00 mirrors the I/O page.
    cx4_write(c, 0x6005, 0xAB);
    EXPECT_EQ(cx4_read(c, 0x7005), 0xAB);
    EXPECT_EQ(cx4_read(c, 0x806005), 0xAB);
    EXPECT_EQ(cx4_ram_pointer(c, 0x007005), &c->data_ram[5]);
    EXPECT_EQ(cx4_ram_pointer(c, 0x007C00), nullptr);
    cx4_write(c, 0x6F60, 0x77);
    EXPECT_EQ(cx4_read(c, 0x7F60), 0x77);
    EXPECT_EQ(cx4_read_vector(c, 0xFFE0), 0x77);
    EXPECT_EQ(cx4_read(c, 0x5FFF), 0);
    // GPR bytes: o = $03 is R1 byte 0, and $7FC3 is the same byte.
    cx4_write(c, 0x7F83, 0x5A);
    EXPECT_EQ(c->gpr[1], 0x5Au);
    cx4_write(c, 0x7FC4, 0x12);
    EXPECT_EQ(c->gpr[1], 0x125Au);
    EXPECT_EQ(cx4_read(c, 0x7FC3), 0x5A);
    EXPECT_EQ(cx4_read(c, 0x7F84), 0x12);
}

TEST(Cx4, StatusIrqAndSuspendRegisters) {
    Chip chip;
    Cx4State* c = chip.cx4;
    c->i = 1;
    c->irq_flag = 1;
    cx4_write(c, 0x7F55 + 2, 0); // suspend for 64
    EXPECT_EQ(c->suspend_duration, 64);
    EXPECT_EQ(cx4_read(c, 0x7F59), 0x03);
    EXPECT_EQ(cx4_read(c, 0x7F58), 0);
    EXPECT_EQ(cx4_read(c, 0x7F5A), 0);
    cx4_write(c, 0x7F5D, 0);
    // $7F5E clears only I.
    cx4_write(c, 0x7F5E, 0);
    EXPECT_EQ(c->i, 0);
    EXPECT_EQ(cx4_irq_flag(c), 1);
    // $7F51 bit 0 disables the interrupt and clears the flag.
    c->i = 1;
    cx4_write(c, 0x7F51, 1);
    EXPECT_EQ(cx4_irq_flag(c), 0);
    EXPECT_EQ(c->i, 0);
    EXPECT_EQ(cx4_read(c, 0x7F51), 1);
    cx4_halt(c);
    EXPECT_EQ(cx4_irq_flag(c), 0);
    cx4_write(c, 0x7F51, 0);
    cx4_halt(c);
    EXPECT_EQ(cx4_irq_flag(c), 1);
    EXPECT_EQ(cx4_read(c, 0x7F54), 0x02);
}

TEST(Cx4, StartWritesRecordAndRunningWriteOnlyMovesCachePc) {
    Chip chip;
    Cx4State* c = chip.cx4;
    chip.start(3);
    EXPECT_EQ(c->halt, 0);
    EXPECT_EQ(c->pc, 3);
    EXPECT_EQ(cx4_read(c, 0x7F5E) & 0x40, 0x40);
    cx4_write(c, 0x7F4F, 9);
    EXPECT_EQ(c->pc, 3);
    EXPECT_EQ(c->cache_pc, 9);
    EXPECT_EQ(cx4_start_count(c), 1u);
    Cx4StartRecord rec[4];
    ASSERT_EQ(cx4_copy_starts(c, rec, 4), 1u);
    EXPECT_EQ(rec[0].pc, 3);
    EXPECT_EQ(rec[0].cache_base, 0x008000u);
    // The ring keeps the latest 4096 starts, oldest first.
    for (int k = 0; k < 5000; ++k) {
        cx4_write(c, 0x7F53, 0);
        cx4_write(c, 0x7F4F, (uint8_t)k);
    }
    std::vector<Cx4StartRecord> all(5000);
    ASSERT_EQ(cx4_copy_starts(c, all.data(), 5000), 4096u);
    EXPECT_EQ(all[0].sequence, 5001u - 4096u);
    EXPECT_EQ(all[4095].sequence, 5000u);
}

TEST(Cx4, ClockConversionCarriesTheRemainder) {
    Chip chip;
    Cx4State* c = chip.cx4;
    c->lock = 1; // a locked chip takes time
    // Owed starts low enough that the run returns before ticking, so the
    // owed figure shows what one frame-second of master clocks adds.
    c->owed = -20000010;
    cx4_run(c, 21477272);
    EXPECT_EQ(c->owed, -10);
    EXPECT_EQ(c->remainder, 0u);

    c->owed = -5;
    c->anchor = 0;
    cx4_run(c, 1);
    EXPECT_EQ(c->owed, -5);
    EXPECT_EQ(c->remainder, 20000000u);
    cx4_run(c, 2);
    EXPECT_EQ(c->owed, -4);
    EXPECT_EQ(c->remainder, 18522728u);

    // A locked chip spends one cycle per tick until the debt is paid.
    c->owed = 0;
    cx4_run(c, 2 + 21477272);
    EXPECT_EQ(c->owed, 0);

    // An idle chip does not bank time; a clock at or below the anchor moves it.
    c->lock = 0;
    cx4_run(c, 3 * 21477272ull);
    EXPECT_EQ(c->owed, 0);
    cx4_run(c, 5);
    EXPECT_EQ(c->anchor, 5u);
}

TEST(Cx4, RomToRomDmaLocksUntilForcedHalt) {
    Chip chip;
    Cx4State* c = chip.cx4;
    const uint8_t regs[] = {0x00, 0x80, 0x00, 0x04, 0x00, 0x00, 0x81, 0x00};
    for (int k = 0; k < 8; ++k) cx4_write(c, 0x7F40 + k, regs[k]);
    EXPECT_EQ(c->dma_enable, 1);
    cx4_tick(c);
    EXPECT_EQ(cx4_locked(c), 1);
    EXPECT_EQ(cx4_read(c, 0x7F5E) & 0xC0, 0xC0);
    EXPECT_EQ(cx4_busy(c), 1);
    const int64_t before = c->owed;
    cx4_tick(c);
    EXPECT_EQ(before - c->owed, 1);
    cx4_write(c, 0x7F53, 0);
    EXPECT_EQ(cx4_locked(c), 0);
    EXPECT_EQ(c->halt, 1);
    EXPECT_EQ(c->dma_enable, 1); // the transfer would start again
}

TEST(Cx4, RomToDataRamDmaCostsBothWaitStates) {
    Chip chip;
    Cx4State* c = chip.cx4;
    chip.rom[0x10] = 0x11;
    chip.rom[0x11] = 0x22;
    chip.rom[0x12] = 0x33;
    const uint8_t regs[] = {0x10, 0x80, 0x00, 0x03, 0x00, 0x20, 0x60, 0x00};
    for (int k = 0; k < 8; ++k) cx4_write(c, 0x7F40 + k, regs[k]);
    const int64_t before = c->owed;
    cx4_tick(c);
    EXPECT_EQ(before - c->owed, 3 * (4 + 1));
    EXPECT_EQ(c->dma_enable, 0);
    EXPECT_EQ(c->data_ram[0x20], 0x11);
    EXPECT_EQ(c->data_ram[0x22], 0x33);
    // Cartridge RAM in bank $70 as a target.
    const uint8_t regs2[] = {0x10, 0x80, 0x00, 0x01, 0x00, 0x04, 0x00, 0x70};
    for (int k = 0; k < 8; ++k) cx4_write(c, 0x7F40 + k, regs2[k]);
    cx4_tick(c);
    EXPECT_EQ(chip.ram[4], 0x11);
}

TEST(Cx4, GuardMessagePrintsOncePerProcess) {
    // A cache load of a resident page succeeds without spending time and
    // keeps the load enabled, so the chip never pays its debt.
    Chip chip;
    Cx4State* c = chip.cx4;
    chip.resident(0, 0, {0xFC00});
    cx4_write(c, 0x7F48, 0);
    ::testing::internal::CaptureStderr();
    cx4_run(c, 1000);
    cx4_run(c, 2000);
    Chip other;
    other.resident(0, 0, {0xFC00});
    cx4_write(other.cx4, 0x7F48, 0);
    cx4_run(other.cx4, 1000);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[cx4] sync guard tripped — DSP is not converging\n");
    EXPECT_EQ(c->owed, 0);
    EXPECT_EQ(c->run_in_progress, 0);
}

TEST(Cx4, SnapshotRoundTripKeepsDataRomAndAnchor) {
    Chip chip;
    Cx4State* c = chip.cx4;
    chip.program({0x6412, 0xE00C, 0xEC05, 0xFC00});
    chip.start();
    cx4_run(c, 100000);
    EXPECT_EQ(c->data_ram[5], 0x12);
    c->gpr[7] = 0xABCDEF;
    c->mul = 0x123456789ABCull;
    c->stack[3] = 0x1234;
    c->owed = -17;

    std::vector<uint8_t> buf(8192);
    StateStreamMem w;
    state_stream_mem_init(&w, buf.data(), buf.size(), true);
    cx4_save_state(c, &w.base);
    ASSERT_EQ(w.position, 4337u);

    Chip chip2;
    Cx4State* d = chip2.cx4;
    d->data_rom[5] = 0x424242;
    d->anchor = 999;
    StateStreamMem r;
    state_stream_mem_init(&r, buf.data(), w.position, false);
    cx4_save_state(d, &r.base);
    ASSERT_FALSE(state_stream_failed(&r.base));
    EXPECT_EQ(d->data_rom[5], 0x424242u);
    EXPECT_EQ(d->anchor, 999u);
    EXPECT_EQ(d->gpr[7], 0xABCDEFu);
    EXPECT_EQ(d->mul, 0x123456789ABCull);
    EXPECT_EQ(d->stack[3], 0x1234u);
    EXPECT_EQ(d->owed, -17);
    EXPECT_EQ(d->data_ram[5], 0x12);
    EXPECT_EQ(std::memcmp(d->cache, c->cache, sizeof c->cache), 0);
    EXPECT_EQ(d->irq_flag, c->irq_flag);

    // A loaded cache page of 7 selects page 1.
    buf[4208 + 41] = 7;
    state_stream_mem_init(&r, buf.data(), w.position, false);
    cx4_save_state(d, &r.base);
    EXPECT_EQ(d->cache_page, 1);
    // A saved chip owes no cycles; a loaded debt is taken as none.
    std::memset(&buf[4325], 0, 8);
    buf[4325] = 0x40;
    state_stream_mem_init(&r, buf.data(), w.position, false);
    cx4_save_state(d, &r.base);
    EXPECT_EQ(d->owed, 0);

    // A short stream changes nothing.
    d->gpr[7] = 1;
    state_stream_mem_init(&r, buf.data(), 100, false);
    cx4_save_state(d, &r.base);
    EXPECT_TRUE(state_stream_failed(&r.base));
    EXPECT_EQ(d->gpr[7], 1u);
}

TEST(Cx4, ProgramRunsFromRomAndRaisesIrq) {
    Chip chip;
    Cx4State* c = chip.cx4;
    // LD A,#$12; RAM reg <- A; WRRAM byte 0 at $05 + DPR; HALT.
    chip.program({0x6412, 0xE00C, 0xEC05, 0xFC00});
    chip.start();
    EXPECT_EQ(cx4_irq_flag(c), 0);
    cx4_run(c, 100000);
    EXPECT_EQ(c->halt, 1);
    EXPECT_EQ(cx4_irq_flag(c), 1);
    EXPECT_EQ(c->data_ram[5], 0x12);
    EXPECT_EQ(cx4_instruction_count(c), 4u);
    EXPECT_EQ(cx4_busy(c), 0);
    cx4_clear_irq_flag(c);
    EXPECT_EQ(cx4_irq_flag(c), 0);
}

// ---- Data ROM -----------------------------------------------------------------
TEST(Cx4DataRom, ClosedFormEntries) {
    Chip chip;
    const struct { uint32_t index, value; } cases[] = {
        {0, 0xFFFFFF}, {1, 0x800000}, {3, 0x2AAAAA}, {256, 0}, {257, 0x100000},
        {512, 0}, {576, 0xB504F3}, {640, 0}, {704, 0x2AAAAA}, {768, 0},
        {832, 0x010000}, {896, 0xFFFFFF}, {960, 0xB504F3},
    };
    for (const auto& k : cases)
        EXPECT_EQ(cx4_data_rom_entry(chip.cx4, k.index), k.value) << k.index;
    EXPECT_EQ(cx4_data_rom_ready(chip.cx4), 1u);
    for (uint32_t i = 0; i < 1024; ++i) EXPECT_LE(cx4_data_rom_entry(chip.cx4, i), 0xFFFFFFu);
}

TEST(Cx4DataRom, CrossCheckFilesAndMessages) {
    InTempDir tmp;
    Chip chip;
    const std::vector<uint8_t> table = table_bytes(chip.cx4);

    std::vector<uint8_t> short_file(table.begin(), table.begin() + 3071);
    write_file("short.rom", short_file);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cx4_cross_check_data_rom(chip.cx4, "short.rom"), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[cx4] short.rom is 3071 bytes, expected 3072 — ignoring\n");

    EXPECT_EQ(cx4_cross_check_data_rom(chip.cx4, "missing.rom"), 0);

    std::vector<uint8_t> long_file = table;
    long_file.resize(4000, 0xEE);
    write_file("long.rom", long_file);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cx4_cross_check_data_rom(chip.cx4, "long.rom"), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[cx4] data ROM synthesis VERIFIED bit-exact against long.rom (1024/1024)\n");

    std::vector<uint8_t> changed = table;
    changed[3 * 10] ^= 0x01;
    changed[3 * 20 + 2] ^= 0x10;
    write_file("changed.rom", changed);
    const uint32_t synth = cx4_data_rom_entry(chip.cx4, 10);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cx4_cross_check_data_rom(chip.cx4, "changed.rom"), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    char expect[512];
    std::snprintf(expect, sizeof expect,
                  "\n[cx4] ***  SYNTHESIS MISMATCH  ***\n[cx4] 2 of 1024 synthesized entries differ from "
                  "changed.rom (first at 10:\n[cx4] synth=%#08x file=%#08x). Trusting the FILE and "
                  "continuing.\n[cx4] changed.rom and the synthesized table differ; the file's table is used.\n"
                  "[cx4] If changed.rom is not a CX4 data ROM, remove it (or point KESTRUN_CX4_ROM elsewhere).\n\n",
                  synth, synth ^ 1);
    EXPECT_EQ(err, expect);
    EXPECT_EQ(cx4_data_rom_entry(chip.cx4, 10), synth ^ 1);
    EXPECT_EQ(cx4_data_rom_ready(chip.cx4), 1u);
}

// A named pipe or a device under the name is skipped at once, as a file
// that cannot be opened is: the data ROM stays the synthesized one.
TEST(Cx4DataRom, PipesAndDevicesAreRefusedAtOnce) {
    InTempDir tmp;
    Chip chip;
    ASSERT_EQ(0, mkfifo("pipe.rom", 0644));
    const uint32_t synth = cx4_data_rom_entry(chip.cx4, 300);
    for (const char* path : {"pipe.rom", "/dev/zero"}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(cx4_cross_check_data_rom(chip.cx4, path), 0) << path;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << path;
        EXPECT_EQ(cx4_data_rom_entry(chip.cx4, 300), synth) << path;
    }
}

TEST(Cx4DataRom, LoadFirmwareCandidates) {
    InTempDir tmp;
    Chip chip;
    const std::vector<uint8_t> table = table_bytes(chip.cx4);
    env_set("KESTRUN_CX4_ROM", nullptr);

    // Nothing anywhere: the closed-forms message.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cx4_load_firmware(chip.cx4, nullptr), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[cx4] data ROM synthesized from closed forms (no cx4.rom present to cross-check against; "
              "none is required)\n");

    // The ROM's folder.
    ASSERT_EQ(system("mkdir -p games"), 0);
    write_file("games/cx4.rom", table);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cx4_load_firmware(chip.cx4, "games/cart.sfc"), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[cx4] data ROM synthesis VERIFIED bit-exact against games/cx4.rom (1024/1024)\n");

    // A short file in the working folder is reported and the next one tried.
    write_file("cx4.rom", std::vector<uint8_t>(10, 0));
    write_file("cx4.data.rom", table);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cx4_load_firmware(chip.cx4, nullptr), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[cx4] cx4.rom is 10 bytes, expected 3072 — ignoring\n"
              "[cx4] data ROM synthesis VERIFIED bit-exact against cx4.data.rom (1024/1024)\n");

    // The environment's file is tried first, and a mismatching file wins.
    std::vector<uint8_t> changed = table;
    changed[0] = 0x00;
    write_file("env.rom", changed);
    env_set("KESTRUN_CX4_ROM", "env.rom");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cx4_load_firmware(chip.cx4, nullptr), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("SYNTHESIS MISMATCH"), std::string::npos);
    EXPECT_NE(err.find("env.rom"), std::string::npos);
    EXPECT_EQ(cx4_data_rom_entry(chip.cx4, 0), 0xFFFF00u);
    env_set("KESTRUN_CX4_ROM", nullptr);
}

// ---- Interpreter ----------------------------------------------------------------
TEST(Cx4Exec, JumpCostsAndSkipAcrossPageEnd) {
    Chip chip;
    Cx4State* c = chip.cx4;
    c->halt = 0;
    chip.resident(0, 0, {0x0C40, 0x0C40});
    c->z = 1;
    EXPECT_EQ(chip.step(), 3); // JZ taken
    EXPECT_EQ(c->pc, 0x40);
    c->pc = 1;
    c->z = 0;
    EXPECT_EQ(chip.step(), 1); // not taken
    EXPECT_EQ(c->pc, 2);

    // SKIP on C set, at $FE: skips $FF and wraps into page 1 with PB <- P.
    chip.resident(0, 0, {});
    c->cache[0][0xFE] = 0x2501;
    c->p = 2;
    c->page_address[1] = ((2u << 9) + 0x008000) & 0xFFFFFF;
    c->pc = 0xFE;
    c->c = 1;
    EXPECT_EQ(chip.step(), 2);
    EXPECT_EQ(c->pc, 0);
    EXPECT_EQ(c->cache_page, 1);
    EXPECT_EQ(c->pb, 2);
    EXPECT_EQ(c->halt, 0);
    // Off the end of page 1: halt.
    c->pc = 0xFF;
    chip.step();
    EXPECT_EQ(c->halt, 1);
}

TEST(Cx4Exec, AluFlagsShiftsAndRegisters) {
    Chip chip;
    Cx4State* c = chip.cx4;
    struct Case {
        const char* name;
        uint32_t a;
        uint16_t opcode;
        uint32_t result;
        int n, z, carry, v;
    } cases[] = {
        {"ADD $7FFFFF + 1", 0x7FFFFF, 0x8401, 0x800000, 1, 0, 0, 1},
        {"ADD $FFFFFF + 1", 0xFFFFFF, 0x8401, 0x000000, 0, 1, 1, 0},
        {"SUB 0 - 1", 0x000000, 0x9401, 0xFFFFFF, 1, 0, 0, 1},
        {"SUB $800000 - 1", 0x800000, 0x9401, 0x7FFFFF, 0, 0, 1, 0},
        {"SUBR 5 - A", 0x000003, 0x8C05, 0x000002, 0, 0, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c->a = k.a;
        c->n = c->z = c->c = c->v = 9;
        cx4_execute(c, k.opcode);
        EXPECT_EQ(c->a, k.result);
        EXPECT_EQ(c->n, k.n);
        EXPECT_EQ(c->z, k.z);
        EXPECT_EQ(c->c, k.carry);
        EXPECT_EQ(c->v, k.v);
    }
    // hi & 3 = 2: the ALU operand is A << 8.
    c->a = 0x123456;
    cx4_execute(c, 0x8600); // ADD A<<8 + 0
    EXPECT_EQ(c->a, 0x345600u);

    const struct { uint32_t a; uint16_t opcode; uint32_t gpr0; uint32_t result; } shifts[] = {
        {0x123456, 0xC060, 25, 0x123456}, // SHR by R0 = 25: unchanged
        {0x800000, 0xCC18, 0, 0xFFFFFF},  // ASR by 24
        {0x800001, 0xD401, 0, 0xC00000},  // ROR by 1
        {0x400001, 0xDC01, 0, 0x800002},  // SHL by 1
        {0x000080, 0x5900, 0, 0xFFFF80},  // SXB
        {0x008000, 0x5A00, 0, 0xFF8000},  // SXW
    };
    for (const auto& s : shifts) {
        c->a = s.a;
        c->gpr[0] = s.gpr0;
        cx4_execute(c, s.opcode);
        EXPECT_EQ(c->a, s.result) << std::hex << s.opcode;
    }

    // Constants and the multiplier.
    cx4_execute(c, 0x605C);
    EXPECT_EQ(c->a, 0x010000u);
    c->a = 0xFFFFFE; // -2
    c->gpr[1] = 3;
    cx4_execute(c, 0x9861);
    EXPECT_EQ(c->mul, 0xFFFFFFFFFFFAull);
    EXPECT_EQ(cx4_read_register(c, 0x01), 0xFFFFFFu);
    EXPECT_EQ(cx4_read_register(c, 0x02), 0xFFFFFAu);
}

TEST(Cx4Exec, DataRamFoldingRomReadsAndStack) {
    Chip chip;
    Cx4State* c = chip.cx4;
    c->data_ram[0x805] = 0x99;
    c->a = 0xC05;
    cx4_execute(c, 0x6800); // RDRAM byte 0 at A
    EXPECT_EQ(c->ram_reg & 0xFF, 0x99u);
    c->ram_reg = 0x00AB00;
    c->dpr = 0xC00;
    cx4_execute(c, 0xED10); // WRRAM byte 1 at $10 + DPR
    EXPECT_EQ(c->data_ram[0x810], 0xAB);

    // RDROM and its statistics.
    c->a = 0x201;
    cx4_execute(c, 0x7000);
    cx4_execute(c, 0x7403); // RDROM entry o & $3FF = 3
    EXPECT_EQ(c->rom_reg, cx4_data_rom_entry(c, 3));
    EXPECT_EQ(cx4_rdrom_count(c), 2u);
    EXPECT_EQ(cx4_rdrom_distinct(c), 2u);
    EXPECT_EQ(cx4_rdrom_quarter_count(c, 2), 1u);
    uint32_t lo = 9, hi = 9;
    cx4_rdrom_range(c, &lo, &hi);
    EXPECT_EQ(lo, 3u);
    EXPECT_EQ(hi, 0x201u);

    // Nine pushes keep the latest eight; RET on an empty stack goes to 0:0.
    for (int k = 0; k < 9; ++k) {
        c->pc = (uint8_t)(k + 1);
        cx4_execute(c, 0x2800);
    }
    EXPECT_EQ(c->stack[0], 9u);
    EXPECT_EQ(c->stack[7], 2u);
    for (int k = 0; k < 8; ++k) cx4_execute(c, 0x3C00);
    EXPECT_EQ(c->pc, 2);
    c->pb = 5;
    c->pc = 7;
    cx4_execute(c, 0x3C00);
    EXPECT_EQ(c->pb, 0);
    EXPECT_EQ(c->pc, 0);
}

TEST(Cx4Exec, RdromBeforeDataRomWarnsOncePerRecord) {
    std::vector<uint8_t> rom(0x8000, 0);
    Cx4State* c = cx4_create(rom.data(), (uint32_t)rom.size(), nullptr, 0);
    ::testing::internal::CaptureStderr();
    cx4_execute(c, 0x7001);
    cx4_execute(c, 0x7002);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "[cx4] RDROM executed before the HG51B S169 data ROM was initialized —\n"
              "[cx4] every result derived from it will be wrong (reading zeros).\n"
              "[cx4] Call cx4_load_firmware() during cartridge initialization.\n");
    cx4_free(c);
}

TEST(Cx4Exec, BusAccessThroughMarAndWait) {
    Chip chip;
    Cx4State* c = chip.cx4;
    chip.rom[0x0123] = 0x5E;
    c->mar = 0x008123;
    cx4_execute(c, 0x602E); // LD A, bus read register: starts a ROM read
    EXPECT_EQ(cx4_busy(c), 1);
    EXPECT_EQ(c->bus_pending, 4);
    const int64_t before = c->owed;
    cx4_execute(c, 0x1C00); // WAIT
    EXPECT_EQ(before - c->owed, 4);
    EXPECT_EQ(c->mdr, 0x5Eu);
    EXPECT_EQ(cx4_busy(c), 0);
    // A bus write of MDR into cartridge RAM.
    c->mar = 0x700010;
    c->mdr = 0x77;
    cx4_execute(c, 0xE02F);
    cx4_execute(c, 0x1C00);
    EXPECT_EQ(chip.ram[0x10], 0x77);
}
