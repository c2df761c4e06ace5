// Differential test of the instruction helpers: small routines written with
// the kit and the same code as 65816 bytes at the same addresses, run by the
// interpreter over a flat test bus, must leave the same registers, flags,
// WRAM (stack included) and I/O writes.
#include "core_fixture.h"

#include "interp/interp65816.h"
#include "kit_runtime.h"

#include <cstring>
#include <string>
#include <iterator>
#include <utility>

namespace {

// ---------------------------------------------------------------------------
// The routines, each as kit code and as bytes. Entered by a JSR at $80:8000
// with 16-bit registers and DB = $80.

// 8- and 16-bit ADC/SBC, binary and decimal, and a compare.
const uint8_t kArithBytes[] = {
    0xC2, 0x30,       // 9000 REP #$30
    0x18,             // 9002 CLC
    0xA5, 0x10,       // 9003 LDA $10
    0x69, 0x34, 0x12, // 9005 ADC #$1234
    0x8D, 0x00, 0x02, // 9008 STA $0200
    0xF8,             // 900B SED
    0xA5, 0x14,       // 900C LDA $14
    0x65, 0x16,       // 900E ADC $16
    0x8D, 0x02, 0x02, // 9010 STA $0202
    0xE5, 0x12,       // 9013 SBC $12
    0x8D, 0x04, 0x02, // 9015 STA $0204
    0xE2, 0x20,       // 9018 SEP #$20
    0xA5, 0x18,       // 901A LDA $18
    0x65, 0x19,       // 901C ADC $19
    0x8D, 0x06, 0x02, // 901E STA $0206
    0xE5, 0x1A,       // 9021 SBC $1A
    0x8D, 0x07, 0x02, // 9023 STA $0207
    0xD8,             // 9026 CLD
    0x65, 0x1B,       // 9027 ADC $1B
    0x8D, 0x08, 0x02, // 9029 STA $0208
    0xE5, 0x1C,       // 902C SBC $1C
    0x8D, 0x09, 0x02, // 902E STA $0209
    0xC2, 0x20,       // 9031 REP #$20
    0xE5, 0x1D,       // 9033 SBC $1D
    0x8D, 0x0A, 0x02, // 9035 STA $020A
    0xC5, 0x10,       // 9038 CMP $10
    0x60,             // 903A RTS
};

int Arith_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Arith_M0X0", 0x809000);
    KIT_BLOCK(0x809000, kit_cycles(kW16, kW16, {0xC2, 0x18, 0xA5, 0x69, 0x8D, 0xF8, 0xA5, 0x65, 0x8D, 0xE5, 0x8D})
                            + kit_cycles(kW8, kW16, {0xE2, 0xA5, 0x65, 0x8D, 0xE5, 0x8D, 0xD8, 0x65, 0x8D, 0xE5, 0x8D})
                            + kit_cycles(kW16, kW16, {0xC2, 0xE5, 0x8D, 0xC5, 0x60}));
    kit_rep(cpu, 0x30);
    kit_clc(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x10)));
    kit_adc16(cpu, 0x1234);
    kit_wr16(cpu, kit_abs(cpu, 0x0200), cpu->a);
    kit_sed(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x14)));
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x16)));
    kit_wr16(cpu, kit_abs(cpu, 0x0202), cpu->a);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x12)));
    kit_wr16(cpu, kit_abs(cpu, 0x0204), cpu->a);
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, 0x18)));
    kit_adc8(cpu, kit_rd8(cpu, kit_dp(cpu, 0x19)));
    kit_wr8(cpu, kit_abs(cpu, 0x0206), cpu->a);
    kit_sbc8(cpu, kit_rd8(cpu, kit_dp(cpu, 0x1A)));
    kit_wr8(cpu, kit_abs(cpu, 0x0207), cpu->a);
    kit_cld(cpu);
    kit_adc8(cpu, kit_rd8(cpu, kit_dp(cpu, 0x1B)));
    kit_wr8(cpu, kit_abs(cpu, 0x0208), cpu->a);
    kit_sbc8(cpu, kit_rd8(cpu, kit_dp(cpu, 0x1C)));
    kit_wr8(cpu, kit_abs(cpu, 0x0209), cpu->a);
    kit_rep(cpu, 0x20);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x1D)));
    kit_wr16(cpu, kit_abs(cpu, 0x020A), cpu->a);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x10)));
    KIT_RTS(0x80903A);
}

