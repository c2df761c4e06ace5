// The power-on sequence: clears WRAM bank $7F and the game's low RAM, resets
// the PPU and DMA registers, clears VRAM, sends the sound data and starts the
// sound CPU, prepares the first screen (BG mode 3 with a Mode 7 picture),
// uploads its graphics, builds three HDMA tables, switches FastROM on and
// starts the screen with the frame routine $BC7B. One block per step, 31
// steps from $80:BA2C to the jump at $80:BC78; it never returns by RTS.
#include "start_up_steps.h"

int CODE_80BA2C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80BA2C_M0X0", 0x80BA2C);
    int r = start_up::power_on<0x80>(cpu);
    if (r != kStartUpContinue) return r;
    KIT_JMP(lbl::CODE_80C1C9, 0x80BC78); // JMP $C1C9
}
