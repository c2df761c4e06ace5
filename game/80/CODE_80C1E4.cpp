// 2 KB VRAM clear by DMA (the steps are in CODE_80C1E4.h).
#include "CODE_80C1E4.h"

int CODE_80C1E4_M0X0(RecompCpu* cpu) { return vram_block_clear_body<0x80>(cpu, "CODE_80C1E4_M0X0"); }
