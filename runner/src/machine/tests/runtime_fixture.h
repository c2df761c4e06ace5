// A machine booted from a small synthetic LoROM image with the generic hooks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "generic_hooks.h"
#include "runtime.h"

// A 32 KiB LoROM image: code at $8000, vectors pointing at it, a valid
// header (SRAM of sram_kb KiB when non-zero).
// Points the tier-two manifest written at exit into the build tree.
void runtime_test_tier2_dir();

std::vector<uint8_t> runtime_test_image(const std::vector<uint8_t>& code, uint32_t sram_kb = 0,
                                        uint16_t nmi = 0, uint16_t irq = 0);

struct RuntimeTest : ::testing::Test {
    std::vector<uint8_t> image;
    void boot(const std::vector<uint8_t>& code, uint32_t sram_kb = 0, uint16_t nmi = 0, uint16_t irq = 0);
    void SetUp() override;
    void TearDown() override;
};
