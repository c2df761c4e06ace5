// The one 65816 opcode table of the tools: mnemonic and addressing mode of
// every opcode, and the byte counts each mode allows. The listing check, the
// disassembly of the listing notation and the routine generator all read it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace op65816 {

// Maps an opcode byte straight to a mnemonic and an addressing mode, then derives instruction
// sizes from the mode alone. The table is positional: entry N describes opcode N, eight entries to
// a source line, so inserting or swapping an entry shifts the meaning of others. length_fits
// judges a byte count when the register widths are unknown, while op_length gives the one count
// that holds for known widths. Both switch over the same modes, so a new mode needs a case in
// each, and the two must agree.
enum Mode : uint8_t {
    // IMM_M follows the accumulator width and IMM_X the index width; IMM8 keeps a one-byte operand
    // at either width, as in REP and SEP, which themselves change the widths.
    IMP, ACC, IMM_M, IMM_X, IMM8,
    DP, DPX, DPY, DPI, DPIX, DPIY, DPIL, DPILY, SR, SRIY,
    ABS, ABSX, ABSY, ABSI, ABSIX, ABSIL, LONG, LONGX,
    // REL8 and REL16 differ in operand size: BRA (0x80) takes one displacement byte, BRL (0x82)
    // two. BLK holds the two bank bytes of MVN and MVP.
    REL8, REL16, BLK,
};

struct Op {
    // Not unique to an opcode: 0x4C, 0x6C and 0x7C are all JMP, so the mode is needed to tell them
    // apart.
    const char* mn;
    // Chosen for operand shape, so PEA stands under ABS and PEI under DPI although neither reads
    // like a load in that mode.
    Mode mode;
};

// clang-format off
inline constexpr Op kOps[256] = {
    {"BRK",IMM8},{"ORA",DPIX},{"COP",IMM8},{"ORA",SR},{"TSB",DP},{"ORA",DP},{"ASL",DP},{"ORA",DPIL},
    {"PHP",IMP},{"ORA",IMM_M},{"ASL",ACC},{"PHD",IMP},{"TSB",ABS},{"ORA",ABS},{"ASL",ABS},{"ORA",LONG},
    {"BPL",REL8},{"ORA",DPIY},{"ORA",DPI},{"ORA",SRIY},{"TRB",DP},{"ORA",DPX},{"ASL",DPX},{"ORA",DPILY},
    {"CLC",IMP},{"ORA",ABSY},{"INC",ACC},{"TCS",IMP},{"TRB",ABS},{"ORA",ABSX},{"ASL",ABSX},{"ORA",LONGX},
    {"JSR",ABS},{"AND",DPIX},{"JSL",LONG},{"AND",SR},{"BIT",DP},{"AND",DP},{"ROL",DP},{"AND",DPIL},
    {"PLP",IMP},{"AND",IMM_M},{"ROL",ACC},{"PLD",IMP},{"BIT",ABS},{"AND",ABS},{"ROL",ABS},{"AND",LONG},
    {"BMI",REL8},{"AND",DPIY},{"AND",DPI},{"AND",SRIY},{"BIT",DPX},{"AND",DPX},{"ROL",DPX},{"AND",DPILY},
    {"SEC",IMP},{"AND",ABSY},{"DEC",ACC},{"TSC",IMP},{"BIT",ABSX},{"AND",ABSX},{"ROL",ABSX},{"AND",LONGX},
    {"RTI",IMP},{"EOR",DPIX},{"WDM",IMM8},{"EOR",SR},{"MVP",BLK},{"EOR",DP},{"LSR",DP},{"EOR",DPIL},
    {"PHA",IMP},{"EOR",IMM_M},{"LSR",ACC},{"PHK",IMP},{"JMP",ABS},{"EOR",ABS},{"LSR",ABS},{"EOR",LONG},
    {"BVC",REL8},{"EOR",DPIY},{"EOR",DPI},{"EOR",SRIY},{"MVN",BLK},{"EOR",DPX},{"LSR",DPX},{"EOR",DPILY},
    {"CLI",IMP},{"EOR",ABSY},{"PHY",IMP},{"TCD",IMP},{"JML",LONG},{"EOR",ABSX},{"LSR",ABSX},{"EOR",LONGX},
    {"RTS",IMP},{"ADC",DPIX},{"PER",REL16},{"ADC",SR},{"STZ",DP},{"ADC",DP},{"ROR",DP},{"ADC",DPIL},
    {"PLA",IMP},{"ADC",IMM_M},{"ROR",ACC},{"RTL",IMP},{"JMP",ABSI},{"ADC",ABS},{"ROR",ABS},{"ADC",LONG},
    {"BVS",REL8},{"ADC",DPIY},{"ADC",DPI},{"ADC",SRIY},{"STZ",DPX},{"ADC",DPX},{"ROR",DPX},{"ADC",DPILY},
    {"SEI",IMP},{"ADC",ABSY},{"PLY",IMP},{"TDC",IMP},{"JMP",ABSIX},{"ADC",ABSX},{"ROR",ABSX},{"ADC",LONGX},
    {"BRA",REL8},{"STA",DPIX},{"BRL",REL16},{"STA",SR},{"STY",DP},{"STA",DP},{"STX",DP},{"STA",DPIL},
    {"DEY",IMP},{"BIT",IMM_M},{"TXA",IMP},{"PHB",IMP},{"STY",ABS},{"STA",ABS},{"STX",ABS},{"STA",LONG},
    {"BCC",REL8},{"STA",DPIY},{"STA",DPI},{"STA",SRIY},{"STY",DPX},{"STA",DPX},{"STX",DPY},{"STA",DPILY},
    {"TYA",IMP},{"STA",ABSY},{"TXS",IMP},{"TXY",IMP},{"STZ",ABS},{"STA",ABSX},{"STZ",ABSX},{"STA",LONGX},
    {"LDY",IMM_X},{"LDA",DPIX},{"LDX",IMM_X},{"LDA",SR},{"LDY",DP},{"LDA",DP},{"LDX",DP},{"LDA",DPIL},
    {"TAY",IMP},{"LDA",IMM_M},{"TAX",IMP},{"PLB",IMP},{"LDY",ABS},{"LDA",ABS},{"LDX",ABS},{"LDA",LONG},
    {"BCS",REL8},{"LDA",DPIY},{"LDA",DPI},{"LDA",SRIY},{"LDY",DPX},{"LDA",DPX},{"LDX",DPY},{"LDA",DPILY},
    {"CLV",IMP},{"LDA",ABSY},{"TSX",IMP},{"TYX",IMP},{"LDY",ABSX},{"LDA",ABSX},{"LDX",ABSY},{"LDA",LONGX},
    {"CPY",IMM_X},{"CMP",DPIX},{"REP",IMM8},{"CMP",SR},{"CPY",DP},{"CMP",DP},{"DEC",DP},{"CMP",DPIL},
    {"INY",IMP},{"CMP",IMM_M},{"DEX",IMP},{"WAI",IMP},{"CPY",ABS},{"CMP",ABS},{"DEC",ABS},{"CMP",LONG},
    {"BNE",REL8},{"CMP",DPIY},{"CMP",DPI},{"CMP",SRIY},{"PEI",DPI},{"CMP",DPX},{"DEC",DPX},{"CMP",DPILY},
    {"CLD",IMP},{"CMP",ABSY},{"PHX",IMP},{"STP",IMP},{"JML",ABSIL},{"CMP",ABSX},{"DEC",ABSX},{"CMP",LONGX},
    {"CPX",IMM_X},{"SBC",DPIX},{"SEP",IMM8},{"SBC",SR},{"CPX",DP},{"SBC",DP},{"INC",DP},{"SBC",DPIL},
    {"INX",IMP},{"SBC",IMM_M},{"NOP",IMP},{"XBA",IMP},{"CPX",ABS},{"SBC",ABS},{"INC",ABS},{"SBC",LONG},
    {"BEQ",REL8},{"SBC",DPIY},{"SBC",DPI},{"SBC",SRIY},{"PEA",ABS},{"SBC",DPX},{"INC",DPX},{"SBC",DPILY},
    {"SED",IMP},{"SBC",ABSY},{"PLX",IMP},{"XCE",IMP},{"JSR",ABSIX},{"SBC",ABSX},{"INC",ABSX},{"SBC",LONGX},
};
// clang-format on

