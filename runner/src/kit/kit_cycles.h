// Compile-time cycle counts of 65816 instructions for the blocks of translated
// routines: the base count of each opcode (the table the interpreter uses
// too), +1 for the 16-bit form of loads, stores, logical and arithmetic
// operations, compares, BIT and the register pushes and pulls, +2 for the
// 16-bit form of read-modify-write instructions on memory. Indexed stores
// cost no extra cycle in translated code. The conditional cycles (direct page
// with D low byte non-zero, page crossing of an indexed read, taken branch)
// are charged where they occur, not here.
#pragma once

#include "interp/cycles65816.h"

#include <cstdint>
#include <initializer_list>

namespace kit_cycles_detail {

// Width class of an opcode: 1 = M-width data operation, 2 = X-width data
// operation, 3 = read-modify-write on memory (M width), 0 = none.
constexpr int width_class(uint8_t op) {
    switch (op) {
    // read-modify-write on memory
    case 0x06: case 0x0E: case 0x16: case 0x1E: // ASL
    case 0x46: case 0x4E: case 0x56: case 0x5E: // LSR
    case 0x26: case 0x2E: case 0x36: case 0x3E: // ROL
    case 0x66: case 0x6E: case 0x76: case 0x7E: // ROR
    case 0xE6: case 0xEE: case 0xF6: case 0xFE: // INC
    case 0xC6: case 0xCE: case 0xD6: case 0xDE: // DEC
    case 0x04: case 0x0C: case 0x14: case 0x1C: // TSB, TRB
        return 3;
    // index-register loads, stores, compares and pushes/pulls
    case 0xA2: case 0xA6: case 0xAE: case 0xB6: case 0xBE: // LDX
    case 0xA0: case 0xA4: case 0xAC: case 0xB4: case 0xBC: // LDY
    case 0x86: case 0x8E: case 0x96:                       // STX
    case 0x84: case 0x8C: case 0x94:                       // STY
    case 0xE0: case 0xE4: case 0xEC:                       // CPX
    case 0xC0: case 0xC4: case 0xCC:                       // CPY
    case 0xDA: case 0x5A: case 0xFA: case 0x7A:            // PHX PHY PLX PLY
        return 2;
    // BIT, STZ, PHA, PLA
    case 0x24: case 0x2C: case 0x34: case 0x3C: case 0x89:
    case 0x64: case 0x74: case 0x9C: case 0x9E:
    case 0x48: case 0x68:
        return 1;
    default:
        break;
    }
    // ORA AND EOR ADC STA LDA CMP SBC: columns 1, 3, 5, 7, 9, D, F, and the
    // (dp) forms in column 2 of the odd rows.
    uint8_t lo = op & 0x0F, hi = op >> 4;
    if (lo == 0x1 || lo == 0x3 || lo == 0x5 || lo == 0x7 || lo == 0x9 || lo == 0xD || lo == 0xF) return 1;
    if (lo == 0x2 && (hi & 1)) return 1;
    return 0;
}

} // namespace kit_cycles_detail

// Width arguments of kit_cycles.
enum : int { kW16 = 0, kW8 = 1 };

// Cycles of one instruction for the widths (m, x: 1 = 8-bit).
constexpr int kit_op_cycles(int m, int x, uint8_t op) {
    int c = kCycles65816Base[op];
    // RTI pulls the four-byte interrupt frame in every mode, so it takes the
    // native count, as the interpreter charges it.
    if (op == 0x40) return c + 1;
    switch (kit_cycles_detail::width_class(op)) {
    case 1: return c + (m ? 0 : 1);
    case 2: return c + (x ? 0 : 1);
    case 3: return c + (m ? 0 : 2);
    default: return c;
    }
}

// Cycles of a block given as its opcodes, for the widths (m, x: 1 = 8-bit).
consteval int kit_cycles(int m, int x, std::initializer_list<uint8_t> ops) {
    int total = 0;
    for (uint8_t op : ops) total += kit_op_cycles(m, x, op);
    return total;
}
