// Bytes for the stretch of the speed split CODE_B6ABB1 that its listing
// leaves to the cartridge ($B6:ABBE-$ABF7): its steps in a plain form
// (byte stores to the multiplier and the divider, the major distance
// halved below $0100 with Y counting down) and NOPs up to the listed
// quotient read at $B6:ABF8, so that the fixture's interpreter runs the
// described work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace speed_split_gap {

inline constexpr uint32_t kAt = 0xB6ABBE;

inline const std::vector<uint8_t> kBytes = {
    0xE2, 0x20, 0x8D, 0x02, 0x42, 0xC2, 0x20, // SEP #$20; STA $4202; REP #$20
    0xBD, 0xE9, 0x13, 0x29, 0xFF, 0x7F,       // LDA $13E9,X; AND #$7FFF
    0x4A, 0x4A, 0x4A, 0x4A,                   // LSR A x4
    0xE2, 0x20, 0x8D, 0x03, 0x42, 0xC2, 0x20, // SEP #$20; STA $4203; REP #$20
    0xEA, 0xEA, 0xEA, 0xEA,                   // the multiplier's time
    0xAD, 0x16, 0x42, 0x8D, 0x04, 0x42,       // LDA $4216; STA $4204
    0x68, 0xD0, 0x01, 0x60,                   // PLA; BNE +1; RTS (M = 0: 0 undivided)
    0xC9, 0x00, 0x01, 0x90, 0x04,             // $ABE4: CMP #$0100; BCC $ABED
    0x4A, 0x88, 0x80, 0xF7,                   // LSR A; DEY; BRA $ABE4
    0xE2, 0x20, 0x8D, 0x06, 0x42, 0xC2, 0x20, // $ABED: SEP #$20; STA $4206; REP #$20
    0xEA, 0xEA, 0xEA, 0xEA,                   // the divider's time, up to $ABF8
};

// Places the bytes through a sweep's fixed fields (anything with fix_rom_byte).
template <class Sweep>
void place(Sweep& t) {
    for (size_t i = 0; i < kBytes.size(); ++i) t.fix_rom_byte(kAt + static_cast<uint32_t>(i), kBytes[i]);
}

} // namespace speed_split_gap