// A counted loop (taken branch back), read-modify-write on memory and A,
// TSB, TRB and BIT in both widths.
const uint8_t kLoopBytes[] = {
    0xC2, 0x30,       // 9100 REP #$30
    0xA2, 0x00, 0x00, // 9102 LDX #$0000
    0xBD, 0x00, 0x03, // 9105 LDA $0300,X
    0x0A,             // 9108 ASL A
    0x9D, 0x00, 0x04, // 9109 STA $0400,X
    0xEE, 0x00, 0x05, // 910C INC $0500
    0xE8,             // 910F INX
    0xE8,             // 9110 INX
    0xE0, 0x10, 0x00, // 9111 CPX #$0010
    0xD0, 0xEF,       // 9114 BNE $9105
    0xE2, 0x20,       // 9116 SEP #$20
    0x4E, 0x02, 0x05, // 9118 LSR $0502
    0x6E, 0x03, 0x05, // 911B ROR $0503
    0xA9, 0x0F,       // 911E LDA #$0F
    0x0C, 0x04, 0x05, // 9120 TSB $0504
    0x1C, 0x05, 0x05, // 9123 TRB $0505
    0x2C, 0x06, 0x05, // 9126 BIT $0506
    0xC2, 0x20,       // 9129 REP #$20
    0x3E, 0x08, 0x05, // 912B ROL $0508,X
    0xCE, 0x0A, 0x05, // 912E DEC $050A
    0x6A,             // 9131 ROR A
    0x60,             // 9132 RTS
};

int Loop_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Loop_M0X0", 0x809100);
    KIT_BLOCK(0x809100, kit_cycles(kW16, kW16, {0xC2, 0xA2}));
block_9105:
    KIT_BLOCK(0x809105, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x9D, 0xEE, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_charge_page_cross(cpu, 0x809105, 0x0300, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0300)));
    kit_asl_a16(cpu);
    kit_wr16(cpu, kit_abs_x(cpu, 0x0400), cpu->a);
    kit_inc16(cpu, kit_abs(cpu, 0x0500));
    kit_inx16(cpu);
    kit_inx16(cpu);
    kit_cpx16(cpu, 0x0010);
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, 0x809105);
        goto block_9105;
    }
    KIT_BLOCK(0x809116, kit_cycles(kW8, kW16, {0xE2, 0x4E, 0x6E, 0xA9, 0x0C, 0x1C, 0x2C})
                            + kit_cycles(kW16, kW16, {0xC2, 0x3E, 0xCE, 0x6A, 0x60}));
    kit_sep(cpu, 0x20);
    kit_lsr8(cpu, kit_abs(cpu, 0x0502));
    kit_ror8(cpu, kit_abs(cpu, 0x0503));
    kit_lda8(cpu, 0x0F);
    kit_tsb8(cpu, kit_abs(cpu, 0x0504));
    kit_trb8(cpu, kit_abs(cpu, 0x0505));
    kit_bit8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0506)));
    kit_rep(cpu, 0x20);
    kit_rol16(cpu, kit_abs_x(cpu, 0x0508));
    kit_dec16(cpu, kit_abs(cpu, 0x050A));
    kit_ror_a16(cpu);
    KIT_RTS(0x809132);
}

// Width switches and the transfers, an excursion into emulation mode.
const uint8_t kWidthBytes[] = {
    0xC2, 0x30,       // 9200 REP #$30
    0xA9, 0x34, 0x12, // 9202 LDA #$1234
    0xA2, 0xCD, 0xAB, // 9205 LDX #$ABCD
    0xA0, 0x78, 0x56, // 9208 LDY #$5678
    0xE2, 0x10,       // 920B SEP #$10
    0xAA,             // 920D TAX
    0xC2, 0x10,       // 920E REP #$10
    0x9B,             // 9210 TXY
    0xE2, 0x20,       // 9211 SEP #$20
    0xA9, 0x80,       // 9213 LDA #$80
    0xEB,             // 9215 XBA
    0xA8,             // 9216 TAY
    0x8A,             // 9217 TXA
    0xC2, 0x20,       // 9218 REP #$20
    0x5B,             // 921A TCD
    0x7B,             // 921B TDC
    0x3B,             // 921C TSC
    0x18,             // 921D CLC
    0x69, 0x00, 0x01, // 921E ADC #$0100
    0x1B,             // 9221 TCS
    0xBA,             // 9222 TSX
    0x38,             // 9223 SEC
    0xE9, 0x00, 0x01, // 9224 SBC #$0100
    0x1B,             // 9227 TCS
    0xA9, 0x00, 0x00, // 9228 LDA #$0000
    0x5B,             // 922B TCD
    0x98,             // 922C TYA
    0x38,             // 922D SEC
    0xFB,             // 922E XCE
    0xBB,             // 922F TYX
    0x18,             // 9230 CLC
    0xFB,             // 9231 XCE
    0xC2, 0x30,       // 9232 REP #$30
    0x60,             // 9234 RTS
};

