// The SA-1 record and the helpers its three source files share: the record,
// memory maps, run loop and interrupts (sa1.cpp), the register file, timer,
// arithmetic unit and bit reader (sa1_regs.cpp), and the DMA and character
// conversion (sa1_dma.cpp).
#pragma once

#include <cstdint>

#include "interp/interp65816.h"
#include "sa1.h"

constexpr uint32_t kSa1IramSize = 2048;
constexpr uint32_t kSa1RegBlockBytes = 128;
constexpr uint32_t kSa1StateBytes = 2238;

// The register block; pack/unpack give its 128-byte snapshot layout.
struct Sa1Regs {
    uint8_t irq_to_sa1, sa1_wait, sa1_reset, nmi_to_sa1, msg_to_sa1;
    uint8_t scpu_irq_enable, char_irq_enable;
    uint16_t sa1_reset_vector, sa1_nmi_vector, sa1_irq_vector;
    uint8_t irq_to_scpu, scpu_irq_vector_select, scpu_nmi_vector_select, msg_to_scpu;
    uint8_t sa1_irq_enable, timer_irq_enable, dma_irq_enable, sa1_nmi_enable;
    uint16_t scpu_nmi_vector, scpu_irq_vector;
    uint8_t timer_linear, v_timer_enable, h_timer_enable;
    uint16_t h_target, v_target;
    uint8_t rom_map_enable[4], rom_bank[4];
    uint8_t scpu_bwram_bank, bitmap_window, sa1_bwram_bank;
    uint8_t scpu_bwram_we, sa1_bwram_we, protect_size;
    uint8_t scpu_iram_mask, sa1_iram_mask;
    uint8_t dma_enable, dma_priority, char_mode, char_type1, dma_dest_bwram, dma_source_dev;
    uint8_t conv_end, vram_width, color_depth;
    uint32_t dma_source, dma_dest;
    uint16_t dma_count;
    uint8_t bitmap_2bpp;
    uint8_t bitmap_regs[16];
    uint8_t cumsum_mode, divide_mode;
    int16_t math_a;
    uint16_t math_b;
    uint64_t math_result; // 40 bits
    uint8_t math_overflow;
    uint8_t vl_auto, vl_bits, vl_pos;
    uint32_t vl_addr;
    uint8_t scpu_irq_pending, char_irq_pending, sa1_irq_pending, timer_irq_pending, dma_irq_pending,
        sa1_nmi_pending;
    uint16_t latched_h, latched_v;
};

struct Sa1State {
    const uint8_t* rom;
    uint32_t rom_size;
    uint8_t* bwram;
    uint32_t bwram_size;
    uint8_t iram[kSa1IramSize];
    Interp65816* cpu;
    Sa1Regs regs;
    uint64_t clock;
    uint64_t steps;
    uint32_t timer_h;
    uint16_t timer_v;
    uint8_t char_row;
    uint8_t char1_active;
    uint8_t open_bus;
    uint8_t vector_mode; // 0 none, 1 NMI, 2 IRQ
    uint32_t wait_count;
    uint32_t scpu_bus_address;
    // The NMI condition at the previous service (edge detection; not saved).
    uint8_t nmi_condition_prev;
};

uint32_t sa1_wrap_offset(uint32_t offset, uint32_t size);
bool sa1_bwram_writable(const Sa1State* sa1, uint32_t offset);
// ROM byte for a bank and offset (with the vector override when asked), or
// null when the address is no ROM or there is no ROM.
const uint8_t* sa1_rom_lookup(const Sa1State* sa1, uint8_t bank, uint16_t addr, bool vector_override,
                              uint8_t* override_value, bool* overridden);
uint8_t sa1_rom_read(Sa1State* sa1, uint8_t bank, uint16_t addr);
uint8_t sa1_bwram_byte(const Sa1State* sa1, uint32_t offset);
void sa1_bitmap_write(Sa1State* sa1, uint32_t pixel, uint8_t value);
uint8_t sa1_bitmap_read(Sa1State* sa1, uint32_t pixel);
uint8_t sa1_cpu_read(void* user, uint32_t addr24);
void sa1_cpu_write(void* user, uint32_t addr24, uint8_t value);
void sa1_restart_cpu(Sa1State* sa1);

// Registers, timer, arithmetic, bit reader.
void sa1_scpu_register_write(Sa1State* sa1, uint16_t addr, uint8_t value);
uint8_t sa1_scpu_register_read(Sa1State* sa1, uint16_t addr, uint8_t open_bus);
void sa1_register_write(Sa1State* sa1, uint16_t addr, uint8_t value);
uint8_t sa1_register_read(Sa1State* sa1, uint16_t addr);
void sa1_timer_advance(Sa1State* sa1, uint32_t master_clocks);
void sa1_math_execute(Sa1State* sa1);
uint8_t sa1_varlen_read(Sa1State* sa1, uint16_t which);
uint8_t sa1_peek(const Sa1State* sa1, uint32_t addr24);
int32_t sa1_mod_positive(int32_t dividend, uint32_t divisor);

// DMA and character conversion.
void sa1_dma_register_write(Sa1State* sa1, uint16_t addr, uint8_t value);
void sa1_dma_run(Sa1State* sa1);
uint8_t sa1_dma_read_source(Sa1State* sa1, uint32_t addr24);
void sa1_char1_begin(Sa1State* sa1);
uint8_t sa1_char1_read(Sa1State* sa1, uint32_t offset);
void sa1_char2_row(Sa1State* sa1);