// Whether n bytes fit the opcode.
inline bool length_fits(uint8_t op, size_t n) {
    // An 8-bit op cannot index past the 256 entries. Counts here include the opcode byte itself.
    switch (kOps[op].mode) {
    case IMP: case ACC: return n == 1;
    // Both lengths pass because the bytes alone do not tell the width: for 0xA9 (LDA #), 2 and 3
    // fit, 1 and 4 do not.
    case IMM_M: case IMM_X: return n == 2 || n == 3;
    case IMM8: case DP: case DPX: case DPY: case DPI: case DPIX: case DPIY: case DPIL: case DPILY:
    case SR: case SRIY: case REL8: return n == 2;
    case ABS: case ABSX: case ABSY: case ABSI: case ABSIX: case ABSIL: case REL16: case BLK: return n == 3;
    case LONG: case LONGX: return n == 4;
    }
    // A mode without a case above is rejected at every length.
    return false;
}

// The byte count of the opcode's instruction with the given widths (an
// immediate of the accumulator or an index takes one byte more at 16 bits).
inline size_t op_length(uint8_t op, bool m8, bool x8) {
    switch (kOps[op].mode) {
    case IMP: case ACC: return 1;
    // m8 true means an 8-bit accumulator: 0xA9 is 2 bytes then, 3 otherwise. A wrong width here
    // misplaces the start of the next instruction.
    case IMM_M: return m8 ? 2 : 3;
    // Depends on x8 only, so LDY # (0xA0) stays 2 bytes with 8-bit indexes even when the
    // accumulator is 16 bits wide.
    case IMM_X: return x8 ? 2 : 3;
    case IMM8: case DP: case DPX: case DPY: case DPI: case DPIX: case DPIY: case DPIL: case DPILY:
    case SR: case SRIY: case REL8: return 2;
    case ABS: case ABSX: case ABSY: case ABSI: case ABSIX: case ABSIL: case REL16: case BLK: return 3;
    case LONG: case LONGX: return 4;
    }
    // A mode without a case counts as one byte, never zero, so stepping by the result still
    // advances.
    return 1;
}

} // namespace op65816