int Width_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Width_M0X0", 0x809200);
    KIT_BLOCK(0x809200, 60);
    kit_rep(cpu, 0x30);
    kit_lda16(cpu, 0x1234);
    kit_ldx16(cpu, 0xABCD);
    kit_ldy16(cpu, 0x5678);
    kit_sep(cpu, 0x10);
    kit_tax8(cpu);
    kit_rep(cpu, 0x10);
    kit_txy16(cpu);
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x80);
    kit_xba(cpu);
    kit_tay16(cpu);
    kit_txa8(cpu);
    kit_rep(cpu, 0x20);
    kit_tcd(cpu);
    kit_tdc(cpu);
    kit_tsc(cpu);
    kit_clc(cpu);
    kit_adc16(cpu, 0x0100);
    kit_tcs(cpu);
    kit_tsx16(cpu);
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0100);
    kit_tcs(cpu);
    kit_lda16(cpu, 0x0000);
    kit_tcd(cpu);
    kit_tya16(cpu);
    kit_sec(cpu);
    kit_xce(cpu);
    kit_tyx8(cpu);
    kit_clc(cpu);
    kit_xce(cpu);
    kit_rep(cpu, 0x30);
    KIT_RTS(0x809234);
}

// Every push and pull, in both widths, pulled into other registers than
// pushed and ending balanced with PLP.
const uint8_t kStackBytes[] = {
    0xC2, 0x30,       // 9300 REP #$30
    0x08,             // 9302 PHP
    0x48,             // 9303 PHA
    0xDA,             // 9304 PHX
    0x5A,             // 9305 PHY
    0x8B,             // 9306 PHB
    0x0B,             // 9307 PHD
    0xF4, 0xCD, 0xAB, // 9308 PEA $ABCD
    0xD4, 0x10,       // 930B PEI ($10)
    0x4B,             // 930D PHK
    0xE2, 0x30,       // 930E SEP #$30
    0x48,             // 9310 PHA
    0xDA,             // 9311 PHX
    0xA9, 0x7E,       // 9312 LDA #$7E
    0x48,             // 9314 PHA
    0xAB,             // 9315 PLB
    0x68,             // 9316 PLA
    0x7A,             // 9317 PLY
    0xC2, 0x30,       // 9318 REP #$30
    0x68,             // 931A PLA
    0xFA,             // 931B PLX
    0x7A,             // 931C PLY
    0x2B,             // 931D PLD
    0xAB,             // 931E PLB
    0x68,             // 931F PLA
    0xFA,             // 9320 PLX
    0xE2, 0x20,       // 9321 SEP #$20
    0x68,             // 9323 PLA
    0x28,             // 9324 PLP
    0x60,             // 9325 RTS
};

int Stack_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Stack_M0X0", 0x809300);
    KIT_BLOCK(0x809300, 90);
    kit_rep(cpu, 0x30);
    kit_php(cpu);
    kit_pha16(cpu);
    kit_phx16(cpu);
    kit_phy16(cpu);
    kit_phb(cpu);
    kit_phd(cpu);
    kit_pea(cpu, 0xABCD);
    kit_pei(cpu, 0x10);
    kit_phk(cpu);
    kit_sep(cpu, 0x30);
    kit_pha8(cpu);
    kit_phx8(cpu);
    kit_lda8(cpu, 0x7E);
    kit_pha8(cpu);
    kit_plb(cpu);
    kit_pla8(cpu);
    kit_ply8(cpu);
    kit_rep(cpu, 0x30);
    kit_pla16(cpu);
    kit_plx16(cpu);
    kit_ply16(cpu);
    kit_pld(cpu);
    kit_plb(cpu);
    kit_pla16(cpu);
    kit_plx16(cpu);
    kit_sep(cpu, 0x20);
    kit_pla8(cpu);
    kit_plp(cpu);
    KIT_RTS(0x809325);
}

