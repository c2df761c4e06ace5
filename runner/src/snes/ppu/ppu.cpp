// PPU record, register ports, snapshot sections and host controls.
#include "ppu.h"

#include <cstdlib>
#include <cstring>

#include "util/env.h"
#include "util/state_stream.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

namespace {

// State shared by every PpuState in the process. The two flags record that an environment variable
// has been looked up, so each is read at most once until ppu_globals_reset clears them.
struct PpuGlobals {
    uint8_t layer_mask;
    bool layer_mask_seeded;
    PpuBeamFn beam_fn;
    void* beam_user;
    bool extra_width_read;
    // -1 stands for no width given; ppu_ws_extra_width keeps other values within 0 to 96.
    int extra_width;  // KESTRUN_WS_EXTRA
};
PpuGlobals g_ppu = {255, false, nullptr, nullptr, false, -1};

// Indexed by the low two bits of VMAIN; selectors 2 and 3 both step by 128 words.
constexpr uint8_t kVmainIncrements[4] = {1, 32, 128, 128};

// Steps the plain address, not the remapped one, and wraps at 16 bits. Bit 15 is kept here but
// masked off when VRAM is indexed, so $8000 reaches the same word as $0000.
void vram_advance(PpuState* ppu) { ppu->vram_addr = (uint16_t)(ppu->vram_addr + ppu->vram_inc); }

// Loads the word at the current remapped address without moving the address. The read ports hand
// out this buffer, not VRAM itself.
void vram_prefetch(PpuState* ppu) { ppu->vram_read_buffer = ppu->mem.vram[ppu_vram_remap(ppu) & 0x7FFF]; }

// Replaces one half of the addressed word and keeps the other. The address is remapped before the
// step, so the byte lands where VMADD pointed when the write began.
void vram_write_byte(PpuState* ppu, uint8_t value, bool high) {
    uint32_t addr = ppu_vram_remap(ppu) & 0x7FFFu;
    uint16_t& w = ppu->mem.vram[addr];
    w = high ? (uint16_t)((w & 0x00FF) | (value << 8)) : (uint16_t)((w & 0xFF00) | value);
    // The layer cache is told the masked word index and the whole new word after each byte, so a
    // change to VRAM that bypasses this function would go unnoticed by it.
    ws_cache_note_vram_write(addr, w);
    // One of the two data ports moves the address: $19 when vram_inc_high is set, $18 when it is
    // clear.
    if ((ppu->vram_inc_high != 0) == high) vram_advance(ppu);
}

// Two write paths share oam_second, which flips on every byte. The main table collects a low byte
// and stores a whole word on the second write; the high table stores each byte at once. Sprite
// notices go out just for bits that really differ, so rewriting the same values costs no cache
// work.
void oam_write(PpuState* ppu, uint8_t value) {
    if (ppu->oam_high_flag) {
        // The high table has 32 bytes, so four address bits and the byte toggle select one.
        // Address $12 with oam_second 0 gives (2 << 1) | 0 = 4, which covers sprites 16 to 19.
        int index = ((ppu->oam_addr & 15) << 1) | ppu->oam_second;
        uint8_t& high = ppu->mem.oam_high[index];
        // Bits 2k and 2k + 1: X bit 8 and the size of sprite 4 x index + k. A
        // new size also moves the sprite in the line table.
        uint8_t altered = high ^ value;
        // Stops once no changed bits remain. In byte 2, a change of $08 is empty for k = 0 and
        // becomes $02 for k = 1, so sprite 2 * 4 + 1 = 9 is reported as both moved and changed.
        for (int k = 0; altered; k++, altered >>= 2) {
            if (altered & 2) ppu_sprite_moved(ppu, index * 4 + k);
            if (altered & 3) ppu_sprite_changed(ppu, index * 4 + k);
        }
        high = value;
        if (ppu->oam_second) {
            ppu->oam_addr++;
            // When the word address wraps to 0 the next access returns to the main table,
            // mirroring the switch into the high table below.
            if (ppu->oam_addr == 0) ppu->oam_high_flag = 0;
        }
    } else if (!ppu->oam_second) {
        // The low byte is just held here; OAM stays as it was until the high byte arrives.
        ppu->oam_buffer = value;
    } else {
        uint16_t& word = ppu->mem.oam[ppu->oam_addr];
        // The first word of a sprite holds its Y in the high byte.
        if (!(ppu->oam_addr & 1) && (word >> 8) != value) ppu_sprite_moved(ppu, ppu->oam_addr >> 1);
        // Both comparisons need the old word, so the store waits until after them.
        uint16_t written = (uint16_t)((value << 8) | ppu->oam_buffer);
        // Its X in the first word's low byte, or its attribute word.
        if ((word ^ written) & ((ppu->oam_addr & 1) ? 0xFFFF : 0x00FF)) ppu_sprite_changed(ppu, ppu->oam_addr >> 1);
        word = written;
        ppu->oam_addr++;
        if (ppu->oam_addr == 0) ppu->oam_high_flag = 1;
    }
    ppu->oam_second ^= 1;
}

// Follows the same address, toggle and table-switch sequence as oam_write and shares its state, so
// mixing reads and writes moves one common position.
uint8_t oam_read(PpuState* ppu) {
    uint8_t result;
    if (ppu->oam_high_flag) {
        result = ppu->mem.oam_high[((ppu->oam_addr & 15) << 1) + ppu->oam_second];
        if (ppu->oam_second) {
            ppu->oam_addr++;
            if (ppu->oam_addr == 0) ppu->oam_high_flag = 0;
        }
    } else if (!ppu->oam_second) {
        result = (uint8_t)ppu->mem.oam[ppu->oam_addr];
    } else {
        result = (uint8_t)(ppu->mem.oam[ppu->oam_addr] >> 8);
        ppu->oam_addr++;
        if (ppu->oam_addr == 0) ppu->oam_high_flag = 1;
    }
    ppu->oam_second ^= 1;
    return result;
}

// Freezes the beam position for the counter reads at $3C and $3D. Without a beam source both
// counters latch as 0. The source's horizontal value is divided by four, so 1360 latches as 340.
void latch_counters(PpuState* ppu) {
    uint32_t h = 0, v = 0;
    if (g_ppu.beam_fn) g_ppu.beam_fn(g_ppu.beam_user, &h, &v);
    ppu->latched_h = (uint16_t)(h / 4);
    ppu->latched_v = (uint16_t)v;
    // Restarting both toggles makes the next read of each counter return its low byte.
    ppu->h_second = 0;
    ppu->v_second = 0;
    ppu->counters_latched = 1;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

PpuState* ppu_create() {
    // The record starts zeroed, or is null if allocation fails. A zeroed vram_inc would leave
    // VMADD standing still, so run ppu_reset before using the ports.
    PpuState* ppu = static_cast<PpuState*>(std::calloc(1, sizeof(PpuState)));
    return ppu;
}

// Releases the record alone; the output and extra layer buffers it points to are left to whoever
// supplied them.
void ppu_free(PpuState* ppu) { std::free(ppu); }

// Clears registers, memory, margin controls and callbacks, but carries the host's output target
// and extra layer buffers across the wipe. Overlay rectangles are not carried over, so they must
// be set again.
void ppu_reset(PpuState* ppu) {
    if (!ppu) return;
    uint32_t* output = ppu->output;
    uint32_t pitch = ppu->output_pitch;
    uint32_t flags = ppu->output_flags;
    uint32_t* extra_buf[5];
    uint32_t extra_len[5];
    std::memcpy(extra_buf, ppu->extra_buf, sizeof extra_buf);
    std::memcpy(extra_len, ppu->extra_len, sizeof extra_len);
    std::memset(static_cast<void*>(ppu), 0, sizeof(PpuState));
    ppu->output = output;
    ppu->output_pitch = pitch;
    ppu->output_flags = flags;
    std::memcpy(ppu->extra_buf, extra_buf, sizeof extra_buf);
    std::memcpy(ppu->extra_len, extra_len, sizeof extra_len);
    // Matches VMAIN = 0, whose increment is one word.
    ppu->vram_inc = 1;
}

// ---------------------------------------------------------------- ports

uint16_t ppu_vram_remap(const PpuState* ppu) {
    uint16_t a = ppu->vram_addr;
    uint32_t r = ppu->vram_remap & 3u;
    if (r == 0) return a;
    uint32_t n = 7 + r;
    uint32_t low = (1u << n) - 1;
    return (uint16_t)((a & ~low) | ((uint32_t)(a << 3) & low) | ((a >> (n - 3)) & 7u));
}

// Dispatches one port write. Several registers take two writes and lean on shared latches, so the
// order of writes across ports matters: scroll ports share scroll_latch, while the mode 7 ports,
// including $0D and $0E, share m7_latch.
void ppu_write(PpuState* ppu, uint8_t reg, uint8_t value) {
    switch (reg) {
    case 0x00: ppu->inidisp = value; break;
    case 0x01: ppu->obsel = value; break;
    case 0x02:
        // Either address port reloads the working address from both stored halves and restarts at
        // the low byte. The stored halves are kept apart because ppu_vblank_start reloads from
        // them.
        ppu->oamaddl = value;
        ppu->oam_addr = value;
        ppu->oam_high_flag = ppu->oamaddh & 1;
        ppu->oam_second = 0;
        break;
    case 0x03:
        ppu->oamaddh = value;
        ppu->oam_high_flag = value & 1;
        ppu->oam_addr = ppu->oamaddl;
        ppu->oam_second = 0;
        break;
    case 0x04: oam_write(ppu, value); break;
    case 0x05: ppu->bgmode = value; break;
    case 0x06:
        ppu->mosaic = value;
        ppu->mosaic_start_line = 0;
        break;
    case 0x07: case 0x08: case 0x09: case 0x0A: ppu->bgsc[reg - 0x07] = value; break;
    case 0x0B: ppu->tile_bases = (uint16_t)((ppu->tile_bases & 0xFF00) | value); break;
    case 0x0C: ppu->tile_bases = (uint16_t)((ppu->tile_bases & 0x00FF) | (value << 8)); break;
    case 0x0D: case 0x0F: case 0x11: case 0x13: {
        // $0D feeds two registers: the 13-bit mode 7 scroll through m7_latch and the ordinary
        // layer 0 scroll through the scroll latches.
        if (reg == 0x0D) {
            ppu->m7_scroll[0] = (uint16_t)(((value << 8) + ppu->m7_latch) & 0x1FFF);
            ppu->m7_latch = value;
        }
        int layer = (reg - 0x0D) >> 1;
        // The low three bits come from scroll_latch2, which just the horizontal ports update,
        // while the rest comes from scroll_latch, which vertical writes change too. Writing $34
        // and then $01 gives $100 + $30 + 4 = $134.
        ppu->hofs[layer] =
            (uint16_t)(((value & 3) << 8) + (ppu->scroll_latch & 0xF8) + (ppu->scroll_latch2 & 7));
        ppu->scroll_latch = value;
        ppu->scroll_latch2 = value;
        break;
    }
    case 0x0E: case 0x10: case 0x12: case 0x14: {
        if (reg == 0x0E) {
            ppu->m7_scroll[1] = (uint16_t)(((value << 8) + ppu->m7_latch) & 0x1FFF);
            ppu->m7_latch = value;
        }
        int layer = (reg - 0x0E) >> 1;
        // Uses the whole previous byte and leaves scroll_latch2 alone, so a vertical write does
        // not disturb the fine bits of the next horizontal one.
        ppu->vofs[layer] = (uint16_t)(((value << 8) + ppu->scroll_latch) & 0x3FF);
        ppu->scroll_latch = value;
        break;
    }
    case 0x15:
        ppu->vram_inc = kVmainIncrements[value & 3];
        ppu->vram_remap = (value >> 2) & 3;
        ppu->vram_inc_high = value >> 7;
        break;
    case 0x16:
        ppu->vram_addr = (uint16_t)((ppu->vram_addr & 0xFF00) | value);
        // Setting either address half refills the read buffer, so the first data read after it
        // returns the word at the new address.
        vram_prefetch(ppu);
        break;
    case 0x17:
        ppu->vram_addr = (uint16_t)((ppu->vram_addr & 0x00FF) | (value << 8));
        vram_prefetch(ppu);
        break;
    case 0x18: vram_write_byte(ppu, value, false); break;
    case 0x19: vram_write_byte(ppu, value, true); break;
    case 0x1A: ppu->m7sel = value; break;
    case 0x1B: case 0x1C: case 0x1D: case 0x1E:
        // The previous mode 7 byte becomes the low half. The result is signed here, while the
        // centre and scroll values below are cut to 13 raw bits.
        ppu->m7_matrix[reg - 0x1B] = (int16_t)(uint16_t)((value << 8) + ppu->m7_latch);
        ppu->m7_latch = value;
        break;
    case 0x1F: case 0x20:
        ppu->m7_centre[reg - 0x1F] = (uint16_t)(((value << 8) + ppu->m7_latch) & 0x1FFF);
        ppu->m7_latch = value;
        break;
    case 0x21:
        ppu->cgram_addr = value;
        // Setting the address drops a half-finished pair; the next byte counts as a low byte.
        ppu->cgram_second = 0;
        break;
    case 0x22:
        if (!ppu->cgram_second) {
            ppu->cgram_buffer = value;
        } else {
            // A colour reaches CGRAM as a full word on the second write, so a lone first byte
            // changes nothing.
            ppu->mem.cgram[ppu->cgram_addr] = (uint16_t)((value << 8) + ppu->cgram_buffer);
            ppu->cgram_addr++;
        }
        ppu->cgram_second ^= 1;
        break;
    case 0x23: case 0x24: case 0x25: {
        // Packs three registers into one word, eight bits each: $23 fills bits 0 to 7, $24 bits 8
        // to 15 and $25 bits 16 to 23.
        int shift = (reg - 0x23) * 8;
        ppu->window_sel = (ppu->window_sel & ~(0xFFu << shift)) | ((uint32_t)value << shift);
        break;
    }
    case 0x26: case 0x27: case 0x28: case 0x29: ppu->window_pos[reg - 0x26] = value; break;
    case 0x2A: ppu->window_logic = (uint16_t)((ppu->window_logic & 0xFF00) | value); break;
    case 0x2B: ppu->window_logic = (uint16_t)((ppu->window_logic & 0x00FF) | (value << 8)); break;
    case 0x2C: ppu->tm = value; break;
    case 0x2D: ppu->ts = value; break;
    case 0x2E: ppu->tmw = value; break;
    case 0x2F: ppu->tsw = value; break;
    case 0x30: ppu->cgwsel = value; break;
    case 0x31: ppu->cgadsub = value; break;
    case 0x32: {
        uint16_t c = ppu->fixed_colour;
        uint16_t v = value & 0x1F;
        // Bits 7, 6 and 5 choose which five-bit channels take the new level, and the others keep
        // theirs. $3F sets the lowest channel to 31, and $E0 clears all three.
        if (value & 0x80) c = (uint16_t)((c & ~(0x1F << 10)) | (v << 10));
        if (value & 0x40) c = (uint16_t)((c & ~(0x1F << 5)) | (v << 5));
        if (value & 0x20) c = (uint16_t)((c & ~0x1F) | v);
        ppu->fixed_colour = c;
        break;
    }
    case 0x33: ppu->setini = value; break;
    default: break;
    }
}

// Goes through the two byte ports, so remapping and the cache notice apply as for single writes.
// One of the two bytes matches vram_inc_high, so the address steps once; with that flag clear, the
// step falls between the bytes.
void ppu_vram_write_word(PpuState* ppu, uint16_t word) {
    ppu_write(ppu, 0x18, (uint8_t)word);
    ppu_write(ppu, 0x19, (uint8_t)(word >> 8));
}

// Many reads change state: they move addresses, flip byte toggles or clear flags. Reading a port
// just to inspect it will therefore disturb the running program.
uint8_t ppu_read(PpuState* ppu, uint8_t reg) {
    switch (reg) {
    case 0x34: case 0x35: case 0x36: {
        // A signed 16-bit by 8-bit product, computed on demand. With m7_matrix[0] = $0100 and a
        // high byte of 2 in m7_matrix[1], the product is 512, and ports $34 to $36 read $00, $02,
        // $00.
        int32_t product = (int32_t)ppu->m7_matrix[0] * (int32_t)(int8_t)(ppu->m7_matrix[1] >> 8);
        return (uint8_t)((uint32_t)product >> ((reg - 0x34) * 8));
    }
    case 0x37:
        latch_counters(ppu);
        return 0;
    case 0x38: return oam_read(ppu);
    case 0x39: {
        uint8_t result = (uint8_t)ppu->vram_read_buffer;
        if (!ppu->vram_inc_high) {
            // The refill comes before the step, so the buffer trails the address. After VMADD is
            // set to A, successive reads return words A, A, A + 1; swapping the two calls would
            // lose that repeat.
            vram_prefetch(ppu);
            vram_advance(ppu);
        }
        return result;
    }
    case 0x3A: {
        uint8_t result = (uint8_t)(ppu->vram_read_buffer >> 8);
        if (ppu->vram_inc_high) {
            vram_prefetch(ppu);
            vram_advance(ppu);
        }
        return result;
    }
    case 0x3B: {
        uint8_t result;
        if (!ppu->cgram_second) {
            result = (uint8_t)ppu->mem.cgram[ppu->cgram_addr];
        } else {
            // Colours have 15 bits, so bit 7 of the high byte reads as 0. The address and toggle
            // are the ones the $22 write port uses.
            result = (uint8_t)((ppu->mem.cgram[ppu->cgram_addr] >> 8) & 0x7F);
            ppu->cgram_addr++;
        }
        ppu->cgram_second ^= 1;
        return result;
    }
    case 0x3C: {
        // Alternate reads give the low eight bits and then bit 8. A latched value of 340 ($154)
        // reads as $54 and then $01.
        uint8_t result = ppu->h_second ? (uint8_t)((ppu->latched_h >> 8) & 1) : (uint8_t)ppu->latched_h;
        ppu->h_second ^= 1;
        return result;
    }
    case 0x3D: {
        uint8_t result = ppu->v_second ? (uint8_t)((ppu->latched_v >> 8) & 1) : (uint8_t)ppu->latched_v;
        ppu->v_second ^= 1;
        return result;
    }
    case 0x3E: return (uint8_t)((ppu->time_over << 7) + (ppu->range_over << 6) + 1);
    case 0x3F: {
        uint8_t result = (uint8_t)((ppu->field << 7) + (ppu->counters_latched << 6) + 3);
        // The result is built first because this read also clears the latched flag it reports and
        // restarts both counter toggles.
        ppu->counters_latched = 0;
        ppu->h_second = 0;
        ppu->v_second = 0;
        return result;
    }
    default: return 0;
    }
}

// Samples bit 2 of SETINI, so later writes to that register do not alter the latched value until
// this is called again.
uint8_t ppu_latch_overscan(PpuState* ppu) {
    ppu->overscan_latch = (ppu->setini >> 2) & 1;
    return ppu->overscan_latch;
}

void ppu_vblank_start(PpuState* ppu) {
    // The OAM address is reloaded unless bit 7 of INIDISP, forced blank, is set. The interlace bit
    // is sampled either way.
    if (!(ppu->inidisp & 0x80)) {
        ppu->oam_addr = ppu->oamaddl;
        ppu->oam_high_flag = ppu->oamaddh & 1;
        ppu->oam_second = 0;
    }
    ppu->interlace_latch = ppu->setini & 1;
}

// The source serves all records in the process. Passing null removes it and drops the user pointer
// with it.
void ppu_set_beam_source(PpuBeamFn fn, void* user) {
    g_ppu.beam_fn = fn;
    g_ppu.beam_user = fn ? user : nullptr;
}

// ---------------------------------------------------------------- snapshot

void ppu_save_state(PpuState* ppu, StateStream* stream) {
    uint32_t header[2] = {kPpuStateTag, 64 + (uint32_t)sizeof(PpuMemory)};
    state_transfer(stream, header, sizeof header);  // read back and ignored on load
    state_transfer(stream, ppu, 64);
    state_transfer(stream, &ppu->mem, sizeof(PpuMemory));
    if (!state_stream_writing(stream)) ppu->sprite_lines.valid = 0;  // OAM loaded: the line table is stale
}

// Packs the port latches byte by byte at fixed little-endian offsets, so this section does not
// depend on struct layout. A new field needs its offset in both halves and a matching change to
// both 38s.
void ppu_save_latches(PpuState* ppu, StateStream* stream) {
    uint32_t header[2] = {kPpuLatchesTag, 38};
    uint8_t b[38];
    auto put16 = [&](int at, uint16_t v) { b[at] = (uint8_t)v; b[at + 1] = (uint8_t)(v >> 8); };
    auto put32 = [&](int at, int32_t v) {
        for (int i = 0; i < 4; i++) b[at + i] = (uint8_t)((uint32_t)v >> (8 * i));
    };
    put16(0, ppu->vram_addr);
    b[2] = ppu->vram_inc_high;
    b[3] = ppu->vram_remap;
    b[4] = ppu->vram_inc;
    put16(5, ppu->vram_read_buffer);
    b[7] = ppu->cgram_addr;
    b[8] = ppu->cgram_second;
    b[9] = ppu->cgram_buffer;
    b[10] = ppu->oam_addr;
    b[11] = ppu->oam_high_flag;
    b[12] = ppu->oam_second;
    b[13] = ppu->oam_buffer;
    b[14] = ppu->time_over;
    b[15] = ppu->range_over;
    b[16] = ppu->scroll_latch;
    b[17] = ppu->scroll_latch2;
    b[18] = ppu->mosaic_start_line;
    b[19] = ppu->m7_latch;
    put32(20, ppu->m7_line_x);
    put32(24, ppu->m7_line_y);
    b[28] = ppu->field;
    b[29] = ppu->overscan_latch;
    b[30] = ppu->interlace_latch;
    put16(31, ppu->latched_h);
    put16(33, ppu->latched_v);
    b[35] = ppu->h_second;
    b[36] = ppu->v_second;
    b[37] = ppu->counters_latched;

    state_transfer(stream, header, sizeof header);
    state_transfer(stream, b, sizeof b);
    // A failed load leaves here before the record is touched.
    if (state_stream_writing(stream) || state_stream_failed(stream)) return;

    // Loading. The remapping and increment address VRAM later: a value the
    // ports could never produce is refused and the record left unchanged.
    uint8_t inc = b[4];
    if (b[3] > 3 || (inc != 1 && inc != 32 && inc != 128)) {
        stream->failed = 1;
        return;
    }
    auto get16 = [&](int at) { return (uint16_t)(b[at] | (b[at + 1] << 8)); };
    auto get32 = [&](int at) {
        return (int32_t)((uint32_t)b[at] | ((uint32_t)b[at + 1] << 8) | ((uint32_t)b[at + 2] << 16) |
                         ((uint32_t)b[at + 3] << 24));
    };
    // Flags are reduced to 0 or 1 because the ports flip them with XOR 1. A stored 2 would
    // alternate between 2 and 3 and never read as clear.
    auto flag = [&](int at) { return (uint8_t)(b[at] ? 1 : 0); };
    ppu->vram_addr = get16(0);
    ppu->vram_inc_high = flag(2);
    ppu->vram_remap = b[3];
    ppu->vram_inc = inc;
    ppu->vram_read_buffer = get16(5);
    ppu->cgram_addr = b[7];
    ppu->cgram_second = flag(8);
    ppu->cgram_buffer = b[9];
    ppu->oam_addr = b[10];
    ppu->oam_high_flag = flag(11);
    ppu->oam_second = flag(12);
    ppu->oam_buffer = b[13];
    ppu->time_over = flag(14);
    ppu->range_over = flag(15);
    ppu->scroll_latch = b[16];
    ppu->scroll_latch2 = b[17];
    ppu->mosaic_start_line = b[18];
    ppu->m7_latch = b[19];
    ppu->m7_line_x = get32(20);
    ppu->m7_line_y = get32(24);
    ppu->field = flag(28);
    ppu->overscan_latch = flag(29);
    ppu->interlace_latch = flag(30);
    ppu->latched_h = get16(31);
    ppu->latched_v = get16(33);
    ppu->h_second = flag(35);
    ppu->v_second = flag(36);
    ppu->counters_latched = flag(37);
}

// Puts the latches into a known state without a saved latch section. Registers and memory must
// already be in place, since the read buffer, OAM position, overscan and interlace latches are
// derived from them.
void ppu_reset_latches(PpuState* ppu) {
    ppu->vram_addr = 0;
    ppu->vram_inc_high = 0;
    ppu->vram_remap = 0;
    ppu->vram_inc = 1;
    ppu->vram_read_buffer = ppu->mem.vram[0];
    ppu->cgram_addr = 0;
    ppu->cgram_second = 0;
    ppu->cgram_buffer = 0;
    ppu->oam_addr = ppu->oamaddl;
    ppu->oam_high_flag = ppu->oamaddh & 1;
    ppu->oam_second = 0;
    ppu->oam_buffer = 0;
    ppu->time_over = 0;
    ppu->range_over = 0;
    ppu->scroll_latch = 0;
    ppu->scroll_latch2 = 0;
    ppu->mosaic_start_line = 0;
    ppu->m7_latch = 0;
    ppu->m7_line_x = 0;
    ppu->m7_line_y = 0;
    ppu->field = 0;
    ppu->overscan_latch = (ppu->setini >> 2) & 1;
    ppu->interlace_latch = ppu->setini & 1;
    ppu->latched_h = 0;
    ppu->latched_v = 0;
    ppu->h_second = 0;
    ppu->v_second = 0;
    ppu->counters_latched = 0;
}

// ---------------------------------------------------------------- host controls

void ppu_set_output(PpuState* ppu, uint32_t* pixels, uint32_t pitch, uint32_t flags) {
    // The environment is consulted on the first call only. A non-empty variable replaces whatever
    // mask was set before then; later calls to ppu_set_layer_mask stick.
    if (!g_ppu.layer_mask_seeded) {
        g_ppu.layer_mask_seeded = true;
        const char* v = env_value("KESTRUN_LAYER_MASK");
        if (v && v[0]) g_ppu.layer_mask = (uint8_t)env_int("KESTRUN_LAYER_MASK", 255);
    }
    ppu->output = pixels;
    ppu->output_pitch = pitch;
    ppu->output_flags = flags;
}

// Drops the per-layer margin settings but leaves the margin widths, x offset, extend mask, margin
// callback and HUD settings alone.
void ppu_clear_margin_controls(PpuState* ppu) {
    ppu->no_extend_mask = 0;
    ppu->reflect_mask = 0;
    ppu->wrap_mask = 0;
    ppu->mirror_range_on = 0;
    std::memset(ppu->mirror_x0, 0, sizeof ppu->mirror_x0);
    std::memset(ppu->mirror_x1, 0, sizeof ppu->mirror_x1);
    ppu->edge_fill_mask = 0;
    std::memset(ppu->no_margin_lines, 0, sizeof ppu->no_margin_lines);
    std::memset(ppu->wrap_lines, 0, sizeof ppu->wrap_lines);
    std::memset(ppu->stretch_lines, 0, sizeof ppu->stretch_lines);
    std::memset(ppu->bands, 0, sizeof ppu->bands);
    std::memset(ppu->margin_shift, 0, sizeof ppu->margin_shift);
    std::memset(ppu->margin_exclusion, 0, sizeof ppu->margin_exclusion);
    ppu->widen_mask = 0;
    ppu->widen_flags = 0;
}

// Sets capacity and both current widths together and then clears the per-layer controls, so those
// must be set after this call.
void ppu_set_margins(PpuState* ppu, int width) {
    uint8_t w = (uint8_t)width;
    if (w > kPpuMaxMargin) w = kPpuMaxMargin;
    ppu->margin_capacity = ppu->margin_left = ppu->margin_right = w;
    ppu_clear_margin_controls(ppu);
}

// Reserves room but starts with both margins closed; ppu_set_margin_widths can then open them up
// to this capacity.
void ppu_set_margin_capacity(PpuState* ppu, int width) {
    uint8_t w = (uint8_t)width;
    if (w > kPpuMaxMargin) w = kPpuMaxMargin;
    ppu->margin_capacity = w;
    ppu->margin_left = ppu->margin_right = 0;
    ppu_clear_margin_controls(ppu);
}

// Changes widths without clearing the layer controls. With a capacity of 40, a left of 60 becomes
// 40 and a right of -5 becomes 0.
void ppu_set_margin_widths(PpuState* ppu, int left, int right, int extra) {
    auto clampi = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
    ppu->margin_left = (uint8_t)clampi(left, 0, ppu->margin_capacity);
    ppu->margin_right = (uint8_t)clampi(right, 0, ppu->margin_capacity);
    ppu->extra_width = (uint8_t)clampi(extra, 0, 16);
}

void ppu_set_x_offset(PpuState* ppu, int offset) {
    ppu->x_offset = (int16_t)(offset < -96 ? -96 : (offset > 96 ? 96 : offset));
}

void ppu_set_extend_layer_mask(PpuState* ppu, uint8_t mask) { ppu->extend_mask = mask & 15; }

void ppu_set_bg3_extend_line(PpuState* ppu, int line) { ppu->bg3_extend_line = (uint8_t)line; }

void ppu_set_margin_callback(PpuState* ppu, PpuMarginFn fn, void* user) {
    ppu->margin_cb = fn;
    ppu->margin_user = fn ? user : nullptr;
}

// Fills wrap_mask; the separate reflect_mask belongs to ppu_set_reflect_layer_mask.
void ppu_set_mirror_layer_mask(PpuState* ppu, uint8_t mask) { ppu->wrap_mask = mask; }

void ppu_set_layer_mirror_range(PpuState* ppu, int layer, int x0, int x1) {
    if (layer < 0 || layer > 3) return;
    if (x0 < -96) x0 = -96;
    if (x1 > 352) x1 = 352;
    // Checked after clamping. A reversed range turns the layer's range off, while equal ends still
    // count as a range.
    if (x1 < x0) {
        ppu->mirror_range_on &= (uint8_t)~(1u << layer);
        return;
    }
    ppu->mirror_x0[layer] = (int16_t)x0;
    ppu->mirror_x1[layer] = (int16_t)x1;
    ppu->mirror_range_on |= (uint8_t)(1u << layer);
}

void ppu_set_layer_edge_fill(PpuState* ppu, int layer, bool on) {
    if (layer < 0 || layer > 3) return;
    if (on)
        ppu->edge_fill_mask |= (uint8_t)(1u << layer);
    else
        ppu->edge_fill_mask &= (uint8_t)~(1u << layer);
}

void ppu_set_no_extend_mask(PpuState* ppu, uint8_t mask) { ppu->no_extend_mask = mask; }

void ppu_set_reflect_layer_mask(PpuState* ppu, uint8_t mask) { ppu->reflect_mask = mask; }

namespace {

void set_line_range(uint8_t range[4][2], int layer, int start, int end) {
    if (layer < 0 || layer > 3) return;
    range[layer][0] = (uint8_t)start;
    range[layer][1] = (uint8_t)end;
}

// Returns 0 lines, which switches the band off, unless the left anchor is nonzero and the right
// anchor lies beyond it.
uint8_t hud_lines_for(int lines, int left_anchor, int right_anchor) {
    if (left_anchor == 0 || right_anchor <= left_anchor) return 0;
    return (uint8_t)lines;
}

void set_sprite_range(PpuState* ppu, int r, int first, int count) {
    if (first < 0 || first >= 128 || count <= 0) {
        ppu->hud_sprite_first[r] = 0;
        ppu->hud_sprite_count[r] = 0;
        return;
    }
    // Trims the run to the 128 sprites: first 120 with count 20 keeps 8. A bad start or an empty
    // count stores an empty range instead.
    if (count > 128 - first) count = 128 - first;
    ppu->hud_sprite_first[r] = (uint8_t)first;
    ppu->hud_sprite_count[r] = (uint8_t)count;
}

}  // namespace

void ppu_set_layer_no_margin_lines(PpuState* ppu, int layer, int start, int end) {
    set_line_range(ppu->no_margin_lines, layer, start, end);
}

void ppu_set_layer_wrap_lines(PpuState* ppu, int layer, int start, int end) {
    set_line_range(ppu->wrap_lines, layer, start, end);
}

void ppu_set_layer_stretch_lines(PpuState* ppu, int layer, int start, int end) {
    set_line_range(ppu->stretch_lines, layer, start, end);
}

void ppu_set_layer_band(PpuState* ppu, int band, int layer, int line_start, int line_end, int x_start, int x_end) {
    if (band < 0 || band > 1 || layer < 0 || layer > 3) return;
    PpuBand& b = ppu->bands[band][layer];
    // An empty line or column range, or an x_start of 0, erases the band rather than leaving the
    // earlier one active.
    if (line_start < line_end && x_start != 0 && x_start < x_end) {
        b = {(uint8_t)line_start, (uint8_t)line_end, (uint8_t)x_start, (uint8_t)x_end};
    } else {
        b = {0, 0, 0, 0};
    }
}

void ppu_set_layer_band0(PpuState* ppu, int layer, int line_start, int line_end, int x_start, int x_end) {
    ppu_set_layer_band(ppu, 0, layer, line_start, line_end, x_start, x_end);
}

void ppu_set_layer_margin_shift(PpuState* ppu, int layer, int left, int right) {
    if (layer < 0 || layer > 3) return;
    ppu->margin_shift[layer][0] = (uint8_t)left;
    ppu->margin_shift[layer][1] = (uint8_t)right;
}

void ppu_set_layer_margin_exclusion(PpuState* ppu, int layer, int left, int right) {
    if (layer < 0 || layer > 3) return;
    ppu->margin_exclusion[layer][0] = (uint8_t)left;
    ppu->margin_exclusion[layer][1] = (uint8_t)right;
}

void ppu_set_window_widening(PpuState* ppu, uint8_t layer_mask, uint8_t flags) {
    ppu->widen_mask = layer_mask & 0x3F;
    ppu->widen_flags = flags & 3;
}

void ppu_set_hud_band(PpuState* ppu, int lines, int left_anchor, int right_anchor) {
    uint8_t n = hud_lines_for(lines, left_anchor, right_anchor);
    // Bit 7 of hud_lines is the stretch switch owned by ppu_set_hud_stretch, so it is preserved
    // and the line count gets the low seven bits.
    ppu->hud_lines = (uint8_t)((ppu->hud_lines & 0x80) | (n & 0x7F));
    // The sprite band is set to the same height, so a different sprite height must be given
    // through ppu_set_hud_sprite_band afterwards.
    ppu->hud_sprite_lines = n & 0x7F;
    ppu->hud_left_anchor = (uint16_t)left_anchor;
    ppu->hud_right_anchor = (uint16_t)right_anchor;
}

// Leaves the background band's height alone, but the anchors are shared, so new ones apply to both
// bands.
void ppu_set_hud_sprite_band(PpuState* ppu, int lines, int left_anchor, int right_anchor) {
    ppu->hud_sprite_lines = hud_lines_for(lines, left_anchor, right_anchor);
    ppu->hud_left_anchor = (uint16_t)left_anchor;
    ppu->hud_right_anchor = (uint16_t)right_anchor;
}

void ppu_set_hud_stretch(PpuState* ppu, bool on) {
    ppu->hud_lines = (uint8_t)(on ? (ppu->hud_lines | 0x80) : (ppu->hud_lines & 0x7F));
}

void ppu_set_hud_sprite_range(PpuState* ppu, int first, int count) { set_sprite_range(ppu, 0, first, count); }

void ppu_set_hud_sprite_range2(PpuState* ppu, int first, int count) { set_sprite_range(ppu, 1, first, count); }

void ppu_set_hud_sprite_count(PpuState* ppu, int count) { set_sprite_range(ppu, 0, 0, count); }

// Copies the mask, so the caller's array may go away afterwards; it must hold at least sizeof
// sprite_keep_mask bytes. Null turns the feature off, which differs from an all-zero mask, where
// sprite_keep stays 1.
void ppu_set_sprite_keep_mask(PpuState* ppu, const uint8_t* mask) {
    if (!mask) {
        ppu->sprite_keep = 0;
        std::memset(ppu->sprite_keep_mask, 0, sizeof ppu->sprite_keep_mask);
        return;
    }
    ppu->sprite_keep = 1;
    std::memcpy(ppu->sprite_keep_mask, mask, sizeof ppu->sprite_keep_mask);
}

int ppu_ws_extra_width() {
    if (!g_ppu.extra_width_read) {
        g_ppu.extra_width_read = true;
        const char* v = env_value("KESTRUN_WS_EXTRA");
        long n = -1;
        if (v && v[0]) n = std::strtol(v, nullptr, 10);
        // An unset or empty variable gives -1. A value of 200 is cut to 96, -5 becomes -1, and
        // text without a leading number parses as 0.
        g_ppu.extra_width = (int)(n > 96 ? 96 : (n < -1 ? -1 : n));
    }
    return g_ppu.extra_width;
}

// ---------------------------------------------------------------- extra layers

bool ppu_set_extra_layer(PpuState* ppu, int slot, uint32_t* buffer, uint32_t length) {
    if (slot < 0 || slot > 4) return false;
    // Both limits are tested along with divisibility by four, so accepted lengths run from 1024 to
    // 1792.
    if (buffer && (length == 0 || length % 4 != 0 || length < 1024 || length > 1795)) return false;
    // The pointer is stored, not the pixels, so the buffer must stay alive until the slot is
    // changed or cleared.
    ppu->extra_buf[slot] = buffer;
    ppu->extra_len[slot] = buffer ? length : 0;
    // Detaching a buffer also drops its rectangle; attaching one keeps the rectangle already set.
    if (!buffer) ppu->overlay[slot] = OverlayRect{};
    return true;
}

void ppu_clear_overlays(PpuState* ppu) {
    for (int slot = 0; slot < 5; slot++) {
        ppu->extra_buf[slot] = nullptr;
        ppu->extra_len[slot] = 0;
    }
    ppu_clear_overlay_rects(ppu);
}

void ppu_clear_overlay_rects(PpuState* ppu) {
    for (OverlayRect& r : ppu->overlay) r = OverlayRect{};
}

bool ppu_set_overlay_rect(PpuState* ppu, int slot, int x, int y, int width, int height, uint32_t flags) {
    if (slot < 0 || slot >= 5 || width <= 0 || height <= 0) return false;
    int x0 = x < -96 ? -96 : x;
    int x1 = x + width > 351 ? 352 : x + width;
    int y0 = y < 0 ? 0 : y;
    int y1 = y + height > 239 ? 240 : y + height;
    if (x0 >= x1 || y0 >= y1) return false;
    OverlayRect& r = ppu->overlay[slot];
    // Starting from a fresh record also discards any tint, so ppu_set_overlay_tint has to follow
    // this call.
    r = OverlayRect{};
    r.x0 = (int16_t)x0;
    r.x1 = (int16_t)x1;
    r.y0 = (int16_t)y0;
    r.y1 = (int16_t)y1;
    r.exclusive = (uint8_t)(flags & 1);
    return true;
}

bool ppu_set_overlay_tint(PpuState* ppu, int first_sprite, int count) {
    OverlayRect& r = ppu->overlay[4];
    // Applies to slot 4 alone. Unlike the HUD sprite ranges, a run past sprite 127 is refused, not
    // trimmed.
    if (first_sprite < 0 || first_sprite >= 128 || count <= 0 || count > 128 - first_sprite) return false;
    // The slot needs a non-empty rectangle before it can take a tint.
    if (r.x0 >= r.x1 || r.y0 >= r.y1) return false;
    r.first_sprite = (uint8_t)first_sprite;
    r.sprite_count = (uint8_t)count;
    return true;
}

void ppu_set_capture_layer(PpuState* ppu, int layer) {
    // Stores the layer plus one so that 0 can mean no capture; layers other than 0 and 1 switch it
    // off.
    ppu->capture_selector = (uint8_t)((layer == 0 || layer == 1) ? layer + 1 : 0);
}

// Null while capture is off, so callers must check it. The palette plane below is returned
// regardless of the selector.
uint8_t* ppu_capture_plane(PpuState* ppu) { return ppu->capture_selector ? &ppu->capture_plane_a[0][0] : nullptr; }

uint8_t* ppu_palette_plane(PpuState* ppu) { return &ppu->capture_plane_b[0][0]; }

void ppu_set_layer_mask(uint8_t mask) { g_ppu.layer_mask = mask; }

uint8_t ppu_layer_mask() { return g_ppu.layer_mask; }

// Restores the starting values, removes the beam source and lets both environment variables be
// read again on next use.
void ppu_globals_reset() { g_ppu = {255, false, nullptr, nullptr, false, -1}; }
