// A machine booted with the game's hooks table from a small image: a 32 KiB
// LoROM whose code sits at the game's entry addresses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// 32 KiB LoROM image: reset code at $00:8000, NMI code at $00:A968, an
// optional block at another bank-$00 address, vectors pointing at them.
struct CodeBlock {
    uint16_t address;
    std::vector<uint8_t> bytes;
};
std::vector<uint8_t> game_test_image(const std::vector<CodeBlock>& blocks);

struct GameHostTest : ::testing::Test {
    std::vector<uint8_t> image;
    void boot(const std::vector<uint8_t>& rom);
    void SetUp() override;
    void TearDown() override;
};
