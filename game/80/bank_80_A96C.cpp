// First block of the NMI routine: saves A, X and Y as 16-bit words,
// acknowledges the NMI (RDNMI read), forces blank (INIDISP = $8F) and hands
// the rest of the routine, from $80:A97D, to the interpreter on behalf of
// this frame. An interrupt can arrive with any widths, so all four variants
// exist; they are identical, since the first instruction sets both widths.
// The bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $80:A96C  C2 30        REP #$30
//   $80:A96E  48           PHA
//   $80:A96F  DA           PHX
//   $80:A970  5A           PHY
//   $80:A971  E2 20        SEP #$20
//   $80:A973  AD 10 42     LDA $4210
//   $80:A976  A9 8F        LDA #$8F
//   $80:A978  8D 00 21     STA $2100
//   $80:A97B  C2 20        REP #$20
#include "recomp_labels.h"

namespace bank_80_A96C_ns {

inline int nmi_body(RecompCpu* cpu, const char* name) {
    KIT_PROLOGUE(name, 0x80A96C);

    KIT_BLOCK(0x80A96C, kit_cycles(kW16, kW16, {0xC2, 0x48, 0xDA, 0x5A, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D}) + kit_cycles(kW16, kW16, {0xC2}));
    kit_rep(cpu, 0x30);                                // REP #$30
    kit_pha16(cpu);                                    // PHA
    kit_phx16(cpu);                                    // PHX
    kit_phy16(cpu);                                    // PHY
    kit_sep(cpu, 0x20);                                // SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210))); // LDA $4210: acknowledges the NMI
    kit_lda8(cpu, 0x8F);                               // LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);        // STA $2100
    kit_rep(cpu, 0x20);                                // REP #$20
    // The rest of the NMI routine has no translated body: the interpreter
    // runs it from $80:A97D with this frame's entry S and kind, and its
    // result is this routine's.
    KIT_JMP_OTHER(0x80A97D, 0x80A97D);
}

} // namespace bank_80_A96C_ns

int bank_80_A96C_M0X0(RecompCpu* cpu) { return bank_80_A96C_ns::nmi_body(cpu, "bank_80_A96C_M0X0"); }
int bank_80_A96C_M0X1(RecompCpu* cpu) { return bank_80_A96C_ns::nmi_body(cpu, "bank_80_A96C_M0X1"); }
int bank_80_A96C_M1X0(RecompCpu* cpu) { return bank_80_A96C_ns::nmi_body(cpu, "bank_80_A96C_M1X0"); }
int bank_80_A96C_M1X1(RecompCpu* cpu) { return bank_80_A96C_ns::nmi_body(cpu, "bank_80_A96C_M1X1"); }
