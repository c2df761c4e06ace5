// Bytes for the stretch of the placement approach state CODE_BF8BFD that its
// listing leaves to the cartridge ($BF:8C06-$8C4F): steps 2 to 9 in their
// plain forms (49 bytes) and the 25 bytes no step names as NOPs, up to the
// listed RTL at $BF:8C50, so that the fixture's interpreter runs the
// described work.
#pragma once

#include <cstdint>
#include <vector>

namespace placement_approach_gap {

inline constexpr uint32_t kAt = 0xBF8C06;

inline std::vector<uint8_t> bytes() {
    std::vector<uint8_t> b = {
        0x20, 0x38, 0xAF,             // JSR $AF38: gravity
        0x20, 0x67, 0x8C,             // JSR $8C67: the approach
        0xA5, 0x4E, 0x4A, 0x4A, 0x4A, // LDA $4E; LSR A x3
        0xD0, 0x03,                   // BNE over the facing test
        0x20, 0x8E, 0x8C,             // JSR $8C8E
        0x20, 0xB0, 0x8C,             // JSR $8CB0: the turn step
        0x20, 0x7F, 0xFB,             // JSR $FB7F: terrain collision B
        0x22, 0xE1, 0x80, 0xBE,       // JSL $BE:80E1: the animation tick
        0xA6, 0x82,                   // LDX $82
        0xAD, 0x27, 0x19,             // LDA $1927
        0xCD, 0x13, 0x18,             // CMP $1813
        0xD0, 0x03,                   // BNE over the hold jump
        0x4C, 0xA8, 0x8A,             // JMP $8AA8
        0xA9, 0x06, 0x00,             // LDA #$0006
        0x9D, 0x29, 0x10,             // STA $1029,X
        0x22, 0x2A, 0xB8, 0xBC,       // JSL $BC:B82A
    };
    b.resize(0x8C50 - 0x8C06, 0xEA); // NOPs up to the listed RTL
    return b;
}

} // namespace placement_approach_gap