// MVN forward, then an overlapping MVP.
const uint8_t kMoveBytes[] = {
    0xC2, 0x30,       // 9400 REP #$30
    0xA9, 0x0F, 0x00, // 9402 LDA #$000F
    0xA2, 0x00, 0x06, // 9405 LDX #$0600
    0xA0, 0x00, 0x07, // 9408 LDY #$0700
    0x8B,             // 940B PHB
    0x54, 0x7E, 0x7E, // 940C MVN $7E,$7E
    0xA9, 0x07, 0x00, // 940F LDA #$0007
    0xA2, 0x07, 0x07, // 9412 LDX #$0707
    0xA0, 0x0B, 0x07, // 9415 LDY #$070B
    0x44, 0x7F, 0x7E, // 9418 MVP $7F,$7E
    0xAB,             // 941B PLB
    0x60,             // 941C RTS
};

int Move_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Move_M0X0", 0x809400);
    KIT_BLOCK(0x809400, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0xA2, 0xA0, 0x8B, 0x54, 0xA9, 0xA2, 0xA0, 0x44, 0xAB, 0x60}));
    kit_rep(cpu, 0x30);
    kit_lda16(cpu, 0x000F);
    kit_ldx16(cpu, 0x0600);
    kit_ldy16(cpu, 0x0700);
    kit_phb(cpu);
    kit_mvn(cpu, 0x809400, 0x7E, 0x7E);
    kit_lda16(cpu, 0x0007);
    kit_ldx16(cpu, 0x0707);
    kit_ldy16(cpu, 0x070B);
    kit_mvp(cpu, 0x809400, 0x7F, 0x7E);
    kit_plb(cpu);
    KIT_RTS(0x80941C);
}

// I/O writes in both widths, direct page with D not 0, long and indirect
// operands.
const uint8_t kIoBytes[] = {
    0xC2, 0x30,             // 9500 REP #$30
    0xA9, 0x00, 0x01,       // 9502 LDA #$0100
    0x5B,                   // 9505 TCD
    0xE2, 0x20,             // 9506 SEP #$20
    0xA9, 0x8F,             // 9508 LDA #$8F
    0x8D, 0x00, 0x21,       // 950A STA $2100
    0x9C, 0x00, 0x42,       // 950D STZ $4200
    0xC2, 0x20,             // 9510 REP #$20
    0xA9, 0x34, 0x12,       // 9512 LDA #$1234
    0x8D, 0x16, 0x21,       // 9515 STA $2116
    0xA5, 0x20,             // 9518 LDA $20
    0x8F, 0x00, 0x08, 0x7E, // 951A STA $7E0800
    0xB2, 0x22,             // 951E LDA ($22)
    0x97, 0x24,             // 9520 STA [$24],Y
    0xB1, 0x22,             // 9522 LDA ($22),Y
    0x9F, 0x00, 0x08, 0x7E, // 9524 STA $7E0800,X
    0xA9, 0x00, 0x00,       // 9528 LDA #$0000
    0x5B,                   // 952B TCD
    0x60,                   // 952C RTS
};

int Io_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Io_M0X0", 0x809500);
    KIT_BLOCK(0x809500, 70);
    kit_rep(cpu, 0x30);
    kit_lda16(cpu, 0x0100);
    kit_tcd(cpu);
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x8F);
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);
    kit_wr8(cpu, kit_abs(cpu, 0x4200), 0);
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, 0x1234);
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);
    kit_charge_dp(cpu, 0x809500);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x20)));
    kit_wr16(cpu, 0x7E0800, cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind(cpu, 0x22)));
    kit_wr16(cpu, kit_dp_ind_long_y(cpu, 0x24), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y(cpu, 0x22)));
    kit_wr16(cpu, kit_long_x(cpu, 0x7E0800), cpu->a);
    kit_lda16(cpu, 0x0000);
    kit_tcd(cpu);
    KIT_RTS(0x80952C);
}

// The worked example of the kit's how-to, with its callee and jump target.
const uint8_t kExampleBytes[] = {
    0xA5, 0x10,       // A100 LDA $10
    0x8D, 0x23, 0x1B, // A102 STA $1B23
    0x20, 0x20, 0x80, // A105 JSR $8020
    0xC9, 0x00, 0x00, // A108 CMP #$0000
    0xD0, 0x03,       // A10B BNE $A110
    0x4C, 0x30, 0xA1, // A10D JMP $A130
    0x60,             // A110 RTS
};
const uint8_t kExampleLeafBytes[] = {0xAD, 0x00, 0x03, 0x60};  // 8020 LDA $0300; RTS
const uint8_t kExampleTailBytes[] = {0xEE, 0x02, 0x03, 0x60};  // A130 INC $0302; RTS

