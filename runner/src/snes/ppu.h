// Picture processor: the register ports the I/O routing and the HDMA replay
// call. The PPU module implements these.
#pragma once

#include <cstdint>

struct PpuState;

PpuState* ppu_create();
void ppu_free(PpuState* ppu);
void ppu_reset(PpuState* ppu);
// Register = low byte of $21xx; registers $34 and above are ignored.
void ppu_write(PpuState* ppu, uint8_t reg, uint8_t value);
// Registers $34-$3F; others read 0.
uint8_t ppu_read(PpuState* ppu, uint8_t reg);
// One VRAM word at VMADD, then VMADD advances by the VMAIN increment once.
void ppu_vram_write_word(PpuState* ppu, uint16_t word);
