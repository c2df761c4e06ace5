// Mode 7 map writer: a rectangle of bytes into the low bytes of VRAM words,
// rows 128 words apart (the steps are in CODE_80C0B4.h).
#include "CODE_80C0B4.h"

int CODE_80C0B4_M0X0(RecompCpu* cpu) { return mode7_map_writer_body<0x80>(cpu, "CODE_80C0B4_M0X0"); }
