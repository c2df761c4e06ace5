// The word random step: W1 (DP $36) takes the old W0 (DP $34), and W0
// becomes the word at $35 XOR R, R being W1 rotated left through the carry
// from bit 15 of W0; R is left at DP $4C and the old W0 at DP $4E. Returns
// the new W0 in A.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// precision: instruction
//
//   $BF:FA51  A5 34        LDA $34
//   $BF:FA53  85 4E        STA $4E
//   $BF:FA55  0A           ASL A
//   $BF:FA56  A5 36        LDA $36
//   $BF:FA58  2A           ROL A
//   $BF:FA59  85 4C        STA $4C
//   $BF:FA5B  A5 35        LDA $35
//   $BF:FA5D  45 4C        EOR $4C
//   $BF:FA5F  85 34        STA $34
//   $BF:FA61  A5 4E        LDA $4E
//   $BF:FA63  85 36        STA $36
//   $BF:FA65  A5 34        LDA $34
//   $BF:FA67  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BFFA51_ns {

constexpr uint16_t kW0 = wram::RandomWordState, kW1 = kW0 + 2;
constexpr uint16_t kRotated = 0x4C, kOldW0 = 0x4E; // scratch words

inline uint32_t dp(RecompCpu* cpu, uint16_t off) {
    kit_charge_dp(cpu, 0xBFFA51);
    return kit_dp(cpu, off);
}

} // namespace CODE_BFFA51_ns

int CODE_BFFA51_M0X0(RecompCpu* cpu) {
    using namespace CODE_BFFA51_ns;
    KIT_PROLOGUE("CODE_BFFA51_M0X0", 0xBFFA51);

    KIT_BLOCK(0xBFFA51, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x0A, 0xA5, 0x2A, 0x85, 0xA5, 0x45, 0x85, 0xA5, 0x85,
                                                0xA5, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, dp(cpu, kW0)));          // LDA $34
    kit_wr16(cpu, dp(cpu, kOldW0), cpu->a);               // STA $4E
    kit_asl_a16(cpu);                                     // ASL A
    kit_lda16(cpu, kit_rd16(cpu, dp(cpu, kW1)));          // LDA $36
    kit_rol_a16(cpu);                                     // ROL A
    kit_wr16(cpu, dp(cpu, kRotated), cpu->a);             // STA $4C
    kit_lda16(cpu, kit_rd16(cpu, dp(cpu, kW0 + 1)));      // LDA $35
    kit_eor16(cpu, kit_rd16(cpu, dp(cpu, kRotated)));     // EOR $4C
    kit_wr16(cpu, dp(cpu, kW0), cpu->a);                  // STA $34
    kit_lda16(cpu, kit_rd16(cpu, dp(cpu, kOldW0)));       // LDA $4E
    kit_wr16(cpu, dp(cpu, kW1), cpu->a);                  // STA $36
    kit_lda16(cpu, kit_rd16(cpu, dp(cpu, kW0)));          // LDA $34
    KIT_RTS(0xBFFA67);                                    // RTS
}
