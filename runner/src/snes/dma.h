// DMA unit: channel records (read by the host-side HDMA replay), the register
// ports and the host address utilities. The DMA module implements these.
#pragma once

#include <cstddef>
#include <cstdint>

struct ConsoleState;

struct DmaChannel {
    uint8_t bbus_address;    // $43x1
    uint16_t a1_address;     // $43x2/$43x3
    uint8_t a1_bank;         // $43x4
    uint16_t byte_count;     // $43x5/$43x6, HDMA indirect address
    uint8_t indirect_bank;   // $43x7
    uint16_t table_address;  // $43x8/$43x9
    uint8_t line_counter;    // $43xA
    uint8_t spare;           // $43xB/$43xF
    uint8_t dma_enable;
    uint8_t hdma_enable;     // set from $420C
    uint8_t mode;            // $43x0 bits 0-2
    uint8_t fixed;
    uint8_t decrement;
    uint8_t bit5;
    uint8_t indirect;        // HDMA indirect mode
    uint8_t direction;
    uint8_t hdma_do_transfer;
    uint8_t hdma_terminated;
    uint8_t pattern_index;
};

struct DmaState {
    ConsoleState* console; // not owned
    DmaChannel channels[8];
    uint32_t wait;
    uint8_t pending;
};

// Which DMA a $420B/$420C write starts.
enum : int { kDmaGeneral = 0, kDmaHdma = 1 };

DmaState* dma_create(ConsoleState* console);
void dma_free(DmaState* dma);
void dma_reset(DmaState* dma);
uint8_t dma_read(DmaState* dma, uint16_t addr);
void dma_write(DmaState* dma, uint16_t addr, uint8_t value);
void dma_start(DmaState* dma, uint8_t mask, int which);
bool dma_step_if_pending(DmaState* dma);

// Host memory behind a console address: WRAM for banks $7E/$7F and the low
// 8 KB mirror, the ROM pointer otherwise.
const uint8_t* host_pointer_for_address(uint32_t addr24);
// True when [p, p + length) lies inside WRAM or the cartridge's ROM image.
bool host_range_is_mapped(const uint8_t* p, size_t length);