int ExampleLeaf_M0X0(RecompCpu* cpu);
int ExampleTail_M0X0(RecompCpu* cpu);
KIT_LABEL(ExampleLeaf, 0x808020, ExampleLeaf_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(ExampleTail, 0x80A130, ExampleTail_M0X0, nullptr, nullptr, nullptr);

int ExampleLeaf_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("ExampleLeaf_M0X0", 0x808020);
    KIT_BLOCK(0x808020, kit_cycles(kW16, kW16, {0xAD, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0300)));
    KIT_RTS(0x808023);
}

int ExampleTail_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("ExampleTail_M0X0", 0x80A130);
    KIT_BLOCK(0x80A130, kit_cycles(kW16, kW16, {0xEE, 0x60}));
    kit_inc16(cpu, kit_abs(cpu, 0x0302));
    KIT_RTS(0x80A133);
}

int Example_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Example_M0X0", 0x80A100);

    KIT_BLOCK(0x80A100, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0x20}));
    kit_charge_dp(cpu, 0x80A100);                              // LDA $10
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x10)));
    kit_wr16(cpu, kit_abs(cpu, 0x1B23), cpu->a);               // STA $1B23
    KIT_JSR(ExampleLeaf, 0x80A105);                            // JSR $8020

    KIT_BLOCK(0x80A108, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0000);                                    // CMP #$0000
    if (!cpu->flag_z) {                                        // BNE $A110
        kit_charge_branch(cpu, 0x80A108);
        goto block_A110;
    }

    KIT_BLOCK(0x80A10D, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(ExampleTail, 0x80A10D);                            // JMP $A130

block_A110:
    KIT_BLOCK(0x80A110, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A110);                                         // RTS
}

// ---------------------------------------------------------------------------
// The interpreter's side: a flat test bus with WRAM at the console's places
// and a log of the writes to $2000-$5FFF of the system banks.

struct FlatBus {
    std::vector<uint8_t> mem = std::vector<uint8_t>(0x1000000, 0);
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    std::vector<std::pair<uint16_t, uint8_t>> io_writes;
};

uint8_t* flat_byte(FlatBus* bus, uint32_t a) {
    int32_t off = wram_offset(static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a));
    return off >= 0 ? &bus->wram[off] : &bus->mem[a & 0xFFFFFF];
}
bool flat_io(uint32_t a) {
    uint16_t lo = static_cast<uint16_t>(a);
    return !((a >> 16) & 0x40) && lo >= 0x2000 && lo < 0x6000;
}
uint8_t flat_read(void* user, uint32_t a) { return *flat_byte(static_cast<FlatBus*>(user), a); }
void flat_write(void* user, uint32_t a, uint8_t v) {
    FlatBus* bus = static_cast<FlatBus*>(user);
    if (flat_io(a))
        bus->io_writes.emplace_back(static_cast<uint16_t>(a), v);
    else
        *flat_byte(bus, a) = v;
}

struct DiffCase {
    const char* name;
    RecompVariant variant;
    uint32_t addr;
    const uint8_t* code;
    size_t code_len;
    uint16_t a, x, y, d;
    uint8_t p; // M and X clear
    std::vector<std::pair<uint16_t, uint16_t>> wram_words; // bank $7E word seeds
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> more_code = {}; // callees' bytes
};

class KitDiffTest : public CoreTest {};

