// Bytes for the three stretches of the shared screen initialiser CODE_80C9B4
// that its listing leaves to the cartridge: NOPs after the first call
// ($80:C9B7-$C9B9), a jump over $80:CA39-$CA4A, and at $80:CA8A a jump to the
// stores of steps 12 to 14 assembled at $80:F000 (the fade word, the nine
// prepared sprite slots, the channel-2 band table and the register set-up),
// which jump on to the listed call at $80:CC86. A fixture that places them
// lets the interpreter run the described work.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace screen_initialiser_gaps {

// The nine prepared sprite slots: array base and the word of each slot
// (offsets 0, 2 ... 16); -1: not written.
struct Column {
    uint16_t base;
    int32_t word[9];
};
inline constexpr Column kSlots[] = {
    {0x0D45, {0x0004, 0x0004, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000}},
    {0x1105, {0x0000, 0x0004, 0x0006, 0x000E, 0x0014, 0x000A, 0x000A, 0x000C, 0x0030}},
    {0x0B19, {0x5C7A, 0x5CA0, 0x5CA0, 0x5C68, 0x5CA0, 0x5CA0, 0x5CA0, 0x5CA0, 0x5CD8}},
    {0x0BC1, {0x0060, 0x0060, 0x0130, 0x00B0, 0x0068, 0x0060, 0x0060, 0x0060, 0xFFE0}},
    {0x0B8D, {0x0100, 0x00FF, 0x0100, 0x00FF, 0x0101, 0x0101, 0x0101, 0x0101, 0x0101}},
    {0x0C69, {0x3400, 0x3620, 0x3840, 0x3A80, 0x3CA0, 0x36C0, 0x36C0, 0x34E0, 0x3F00}},
    {0x0E89, {-1, 0x0E00, -1, -1, -1, 0xF200, 0x0200, 0xF600, 0xF800}},
    {0x0EF1, {-1, 0x1800, -1, -1, -1, 0x1000, 0x1E00, 0x1800, 0x1C00}},
    {0x0F8D, {0x00E0, 0x00E0, 0x00C0, -1, -1, 0x00E0, 0x00E0, 0x00E0, 0x00A0}},
    {0x0D11, {-1, -1, -1, -1, -1, -1, -1, -1, 0x1C70}},
};

inline void put_word_store(std::vector<uint8_t>& b, uint16_t addr, uint16_t v) {
    b.insert(b.end(), {0xA9, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), 0x8D,
                       static_cast<uint8_t>(addr), static_cast<uint8_t>(addr >> 8)});
}

// The chunks to place: (console address, bytes).
inline std::vector<std::pair<uint32_t, std::vector<uint8_t>>> chunks() {
    std::vector<uint8_t> b;
    for (int slot = 0; slot < 9; ++slot)
        for (const Column& c : kSlots)
            if (c.word[slot] >= 0)
                put_word_store(b, static_cast<uint16_t>(c.base + 2 * slot), static_cast<uint16_t>(c.word[slot]));
    put_word_store(b, 0x0687, 0x0050);
    put_word_store(b, 0x0688, 0x0000);
    put_word_store(b, 0x068A, 0x0001);
    put_word_store(b, 0x068B, 0x0000);
    put_word_store(b, 0x068D, 0x0000);
    b.insert(b.end(), {0xE2, 0x20,                         // SEP #$20
                       0xA2, 0x00, 0x2D, 0x8E, 0x30, 0x43, // LDX #$2D00; STX $4330
                       0xA2, 0xB1, 0xCC, 0x8E, 0x32, 0x43, // LDX #$CCB1; STX $4332
                       0x9C, 0x34, 0x43, 0x9C, 0x37, 0x43, // STZ $4334; STZ $4337
                       0xA2, 0x02, 0x0F, 0x8E, 0x20, 0x43, // LDX #$0F02; STX $4320
                       0xA2, 0x87, 0x06, 0x8E, 0x22, 0x43, // LDX #$0687; STX $4322
                       0x9C, 0x24, 0x43, 0x9C, 0x27, 0x43, // STZ $4324; STZ $4327
                       0xAD, 0x11, 0x42,                   // LDA $4211
                       0xA9, 0x80, 0x8D, 0x03, 0x21,       // LDA #$80; STA $2103
                       0xA9, 0x01, 0x8D, 0x0D, 0x42,       // LDA #$01; STA $420D
                       0xC2, 0x20,                         // REP #$20
                       0xEE, 0xFD, 0x1D,                   // INC $1DFD
                       0xA9, 0xFF, 0x7F, 0x8D, 0x7B, 0x0A, // LDA #$7FFF; STA $0A7B
                       0x4C, 0x86, 0xCC});                 // JMP $CC86
    return {
        {0x80C9B7, {0xEA, 0xEA, 0xEA}},
        {0x80CA39, {0x4C, 0x4B, 0xCA}},                                     // JMP $CA4B
        {0x80CA8A, {0xA9, 0x00, 0x03, 0x8D, 0x1A, 0x05, 0x4C, 0x00, 0xF0}}, // LDA #$0300; STA $051A; JMP $F000
        {0x80F000, b},
    };
}

} // namespace screen_initialiser_gaps
