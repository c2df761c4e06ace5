// Timed frame command with the mount's frame (6 bytes: the command byte,
// duration byte, frame word, mount frame word): a shown frame also sets the
// mount's display frame and its animation rate to 0. The body is
// timed_frame::timed_frame (n = 6).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry and holds the yield barrier while it runs. The bytes
// below are reconstructed from the steps; with the skip path placed last
// they fill exactly the space up to the next label ($BE:821E).
//
// precision: effect
//
//   $BE:81E2  A6 82        LDX $82
//   $BE:81E4  B9 00 00     LDA $0000,Y
//   $BE:81E7  29 00 FF     AND #$FF00
//   $BE:81EA  18           CLC
//   $BE:81EB  7D 05 11     ADC $1105,X
//   $BE:81EE  9D 05 11     STA $1105,X
//   $BE:81F1  30 22        BMI $8215
//   $BE:81F3  B9 02 00     LDA $0002,Y
//   $BE:81F6  9D 11 0D     STA $0D11,X
//   $BE:81F9  A6 84        LDX $84
//   $BE:81FB  BD 12 05     LDA $0512,X
//   $BE:81FE  AA           TAX
//   $BE:81FF  B9 04 00     LDA $0004,Y
//   $BE:8202  9D 11 0D     STA $0D11,X
//   $BE:8205  9E 39 11     STZ $1139,X
//   $BE:8208  A6 82        LDX $82
//   $BE:820A  98           TYA
//   $BE:820B  18           CLC
//   $BE:820C  69 06 00     ADC #$0006
//   $BE:820F  9D 6D 11     STA $116D,X
//   $BE:8212  4C 2E 81     JMP $812E
//   $BE:8215  98           TYA
//   $BE:8216  18           CLC
//   $BE:8217  69 06 00     ADC #$0006
//   $BE:821A  A8           TAY
//   $BE:821B  4C F6 80     JMP $80F6
#include "recomp_labels.h"
#include "be/timed_frame_steps.h"

int CODE_BE81E2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE81E2_M0X0", 0xBE81E2,
                          timed_frame::timed_frame<6, timed_frame::MountWrites::kFrame>);
}