TEST_F(KitDiffTest, KitRoutinesMatchTheInterpreter) {
    const DiffCase cases[] = {
        // Binary carries and overflow, decimal digits with carries, borrows.
        {"arith-1", Arith_M0X0, 0x809000, kArithBytes, sizeof kArithBytes, 0, 0, 0, 0, 0x00,
         {{0x10, 0x7000}, {0x12, 0x0199}, {0x14, 0x0958}, {0x16, 0x0042}, {0x18, 0x4599}, {0x1A, 0x7F01},
          {0x1C, 0x0180}, {0x1E, 0x0000}}},
        {"arith-2", Arith_M0X0, 0x809000, kArithBytes, sizeof kArithBytes, 0, 0, 0, 0, 0xC3,
         {{0x10, 0xEDCC}, {0x12, 0x9999}, {0x14, 0x9999}, {0x16, 0x0001}, {0x18, 0x0199}, {0x1A, 0x8001},
          {0x1C, 0x7F80}, {0x1E, 0x8000}}},
        {"arith-3", Arith_M0X0, 0x809000, kArithBytes, sizeof kArithBytes, 0, 0, 0, 0x0040, 0x01,
         {{0x50, 0x1234}, {0x52, 0x5000}, {0x54, 0x0001}, {0x56, 0x0999}, {0x58, 0x5050}, {0x5A, 0x0AFF},
          {0x5C, 0xFF7F}, {0x5E, 0x7FFF}}},
        {"loop", Loop_M0X0, 0x809100, kLoopBytes, sizeof kLoopBytes, 0, 0, 0, 0, 0x01,
         {{0x0300, 0x8001}, {0x0302, 0x4000}, {0x030E, 0xFFFF}, {0x0500, 0xFFFE}, {0x0502, 0x0181},
          {0x0504, 0xF0A5}, {0x0506, 0x00C0}, {0x0518, 0x8000}, {0x050A, 0x0000}}},
        {"widths", Width_M0X0, 0x809200, kWidthBytes, sizeof kWidthBytes, 0x1111, 0x2222, 0x3333, 0x0000, 0x00, {}},
        {"stack", Stack_M0X0, 0x809300, kStackBytes, sizeof kStackBytes, 0xA1A2, 0xB1B2, 0xC1C2, 0x0010, 0x8B,
         {{0x0020, 0x5A5B}}},
        {"move", Move_M0X0, 0x809400, kMoveBytes, sizeof kMoveBytes, 0, 0, 0, 0, 0x00,
         {{0x0600, 0x0201}, {0x0602, 0x0403}, {0x0604, 0x0605}, {0x0606, 0x0807}, {0x0608, 0x0A09},
          {0x060A, 0x0C0B}, {0x060C, 0x0E0D}, {0x060E, 0x100F}}},
        {"example-returns", Example_M0X0, 0x80A100, kExampleBytes, sizeof kExampleBytes, 0, 0, 0, 0, 0x00,
         {{0x0010, 0x1234}, {0x0300, 0x0001}},
         {{0x808020, {std::begin(kExampleLeafBytes), std::end(kExampleLeafBytes)}},
          {0x80A130, {std::begin(kExampleTailBytes), std::end(kExampleTailBytes)}}}},
        {"example-jumps", Example_M0X0, 0x80A100, kExampleBytes, sizeof kExampleBytes, 0, 0, 0, 0x0001, 0x00,
         {{0x0011, 0x1234}, {0x0300, 0x0000}, {0x0302, 0x7FFF}},
         {{0x808020, {std::begin(kExampleLeafBytes), std::end(kExampleLeafBytes)}},
          {0x80A130, {std::begin(kExampleTailBytes), std::end(kExampleTailBytes)}}}},
        {"io", Io_M0X0, 0x809500, kIoBytes, sizeof kIoBytes, 0, 0x0004, 0x0002, 0, 0x00,
         {{0x0120, 0xBEEF}, {0x0122, 0x0300}, {0x0124, 0x0900}, {0x0126, 0x007E}, {0x0300, 0xCAFE},
          {0x0302, 0xF00D}}},
    };
    ConsoleState* con = doubles_make_console(wram.data(), nullptr);
    doubles_bus_configure(con, nullptr);
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Common start: the JSR at $80:8000 pushed $8002 below S = $01F0.
        std::fill(wram.begin(), wram.end(), 0);
        for (auto [addr, w] : c.wram_words) {
            wram[addr] = static_cast<uint8_t>(w);
            wram[addr + 1] = static_cast<uint8_t>(w >> 8);
        }
        wram[0x01EF] = 0x02;
        wram[0x01F0] = 0x80;

        FlatBus bus;
        bus.wram = wram;
        std::memcpy(&bus.mem[c.addr], c.code, c.code_len);
        for (const auto& [addr, bytes] : c.more_code) std::memcpy(&bus.mem[addr], bytes.data(), bytes.size());
        Interp65816* in = interp_create(&bus, flat_read, flat_write);
        ASSERT_NE(in, nullptr);
        in->a = c.a;
        in->x = c.x;
        in->y = c.y;
        in->d = c.d;
        in->s = 0x01EE;
        in->db = 0x80;
        in->pb = 0x80;
        in->pc = static_cast<uint16_t>(c.addr);
        in->flag_e = 0;
        interp_set_p(in, c.p);
        int steps = 0;
        while (!(in->pb == 0x80 && in->pc == 0x8003) && steps < 10000) {
            interp_step(in);
            ++steps;
        }
        ASSERT_LT(steps, 10000);

        g_doubles.log.clear();
        recomp_stack_reset();
        kit_reset();
        RecompCpu* k = cpu();
        k->a = c.a;
        k->x = c.x;
        k->y = c.y;
        k->d = c.d;
        k->s = 0x01EE;
        k->db = 0x80;
        k->pb = 0x80;
        k->flag_e = 0;
        k->p = c.p;
        tu_unpack_p(k);
        k->entry_kind = kKindJsr;
        EXPECT_EQ(c.variant(k), 0);
        EXPECT_EQ(recomp_stack_depth(), 0);

        EXPECT_EQ(k->a, in->a);
        EXPECT_EQ(k->x, in->x);
        EXPECT_EQ(k->y, in->y);
        EXPECT_EQ(k->s, in->s);
        EXPECT_EQ(k->d, in->d);
        EXPECT_EQ(k->db, in->db);
        EXPECT_EQ(k->pb, in->pb);
        EXPECT_EQ(k->flag_e, in->flag_e);
        EXPECT_EQ(k->p, interp_get_p(in));
        uint8_t p = k->p;
        tu_pack_p(k);
        EXPECT_EQ(k->p, p) << "flag bytes out of step with p";
        EXPECT_TRUE(wram == bus.wram);
        for (size_t i = 0; i < wram.size(); ++i)
            if (wram[i] != bus.wram[i]) {
                ADD_FAILURE() << "first WRAM difference at $" << std::hex << i;
                break;
            }
        std::vector<std::pair<uint16_t, uint8_t>> kit_io;
        // The PPU's and the CPU's registers.
        for (const DoubleEvent& e : g_doubles.log) {
            const bool ppu = e.a >= 0x2100 && e.a <= 0x213F, cpu_io = e.a >= 0x4200 && e.a <= 0x421F;
            if (e.what == "io_write" && (ppu || cpu_io)) kit_io.emplace_back(static_cast<uint16_t>(e.a), e.b);
        }
        EXPECT_EQ(kit_io, bus.io_writes);
        interp_free(in);
    }
}

} // namespace

