// Runs the assembled conformance program (tests/data/interp65816_conformance.s)
// through the interpreter over a flat 16 MB memory and checks the record it
// leaves: every case passed, and the program reached its end.
#include "interp/interp65816.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// user is the memory vector given to interp_create; the mask keeps the index inside its 16 MB.
uint8_t flat_read(void* user, uint32_t address) {
    return (*(std::vector<uint8_t>*)user)[address & 0xFFFFFF];
}

void flat_write(void* user, uint32_t address, uint8_t value) {
    (*(std::vector<uint8_t>*)user)[address & 0xFFFFFF] = value;
}

// Low byte first, with no address wrap, so a + 1 must lie inside the vector.
uint16_t word_at(const std::vector<uint8_t>& m, uint32_t a) {
    return (uint16_t)(m[a] | (m[a + 1] << 8));
}

TEST(Interp65816Conformance, EveryCasePasses) {
    std::FILE* f = std::fopen(QVR1_INTERP_CONFORMANCE_BIN, "rb");
    ASSERT_NE(f, nullptr) << QVR1_INTERP_CONFORMANCE_BIN;
    std::vector<uint8_t> memory(1u << 24, 0);
    // The image fills $4000-$FFFF, which includes the reset vector at $FFFC, so it must be loaded
    // before interp_reset.
    const size_t n = std::fread(&memory[0x4000], 1, 0x10000 - 0x4000, f);
    std::fclose(f);
    ASSERT_EQ(n, 0xC000u);

    Interp65816* cpu = interp_create(&memory, flat_read, flat_write);
    ASSERT_NE(cpu, nullptr);
    interp_reset(cpu);
    uint64_t steps = 0;
    // The step limit turns a program that loops forever into a failed check instead of a hung
    // test.
    while (!cpu->stopped && steps < 2000000) {
        interp_step(cpu);
        ++steps;
    }
    EXPECT_TRUE(cpu->stopped) << "program did not reach its end; pc=" << std::hex
                              << (unsigned)cpu->pb << ":" << cpu->pc;
    interp_free(cpu);

    EXPECT_EQ(word_at(memory, 0x0204), 0xC0DE);
    const unsigned cases = word_at(memory, 0x0200);
    const unsigned fails = word_at(memory, 0x0202);
    RecordProperty("cases", (int)cases);
    EXPECT_GE(cases, 300u);
    std::string failed;
    unsigned recorded_fails = 0;
    for (unsigned i = 0; i < cases; ++i) {
        const uint8_t r = memory[0x2000 + i];
        // Each case has one byte from $2000 on: 1 for passed, 0xFF for failed. Memory starts as
        // zeros, so 0 means the case never wrote its result.
        EXPECT_TRUE(r == 1 || r == 0xFF) << "case " << i << " left no record";
        if (r != 1) {
            ++recorded_fails;
            failed += " " + std::to_string(i);
        }
    }
    // The program's own failure count must match the bytes; a missing record counts as a failure
    // here too.
    EXPECT_EQ(fails, recorded_fails);
    EXPECT_EQ(fails, 0u) << "failed cases:" << failed;
}

} // namespace
