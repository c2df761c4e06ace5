// One step of the byte-wide random generator on RandomByteState (bytes a, b,
// c, d at dp $38-$3B): $38 = b XOR t, $39 = c XOR d, $3A = a, $3B = b, where t
// is c rotated left twice through a carry that starts as bit 7 of b. Returns
// the new $38 in the low byte of A (the high byte is the caller's).
//
//   $80:C219  SEP #$20         E2 20        $80:C22A  STA $3B          85 3B
//   $80:C21B  LDA $39          A5 39        $80:C22C  EOR $3A          45 3A
//   $80:C21D  PHA              48           $80:C22E  PHA              48
//   $80:C21E  ASL A            0A           $80:C22F  LDA $38          A5 38
//   $80:C21F  LDA $3A          A5 3A        $80:C231  STA $3A          85 3A
//   $80:C221  ROL $3A          26 3A        $80:C233  PLA              68
//   $80:C223  ROL $3A          26 3A        $80:C234  STA $38          85 38
//   $80:C225  EOR $3B          45 3B        $80:C236  REP #$20         C2 20
//   $80:C227  STA $39          85 39        $80:C238  RTS              60
//   $80:C229  PLA              68
#include "recomp_labels.h"
#include "wram_names.h"

int CODE_80C219_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C219_M0X0", 0x80C219);
    constexpr uint8_t a = wram::RandomByteState, b = a + 1, c = a + 2, d = a + 3;

    KIT_BLOCK(0x80C219, kit_cycles(kW16, kW16, {0xE2}) +
                            kit_cycles(kW8, kW16, {0xA5, 0x48, 0x0A, 0xA5, 0x26, 0x26, 0x45, 0x85, 0x68, 0x85, 0x45,
                                                   0x48, 0xA5, 0x85, 0x68, 0x85, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                    // SEP #$20
    kit_charge_dp(cpu, 0x80C219);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, b)));           // LDA $39
    kit_pha8(cpu);                                         // PHA
    kit_asl_a8(cpu);                                       // ASL A
    kit_charge_dp(cpu, 0x80C219);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, c)));           // LDA $3A
    kit_charge_dp(cpu, 0x80C219);
    kit_rol8(cpu, kit_dp(cpu, c));                         // ROL $3A
    kit_charge_dp(cpu, 0x80C219);
    kit_rol8(cpu, kit_dp(cpu, c));                         // ROL $3A
    kit_charge_dp(cpu, 0x80C219);
    kit_eor8(cpu, kit_rd8(cpu, kit_dp(cpu, d)));           // EOR $3B
    kit_charge_dp(cpu, 0x80C219);
    kit_wr8(cpu, kit_dp(cpu, b), cpu->a);                  // STA $39
    kit_pla8(cpu);                                         // PLA
    kit_charge_dp(cpu, 0x80C219);
    kit_wr8(cpu, kit_dp(cpu, d), cpu->a);                  // STA $3B
    kit_charge_dp(cpu, 0x80C219);
    kit_eor8(cpu, kit_rd8(cpu, kit_dp(cpu, c)));           // EOR $3A
    kit_pha8(cpu);                                         // PHA
    kit_charge_dp(cpu, 0x80C219);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, a)));           // LDA $38
    kit_charge_dp(cpu, 0x80C219);
    kit_wr8(cpu, kit_dp(cpu, c), cpu->a);                  // STA $3A
    kit_pla8(cpu);                                         // PLA
    kit_charge_dp(cpu, 0x80C219);
    kit_wr8(cpu, kit_dp(cpu, a), cpu->a);                  // STA $38
    kit_rep(cpu, 0x20);                                    // REP #$20
    KIT_RTS(0x80C238);                                     // RTS
}