namespace {

class KitOpsTest : public CoreTest {};

// The wrap rules that the routines above do not reach.
TEST_F(KitOpsTest, WordsIndexesAndStackWrapByTheirBanks) {
    RecompCpu* c = cpu();
    // An absolute word at $7E:FFFF takes its high byte from $7F:0000; an
    // index carries into the next bank.
    c->db = 0x7E;
    kit_wr16(c, kit_abs(c, 0xFFFF), 0xBEEF);
    EXPECT_EQ(wram[0xFFFF], 0xEF);
    EXPECT_EQ(wram[0x10000], 0xBE);
    EXPECT_EQ(kit_rd16(c, 0x7EFFFF), 0xBEEF);
    c->x = 0x0010;
    EXPECT_EQ(kit_abs_x(c, 0xFFF8), 0x7F0008u);
    // Direct page and stack words wrap within bank $00.
    c->d = 0xFFF0;
    EXPECT_EQ(kit_dp(c, 0x20), kKitBank00Wrap | 0x0010u);
    wram[0x0000] = 0x12;
    wram[0x0001] = 0x34; // bank $00 $FFFF is not WRAM: the low byte there is ROM
    EXPECT_EQ(kit_rd16(c, 0x00FFFF) >> 8, 0x12);
    // A read-modify-write word outside WRAM writes its high byte first.
    doubles_reset();
    ConsoleState* con = doubles_make_console(wram.data(), nullptr);
    doubles_bus_configure(con, nullptr);
    c->db = 0x00;
    kit_inc16(c, kit_abs(c, 0x2116));
    ASSERT_EQ(doubles_count("io_write"), 2);
    EXPECT_EQ(g_doubles.log[doubles_find("io_write")].a, 0x2117u);
    // SEP #$10 clears the high bytes of X and Y, as the console CPU does;
    // REP #$10 brings none back.
    c->x = 0x1234;
    c->y = 0x5678;
    kit_sep(c, 0x10);
    EXPECT_EQ(c->x, 0x34);
    EXPECT_EQ(c->y, 0x78);
    EXPECT_EQ(c->p & kFlagX, kFlagX);
    kit_rep(c, 0x10);
    EXPECT_EQ(c->x, 0x34);
    EXPECT_EQ(c->flag_x, 0);
    // In emulation mode pushes and pulls keep S in page $01.
    c->flag_e = 1;
    c->s = 0x0100;
    kit_push16(c, 0xA1B2);
    EXPECT_EQ(c->s, 0x01FE);
    EXPECT_EQ(wram[0x0100], 0xA1);
    EXPECT_EQ(wram[0x01FF], 0xB2);
    EXPECT_EQ(kit_pull16(c), 0xA1B2);
    EXPECT_EQ(c->s, 0x0100);
    // PLP in emulation mode keeps M and X set; with X set the index high bytes go.
    c->x = 0x1234;
    kit_push8(c, 0x00);
    kit_plp(c);
    EXPECT_EQ(c->flag_m, 1);
    EXPECT_EQ(c->flag_x, 1);
    EXPECT_EQ(c->p, kFlagM | kFlagX);
    EXPECT_EQ(c->x, 0x34);
}

} // namespace

namespace {

// A helper given a flag mask (the dead-flag pass's form) computes the result
// and the kept flags as the full helper does, in the flag bytes and in P, and
// leaves every other flag as it was; decimal ADC keeps its arithmetic.
TEST_F(KitOpsTest, AFlagMaskComputesOnlyTheKeptFlags) {
    struct Case {
        const char* name;
        void (*full)(RecompCpu*);
        void (*masked)(RecompCpu*);
        uint8_t kept;
    };
    const Case cases[] = {
        {"LDA, none", [](RecompCpu* c) { kit_lda16(c, 0x8000); },
         [](RecompCpu* c) { kit_lda16<kNoFlags>(c, 0x8000); }, 0},
        {"CMP, C", [](RecompCpu* c) { kit_cmp8(c, 0x7F); }, [](RecompCpu* c) { kit_cmp8<kFlagC>(c, 0x7F); }, kFlagC},
        {"ADC decimal, V and C", [](RecompCpu* c) { kit_adc16(c, 0x9999); },
         [](RecompCpu* c) { kit_adc16<kFlagV | kFlagC>(c, 0x9999); }, kFlagV | kFlagC},
        {"ROL memory, N", [](RecompCpu* c) { kit_rol16(c, 0x7E0010); },
         [](RecompCpu* c) { kit_rol16<kFlagN>(c, 0x7E0010); }, kFlagN},
        {"BIT, Z", [](RecompCpu* c) { kit_bit16(c, 0xC000); }, [](RecompCpu* c) { kit_bit16<kFlagZ>(c, 0xC000); },
         kFlagZ},
        {"TSB, none", [](RecompCpu* c) { kit_tsb8(c, 0x7E0012); },
         [](RecompCpu* c) { kit_tsb8<kNoFlags>(c, 0x7E0012); }, 0},
        {"DEX, Z", [](RecompCpu* c) { kit_dex16(c); }, [](RecompCpu* c) { kit_dex16<kFlagZ>(c); }, kFlagZ},
    };
    for (const Case& k : cases) {
        for (uint8_t p0 : {uint8_t{0x00}, uint8_t{0xCB}}) {
            SCOPED_TRACE(std::string(k.name) + (p0 ? ", flags set" : ", flags clear"));
            RecompCpu* c = cpu();
            RecompCpu before{};
            uint8_t wram_full[2][4];
            RecompCpu after[2];
            for (int m = 0; m < 2; ++m) {
                c->a = 0x1234;
                c->x = 0x0001;
                c->p = p0;
                tu_unpack_p(c);
                c->flag_m = c->flag_x = 0;
                wram[0x10] = 0x81;
                wram[0x11] = 0x40;
                wram[0x12] = 0x0F;
                before = *c;
                (m ? k.masked : k.full)(c);
                after[m] = *c;
                std::memcpy(wram_full[m], &wram[0x10], 4);
            }
            EXPECT_EQ(after[1].a, after[0].a);
            EXPECT_EQ(after[1].x, after[0].x);
            EXPECT_EQ(0, std::memcmp(wram_full[0], wram_full[1], 4));
            const std::pair<uint8_t, uint8_t RecompCpu::*> flags[] = {{kFlagN, &RecompCpu::flag_n},
                                                                      {kFlagV, &RecompCpu::flag_v},
                                                                      {kFlagZ, &RecompCpu::flag_z},
                                                                      {kFlagC, &RecompCpu::flag_c}};
            for (auto [bit, byte] : flags) {
                const RecompCpu& want = (k.kept & bit) ? after[0] : before;
                EXPECT_EQ(after[1].*byte, want.*byte) << "flag " << int(bit);
                EXPECT_EQ(after[1].p & bit, want.p & bit) << "P bit " << int(bit);
            }
        }
    }
}

} // namespace
