/*
 * Loads a folder of saved console state, checks it and puts it into the running machine.
 * portable_state_import drives the work: portable_state_read fills a PortableState with the raw
 * memory files and JSON texts, build_recomp_cpu makes the CPU record used to look up the start
 * address, and read_import_values pulls the remaining numbers into an ImportValues. Up to that
 * point a failure frees both records and returns with a message. After it, the import helpers
 * overwrite the APU, PPU, DMA unit and console in place and have no way to report an error, so a
 * new check belongs before the copy into WRAM.
 */
#include "portable_state.h"

#include "util/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "dispatch.h"
#include "game_hooks.h"
#include "snes/system/io_routing.h"
#include "recomp_cpu.h"
#include "recomp_kit.h"
#include "runtime.h"
#include "runtime_state.h"
#include "interp/scheduler.h"
#include "snapshot_hooks.h"
#include "snes/apu/apu.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/apu/dsp.h"
#include "snes/ppu/ppu.h"
#include "stream_state.h"

namespace {

constexpr size_t kWramBytes = 0x20000;

// The unique occurrence of the quoted key, a colon and the suffix; the text
// after it, or null when it occurs never or more than once.
const char* find_unique(const char* text, const char* key, const char* suffix) {
    if (!text || !key) return nullptr;
    char pattern[128];
    int n = std::snprintf(pattern, sizeof pattern, "\"%s\":%s", key, suffix);
    // A pattern that does not fit its 128 bytes counts as not found. Searching for the cut text
    // could match a longer key that merely starts the same way.
    if (n < 0 || static_cast<size_t>(n) >= sizeof pattern) return nullptr;
    const char* first = std::strstr(text, pattern);
    if (!first) return nullptr;
    // A second occurrence makes the key ambiguous, so neither value is taken. The search is by
    // text alone and knows nothing of nesting: the same key inside another object also counts as a
    // duplicate.
    if (std::strstr(first + 1, pattern)) return nullptr;
    return first + n;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// A file of the bundle, opened by its own name from the folder: every
// folder the system opens has its files read, whatever the length of the
// two names joined.
FILE* open_member(const char* folder, const char* name, uint64_t limit, uint64_t* size) {
    if (!folder || !name) return nullptr;
    // O_PATH gives a handle that serves only to look names up, so the folder itself need not be
    // readable. The handle can be closed as soon as the member is open.
    const int at = ::open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (at < 0) return nullptr;
    const int fd = open_regular_file_at(at, name, limit, size, nullptr);
    ::close(at);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "rb");
    // When fdopen fails the descriptor still belongs to this function. When it succeeds the stream
    // owns it and the caller's fclose releases both.
    if (!f) ::close(fd);
    return f;
}


} // namespace

void import_set_error(char* error, size_t capacity, const char* message) {
    if (error && capacity) std::snprintf(error, capacity, "%s", message ? message : "error");
}

// Returns a malloc'd, zero-terminated copy that the caller frees, or null when the file cannot be
// opened or read whole. An empty file gives an empty string, not null; its keys are then simply
// not found.
char* import_read_text(const char* folder, const char* name, size_t limit) {
    // A FIFO, device or folder under the name is refused without blocking.
    uint64_t file_size = 0;
    FILE* f = open_member(folder, name, limit, &file_size);
    if (!f) return nullptr;
    const size_t size = static_cast<size_t>(file_size);
    char* text = static_cast<char*>(std::malloc(size + 1));
    // The byte count must match the size taken at opening, so a file that shrinks in between is
    // refused instead of leaving uninitialised bytes in the text.
    if (text && std::fread(text, 1, size, f) == size) {
        text[size] = '\0';
    } else {
        std::free(text);
        text = nullptr;
    }
    std::fclose(f);
    return text;
}

// Succeeds only when the file holds exactly size bytes. After a failed read the destination may
// already be partly overwritten, so callers must not use it on false.
bool import_read_binary(const char* folder, const char* name, uint8_t* destination, size_t size) {
    FILE* f = open_member(folder, name, size, nullptr);
    if (!f) return false;
    // The extra fgetc proves that nothing follows the expected bytes. It returns EOF for a read
    // error too, which is why ferror is asked as well.
    bool ok = std::fread(destination, 1, size, f) == size && std::fgetc(f) == EOF && !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Blanks are accepted between the colon and the number but not after the number. The output is
// written only on success, so a caller's default survives a missing key.
bool json_find_int(const char* text, const char* key, int64_t* out) {
    const char* p = find_unique(text, key, "");
    if (!p) return false;
    while (is_blank(*p)) ++p;
    bool negative = false;
    // The sign is consumed in either case, but only a minus sets the flag, so +5 reads as 5.
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    uint64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        if (value > (uint64_t{1} << 63)) return false;
    }
    // Whatever else follows the digits refuses the value: 12.5 stops at the point and is rejected
    // instead of being read as 12.
    if (*p != ',' && *p != '}') return false;
    // The magnitude 2^63 exists only as a negative number: -9223372036854775808 is accepted, while
    // the same digits without the sign are refused. The negation is done in unsigned arithmetic,
    // where it cannot overflow.
    if (!negative && value > static_cast<uint64_t>(INT64_MAX)) return false;
    *out = negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
    return true;
}

// Unlike json_find_int this skips no blanks, so the word must follow the colon directly. A missing
// key and a value that is neither word both return false and leave the output alone.
bool json_find_bool(const char* text, const char* key, bool* out) {
    const char* p = find_unique(text, key, "");
    if (!p) return false;
    if (std::strncmp(p, "true", 4) == 0) {
        *out = true;
        return true;
    }
    if (std::strncmp(p, "false", 5) == 0) {
        *out = false;
        return true;
    }
    return false;
}

// Reads strictly, with no blanks allowed inside the array. The output is filled as the numbers are
// read, so on false it may hold the first few values.
bool json_find_byte_array(const char* text, const char* key, uint8_t* out, size_t count) {
    const char* p = find_unique(text, key, "[");
    if (!p || count == 0) return false;
    for (size_t i = 0; i < count; ++i) {
        if (*p < '0' || *p > '9') return false;
        unsigned value = 0;
        int digits = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            // At most three digits are taken per number, which keeps the sum small and refuses
            // padded forms such as 0012.
            if (++digits > 3) return false;
            value = value * 10 + static_cast<unsigned>(*p - '0');
        }
        if (value > 255) return false;
        out[i] = static_cast<uint8_t>(value);
        // The separator expected depends on the position. With a count of 3, [1,20,255] passes;
        // [1,20] fails because a bracket stands where a comma is due, and a fourth number fails
        // because a comma stands where the bracket is due.
        if (*p != (i + 1 < count ? ',' : ']')) return false;
        ++p;
    }
    return true;
}

// Wraps json_find_int so that the message names the key that failed. The buffer may be null or
// have no room; the result is the same without the text.
bool json_require_int(const char* text, const char* key, int64_t* out, char* error, size_t capacity) {
    if (json_find_int(text, key, out)) return true;
    if (error && capacity) std::snprintf(error, capacity, "missing or ambiguous JSON integer: %s", key);
    return false;
}

uint8_t json_cpu_flags(const char* text, bool* ok) {
    // The position in this table is the bit number in P, so the order must not change. With flagC
    // and flagM true and the rest false the result is 0x01 | 0x20 = 0x21.
    static const char* const kFlags[] = {"flagC", "flagZ", "flagI", "flagD", "flagX", "flagM", "flagV", "flagN"};
    uint8_t p = 0;
    bool all = true;
    for (int bit = 0; bit < 8; ++bit) {
        bool v = false;
        // A missing flag leaves its bit clear and the loop goes on; only the ok output tells that
        // apart from a flag stored as false.
        if (!json_find_bool(text, kFlags[bit], &v)) all = false;
        if (v) p = static_cast<uint8_t>(p | (1u << bit));
    }
    if (ok) *ok = all;
    return p;
}

bool portable_state_manifest_ok(const char* manifest) {
    if (!manifest || !std::strstr(manifest, "\"format\":\"glassvault-v0230-portable-state\"")) return false;
    // The version member must be exactly 1: "version":10 is another version.
    for (const char* p = std::strstr(manifest, "\"version\":1"); p; p = std::strstr(p + 1, "\"version\":1")) {
        // The search text is 11 characters long, so this is the character right after the 1, at
        // worst the terminating zero. A rejected match does not end the search: a later occurrence
        // may still pass.
        char next = p[11];
        if (next < '0' || next > '9') return true;
    }
    return false;
}

// Frees whatever the record holds, including a half-filled one, since free accepts null. Clearing
// the record afterwards makes a second call harmless. The record must have been initialised, which
// portable_state_read does as its first step.
void portable_state_free(PortableState* s) {
    for (void* p : {static_cast<void*>(s->wram), static_cast<void*>(s->spc_ram), static_cast<void*>(s->vram),
                    static_cast<void*>(s->io), static_cast<void*>(s->manifest), static_cast<void*>(s->master),
                    static_cast<void*>(s->cpu), static_cast<void*>(s->spc), static_cast<void*>(s->ppu),
                    static_cast<void*>(s->dsp)})
        std::free(p);
    *s = PortableState{};
}

// The record is cleared without freeing, so one still holding buffers from an earlier read must be
// freed first. On each failure the buffers obtained so far stay in the record for
// portable_state_free.
bool portable_state_read(const char* folder, PortableState* s, char* error, size_t capacity) {
    *s = PortableState{};
    s->wram = static_cast<uint8_t*>(std::malloc(kWramBytes));
    s->spc_ram = static_cast<uint8_t*>(std::malloc(65536));
    s->vram = static_cast<uint8_t*>(std::malloc(65536));
    s->io = static_cast<uint8_t*>(std::malloc(16384));
    if (!s->wram || !s->spc_ram || !s->vram || !s->io) {
        import_set_error(error, capacity, "out of memory importing state");
        return false;
    }
    if (!folder || !folder[0]) {
        import_set_error(error, capacity, "bundle is incomplete or has the wrong format");
        return false;
    }
    // A folder that does not open has none of the files: the words say why
    // (no such folder, not a folder, one this user may not read).
    if (const int reason = folder_open_error(folder)) {
        char text[192];
        std::snprintf(text, sizeof text, "bundle is incomplete or has the wrong format: the folder cannot be opened: %s",
                      std::strerror(reason));
        import_set_error(error, capacity, text);
        return false;
    }
    s->manifest = import_read_text(folder, "manifest.json", kBundleTextLimit);
    s->master = import_read_text(folder, "master.json", kBundleTextLimit);
    s->cpu = import_read_text(folder, "cpu65816.json", kBundleTextLimit);
    s->spc = import_read_text(folder, "spc700.json", kBundleTextLimit);
    s->ppu = import_read_text(folder, "ppu.json", kBundleTextLimit);
    s->dsp = import_read_text(folder, "dsp.json", kBundleDspTextLimit);
    // The terms run from left to right and stop at the first failure, so the binary files are read
    // only once the texts are loaded and the manifest has passed. Each binary must match its
    // buffer's size exactly.
    bool complete = s->manifest && s->master && s->cpu && s->spc && s->ppu && s->dsp &&
                    portable_state_manifest_ok(s->manifest) &&
                    import_read_binary(folder, "wram.bin", s->wram, kWramBytes) &&
                    import_read_binary(folder, "spc-ram.bin", s->spc_ram, 65536) &&
                    import_read_binary(folder, "vram.bin", s->vram, 65536) &&
                    import_read_binary(folder, "io-registers.bin", s->io, 16384) &&
                    import_read_binary(folder, "cgram.bin", s->cgram, sizeof s->cgram) &&
                    import_read_binary(folder, "oam.bin", s->oam, sizeof s->oam);
    if (!complete) {
        import_set_error(error, capacity, "bundle is incomplete or has the wrong format");
        return false;
    }
    // Pairs each required integer with the text that holds it. The loop below stops at the first
    // one that fails, so the message names the earliest bad key in this order.
    struct Field {
        const char* text;
        const char* key;
        int64_t* out;
    } fields[] = {
        {s->master, "_curFrameNo", &s->frame_no}, {s->cpu, "regA", &s->reg_a},   {s->cpu, "regX", &s->reg_x},
        {s->cpu, "regY", &s->reg_y},              {s->cpu, "regS", &s->reg_s},   {s->cpu, "regD", &s->reg_d},
        {s->cpu, "regDB", &s->reg_db},            {s->cpu, "regPB", &s->reg_pb}, {s->cpu, "regPC", &s->reg_pc},
        {s->cpu, "totalCycles", &s->total_cycles},
    };
    for (const Field& f : fields)
        if (!json_require_int(f.text, f.key, f.out, error, capacity)) return false;
    // The PC must fit 16 bits because it is merged into start_pc unmasked, where a larger value
    // would spill into the bank. The other registers are not limited here; the casts in
    // build_recomp_cpu keep their low bits.
    if (s->frame_no < 0 || s->reg_pc < 0 || s->reg_pc > 0xFFFF || s->total_cycles < 0) {
        import_set_error(error, capacity, "state contains invalid execution values");
        return false;
    }
    bool flags_ok = false;
    s->p = json_cpu_flags(s->cpu, &flags_ok);
    if (!flags_ok || !json_find_bool(s->cpu, "flagE", &s->e)) {
        import_set_error(error, capacity, "state contains invalid CPU flags");
        return false;
    }
    // The bundle keeps the bank in bits 16 to 23 of regPB. With regPB 0x850000 and regPC 0x8000
    // the bank is 0x85 & 0x7F = 0x05, giving 0x058000. The full bank, bit 7 included, goes into
    // the CPU record separately.
    s->start_pc = static_cast<uint32_t>((((s->reg_pb >> 16) & 0x7F) << 16) | s->reg_pc);
    return true;
}

namespace {

// Everything the import writes beyond the PortableState record, read and
// checked before the machine is touched.
struct ImportValues {
    // Values stay 64 bits wide, as json_find_int delivers them, and are narrowed only when
    // import_apu_state, import_ppu_state and import_dma_and_console store them.
    int64_t spc_a, spc_x, spc_y, spc_s, spc_pc, spc_dsp_address, spc_total, spc_control;
    int64_t timer_target[3], timer_stage2[3], timer_stage3[3];
    bool spc_flags[8]; // C Z I H B P V N
    int64_t in_ports[4], out_ports[4];
    uint8_t dsp_values[128];
    int64_t scroll[8]; // BG1 X, BG1 Y, ... BG4 Y
    int64_t m7[6];     // A B C D X Y
    int64_t fixed_colour, vram_read_latch, ophct, opvct, bgofs_latch, bghofs_latch;
    int64_t hdma_do_transfer, hdma_terminated, wram_address;
};

// Holds borrowed pointers only. The timer keys point at buffers on the stack, so such a table must
// be used before its scope ends.
struct IntKey {
    const char* text;
    const char* key;
    int64_t* out;
};

bool require_all(const IntKey* keys, size_t count, char* error, size_t capacity) {
    for (size_t i = 0; i < count; ++i)
        if (!json_require_int(keys[i].text, keys[i].key, keys[i].out, error, capacity)) return false;
    return true;
}

// Fills the record from the SPC, CPU, DSP and PPU texts without touching the machine. On false it
// is partly filled and the caller discards it.
bool read_import_values(const PortableState* s, ImportValues* v, char* error, size_t capacity) {
    IntKey spc_keys[] = {
        {s->spc, "regA", &v->spc_a},
        {s->spc, "regX", &v->spc_x},
        {s->spc, "regY", &v->spc_y},
        {s->spc, "regS", &v->spc_s},
        {s->spc, "regPC", &v->spc_pc},
        {s->spc, "dspRegister", &v->spc_dsp_address},
        {s->spc, "spc700TotalCycleCounter", &v->spc_total},
        {s->spc, "controlPort", &v->spc_control},
    };
    if (!require_all(spc_keys, std::size(spc_keys), error, capacity)) return false;
    for (int n = 0; n < 3; ++n) {
        char target[32], stage2[32], stage3[32];
        std::snprintf(target, sizeof target, "timer%dtarget", n);
        std::snprintf(stage2, sizeof stage2, "timer%dstage2", n);
        std::snprintf(stage3, sizeof stage3, "timer%dstage3", n);
        IntKey timer_keys[] = {
            {s->spc, target, &v->timer_target[n]},
            {s->spc, stage2, &v->timer_stage2[n]},
            {s->spc, stage3, &v->timer_stage3[n]},
        };
        if (!require_all(timer_keys, std::size(timer_keys), error, capacity)) return false;
    }
    // This order must agree with the indices import_apu_state uses. It differs from the main CPU's
    // table, since bits 3 to 5 here are H, B and P.
    static const char* const kSpcFlags[8] = {"flagC", "flagZ", "flagI", "flagH", "flagB", "flagP", "flagV", "flagN"};
    for (int i = 0; i < 8; ++i) {
        if (!json_find_bool(s->spc, kSpcFlags[i], &v->spc_flags[i])) {
            import_set_error(error, capacity, "missing SPC flag");
            return false;
        }
    }
    // Both directions of the four communication ports come from the CPU text, not the SPC text:
    // the 2140 group becomes in_ports and the f4 group out_ports.
    IntKey port_keys[] = {
        {s->cpu, "spcPort2140", &v->in_ports[0]}, {s->cpu, "spcPort2141", &v->in_ports[1]},
        {s->cpu, "spcPort2142", &v->in_ports[2]}, {s->cpu, "spcPort2143", &v->in_ports[3]},
        {s->cpu, "spcPortf4", &v->out_ports[0]},  {s->cpu, "spcPortf5", &v->out_ports[1]},
        {s->cpu, "spcPortf6", &v->out_ports[2]},  {s->cpu, "spcPortf7", &v->out_ports[3]},
    };
    if (!require_all(port_keys, std::size(port_keys), error, capacity)) return false;
    if (!json_find_byte_array(s->dsp, "dspValues", v->dsp_values, sizeof v->dsp_values)) {
        import_set_error(error, capacity, "invalid DSP register array");
        return false;
    }
    int64_t dma_active = 0;
    if (!json_require_int(s->ppu, "_dmaActive", &dma_active, error, capacity)) return false;
    // The import restores the channel registers and the HDMA flags but has no place for a general
    // transfer that is partly done, so such a bundle is refused.
    if (dma_active != 0) {
        import_set_error(error, capacity, "active general DMA is not importable safely");
        return false;
    }
    // Scroll and mode 7 registers take two writes to the same address, so the register image, with
    // its one byte per address, cannot supply their 16-bit values. They come from the PPU text
    // instead.
    IntKey ppu_keys[] = {
        {s->ppu, "_scroll1X", &v->scroll[0]},
        {s->ppu, "_scroll1Y", &v->scroll[1]},
        {s->ppu, "_scroll2X", &v->scroll[2]},
        {s->ppu, "_scroll2Y", &v->scroll[3]},
        {s->ppu, "_scroll3X", &v->scroll[4]},
        {s->ppu, "_scroll3Y", &v->scroll[5]},
        {s->ppu, "_scroll4X", &v->scroll[6]},
        {s->ppu, "_scroll4Y", &v->scroll[7]},
        {s->ppu, "_m7A", &v->m7[0]},
        {s->ppu, "_m7B", &v->m7[1]},
        {s->ppu, "_m7C", &v->m7[2]},
        {s->ppu, "_m7D", &v->m7[3]},
        {s->ppu, "_m7X", &v->m7[4]},
        {s->ppu, "_m7Y", &v->m7[5]},
        {s->ppu, "_fixedColor", &v->fixed_colour},
        {s->ppu, "_vramReadLatch", &v->vram_read_latch},
        {s->ppu, "_ophct", &v->ophct},
        {s->ppu, "_opvct", &v->opvct},
        {s->ppu, "_bgofs_latch", &v->bgofs_latch},
        {s->ppu, "_bghofs_latch", &v->bghofs_latch},
        {s->ppu, "_doTransferHDMA", &v->hdma_do_transfer},
        {s->ppu, "_terminatedHDMA", &v->hdma_terminated},
        {s->ppu, "_wramAddress", &v->wram_address},
    };
    return require_all(ppu_keys, std::size(ppu_keys), error, capacity);
}

// The translated code's CPU record as the bundle describes it.
void build_recomp_cpu(const PortableState* s, uint8_t* wram, RecompCpu* cpu) {
    *cpu = RecompCpu{};
    cpu->a = static_cast<uint16_t>(s->reg_a);
    cpu->x = static_cast<uint16_t>(s->reg_x);
    cpu->y = static_cast<uint16_t>(s->reg_y);
    cpu->s = static_cast<uint16_t>(s->reg_s);
    cpu->d = static_cast<uint16_t>(s->reg_d);
    // The bundle stores bank registers shifted up by 16 bits: 0x7E0000 becomes bank 0x7E.
    cpu->db = static_cast<uint8_t>(s->reg_db >> 16);
    cpu->pb = static_cast<uint8_t>(s->reg_pb >> 16);
    cpu->p = s->p;
    // P has to be in place before this call, which spreads it into the separate flag fields.
    // portable_state_import later copies those fields into the interpreter's registers. The
    // emulation flag is no part of P and is set by itself.
    tu_unpack_p(cpu);
    cpu->flag_e = s->e ? 1 : 0;
    cpu->wram = wram;
    cpu->master_clock = static_cast<uint64_t>(s->total_cycles);
    cpu->prev_master_clock = cpu->master_clock;
    // One cycle is counted for six master clocks, rounded down: a total of 605 gives 100.
    cpu->cycles = cpu->master_clock / 6;
}

void import_apu_state(ApuState* apu, const PortableState* s, const ImportValues* v) {
    std::memcpy(apu->ram, s->spc_ram, sizeof apu->ram);
    SpcState* spc = apu->spc;
    spc->a = static_cast<uint8_t>(v->spc_a);
    spc->x = static_cast<uint8_t>(v->spc_x);
    spc->y = static_cast<uint8_t>(v->spc_y);
    spc->sp = static_cast<uint8_t>(v->spc_s);
    spc->pc = static_cast<uint16_t>(v->spc_pc);
    apu->dsp_address = static_cast<uint8_t>(v->spc_dsp_address);
    uint64_t t = static_cast<uint64_t>(v->spc_total);
    apu->boot_mapped = (v->spc_control >> 7) & 1;
    for (int n = 0; n < 3; ++n) {
        ApuTimer& timer = apu->timers[n];
        // The target register has eight bits and its 0 stands for a full count of 256, so a bundle
        // value of 256 is stored as 0.
        timer.target = v->timer_target[n] == 256 ? 0 : static_cast<uint8_t>(v->timer_target[n]);
        timer.stage = static_cast<uint8_t>(v->timer_stage2[n]);
        timer.output = static_cast<uint8_t>(v->timer_stage3[n] & 0xF);
        timer.enabled = (v->spc_control >> n) & 1;
        uint8_t m = n < 2 ? 127 : 15;
        // The divider counts down from 127 for timers 0 and 1 and from 15 for timer 2, so the
        // phase follows from the total cycle count. At 130 cycles, 130 & 127 = 2 gives 125, and
        // 130 & 15 = 2 gives 13.
        timer.divider = static_cast<uint8_t>(m - (m & t));
    }
    spc->c = v->spc_flags[0];
    spc->z = v->spc_flags[1];
    spc->i = v->spc_flags[2];
    spc->h = v->spc_flags[3];
    spc->b = v->spc_flags[4];
    spc->p = v->spc_flags[5];
    spc->v = v->spc_flags[6];
    spc->n = v->spc_flags[7];
    spc->stopped = 0;
    apu->cycles_left = 0;
    apu->cycle_counter = static_cast<uint32_t>(t);
    apu->total_cycles = t;
    // The marks start at the same count as total_cycles, so no time lies between them and the
    // imported clock.
    for (uint64_t& mark : apu->timer_mark) mark = t;
    // The queue is emptied before the ports take their imported values, so entries from the
    // replaced machine do not linger beside them.
    apu_clear_port_queue(apu);
    for (int i = 0; i < 4; ++i) {
        apu->in_ports[i] = static_cast<uint8_t>(v->in_ports[i]);
        apu->out_ports[i] = static_cast<uint8_t>(v->out_ports[i]);
    }
    if (apu->dsp) {
        dsp_reset(apu->dsp);
        // The registers are replayed in ascending order through dsp_write after a reset, not
        // copied, so the unit's own write handling applies to each value.
        for (int reg = 0; reg < 128; ++reg) dsp_write(apu->dsp, static_cast<uint8_t>(reg), v->dsp_values[reg]);
    }
}

void import_ppu_state(PpuState* ppu, const PortableState* s, const ImportValues* v) {
    // The register image starts at $2000, so $2100 is index 0x100. Only addresses from $2000 to
    // $5FFF may be passed, since the index is not checked.
    auto io = [s](uint16_t addr) { return s->io[addr - 0x2000]; };
    // The reset comes first so that fields not assigned below hold their reset state and not
    // leftovers of the replaced machine.
    ppu_reset(ppu);
    ppu->inidisp = io(0x2100);
    ppu->obsel = io(0x2101);
    ppu->oamaddl = io(0x2102);
    ppu->oamaddh = io(0x2103);
    ppu->bgmode = io(0x2105);
    ppu->mosaic = io(0x2106);
    for (int i = 0; i < 4; ++i) ppu->bgsc[i] = io(static_cast<uint16_t>(0x2107 + i));
    ppu->tile_bases = static_cast<uint16_t>(io(0x210B) | io(0x210C) << 8);
    ppu->m7sel = io(0x211A);
    ppu->setini = io(0x2133);
    ppu->window_sel = static_cast<uint32_t>(io(0x2123)) | static_cast<uint32_t>(io(0x2124)) << 8 |
                      static_cast<uint32_t>(io(0x2125)) << 16;
    for (int i = 0; i < 4; ++i) ppu->window_pos[i] = io(static_cast<uint16_t>(0x2126 + i));
    ppu->window_logic = static_cast<uint16_t>(io(0x212A) | io(0x212B) << 8);
    ppu->tm = io(0x212C);
    ppu->ts = io(0x212D);
    ppu->tmw = io(0x212E);
    ppu->tsw = io(0x212F);
    ppu->cgwsel = io(0x2130);
    ppu->cgadsub = io(0x2131);
    for (int bg = 0; bg < 4; ++bg) {
        ppu->hofs[bg] = static_cast<uint16_t>(v->scroll[bg * 2]);
        ppu->vofs[bg] = static_cast<uint16_t>(v->scroll[bg * 2 + 1]);
    }
    // Going through 16 unsigned bits first gives the same result whether the bundle holds the
    // entry signed or unsigned: both 65280 and -256 end as -256.
    for (int i = 0; i < 4; ++i) ppu->m7_matrix[i] = static_cast<int16_t>(static_cast<uint16_t>(v->m7[i]));
    ppu->m7_centre[0] = static_cast<uint16_t>(v->m7[4]);
    ppu->m7_centre[1] = static_cast<uint16_t>(v->m7[5]);
    ppu->fixed_colour = static_cast<uint16_t>(v->fixed_colour);
    ppu->vram_read_buffer = static_cast<uint16_t>(v->vram_read_latch);
    ppu->latched_h = static_cast<uint16_t>(v->ophct);
    ppu->latched_v = static_cast<uint16_t>(v->opvct);
    ppu->scroll_latch = static_cast<uint8_t>(v->bgofs_latch);
    ppu->scroll_latch2 = static_cast<uint8_t>(v->bghofs_latch);

    ppu->vram_addr = static_cast<uint16_t>(io(0x2116) | io(0x2117) << 8);
    uint8_t vmain = io(0x2115);
    ppu->vram_inc_high = vmain >> 7;
    ppu->vram_remap = (vmain >> 2) & 3;
    // The two low bits of $2115 choose the address step in words: 0 gives 1, 1 gives 32, and both
    // 2 and 3 give 128.
    ppu->vram_inc = (vmain & 3) == 0 ? 1 : (vmain & 3) == 1 ? 32 : 128;
    ppu->cgram_addr = io(0x2121);
    // The two-write toggles of CGRAM, here, and OAM, below, restart at the first byte, so the next
    // write to either port is taken as a low half.
    ppu->cgram_second = 0;
    ppu->oam_addr = ppu->oamaddl;
    ppu->oam_high_flag = ppu->oamaddh & 1;
    ppu->oam_second = 0;
    ppu->m7_latch = ppu->scroll_latch;
    // Derived from the frame number's parity: even frames give 1 and odd frames 0.
    ppu->field = (s->frame_no % 2 == 0) ? 1 : 0;
    ppu->overscan_latch = (ppu->setini >> 2) & 1;
    ppu->interlace_latch = ppu->setini & 1;

    for (int i = 0; i < 256; ++i) {
        // The files hold words low byte first, so the bytes 0xFF 0x7F become 0x7FFF. OAM's first
        // 512 bytes and VRAM are joined the same way, while OAM's last 32 bytes stay a byte table.
        ppu->mem.cgram[i] = static_cast<uint16_t>(s->cgram[i * 2] | s->cgram[i * 2 + 1] << 8);
        ppu->mem.oam[i] = static_cast<uint16_t>(s->oam[i * 2] | s->oam[i * 2 + 1] << 8);
    }
    std::memcpy(ppu->mem.oam_high, s->oam + 512, sizeof ppu->mem.oam_high);
    for (int i = 0; i < 32768; ++i)
        ppu->mem.vram[i] = static_cast<uint16_t>(s->vram[i * 2] | s->vram[i * 2 + 1] << 8);
}

void import_dma_and_console(ConsoleState* console, const PortableState* s, const ImportValues* v) {
    auto io = [s](uint16_t addr) { return s->io[addr - 0x2000]; };
    DmaState* dma = console->dma;
    dma_reset(dma);
    // Covers the eight channels' sixteen addresses each through dma_write. The HDMA flags are set
    // after this replay so that the bundle's values are the last ones stored.
    for (uint16_t addr = 0x4300; addr <= 0x437F; ++addr) dma_write(dma, addr, io(addr));
    uint8_t hdmaen = io(0x420C);
    for (int n = 0; n < 8; ++n) {
        DmaChannel& c = dma->channels[n];
        c.hdma_enable = (hdmaen >> n) & 1;
        c.hdma_do_transfer = (v->hdma_do_transfer >> n) & 1;
        c.hdma_terminated = (v->hdma_terminated >> n) & 1;
    }
    io_hdmaen_shadow_set(hdmaen);
    g_io.fastrom = io(0x420D) & 1;
    console->hpos = 0;
    console->vpos = 0;
    uint8_t nmitimen = io(0x4200);
    console->nmi_enable = (nmitimen >> 7) & 1;
    console->v_irq_enable = (nmitimen >> 5) & 1;
    console->h_irq_enable = (nmitimen >> 4) & 1;
    console->auto_joypad_enable = nmitimen & 1;
    // The timer compare values have nine bits: with 0x01 in $4208 and 0x20 in $4207 the horizontal
    // value is 0x120, or 288.
    console->htime = static_cast<uint16_t>((io(0x4208) & 1) << 8 | io(0x4207));
    console->vtime = static_cast<uint16_t>((io(0x420A) & 1) << 8 | io(0x4209));
    // Seventeen bits address the 0x20000 bytes of WRAM, so the mask keeps the port address inside
    // the buffer.
    console->wram_port_address = static_cast<uint32_t>(v->wram_address) & 0x1FFFF;
    console->in_vblank = 1;
    console->nmi_flag = 0;
    console->irq_flag = 0;
}

} // namespace

bool portable_state_import(const char* folder, char* error, size_t capacity) {
    ConsoleState* console = runtime_console();
    // The DSP is left out of this test because import_apu_state copes without one. The other units
    // are dereferenced unconditionally later on.
    if (!console || !console->wram || !console->cpu || !console->apu || !console->apu->spc || !console->ppu ||
        !console->dma) {
        import_set_error(error, capacity, "no running machine to import the state into");
        return false;
    }
    PortableState s{};
    ImportValues* v = static_cast<ImportValues*>(std::calloc(1, sizeof(ImportValues)));
    if (!v) {
        import_set_error(error, capacity, "out of memory importing state");
        return false;
    }
    bool ok = portable_state_read(folder, &s, error, capacity);
    RecompCpu cpu{};
    if (ok) {
        build_recomp_cpu(&s, console->wram, &cpu);
        // The start address must have a translated body, since resume_pc is set to it below. The
        // record built here points at the machine's WRAM but writes nothing to it.
        if (!recomp_has_body(&cpu, s.start_pc)) {
            import_set_error(error, capacity, "saved CPU PC is absent from the recomp dispatch table");
            ok = false;
        }
    }
    ok = ok && read_import_values(&s, v, error, capacity);
    if (!ok) {
        portable_state_free(&s);
        std::free(v);
        return false;
    }

    // Everything is checked: from here on the machine is replaced.
    std::memcpy(console->wram, s.wram, kWramBytes);
    // WRAM was copied into the existing buffer, so the pointer inside this record stays valid.
    g_cpu = cpu;

    CoreCpuRegs* core = console->cpu;
    // The interpreter's registers are filled from the same record as g_cpu, so both descriptions
    // of the CPU agree. The PC comes from the bundle directly and without its bank, which goes
    // into pb.
    core->a = cpu.a;
    core->x = cpu.x;
    core->y = cpu.y;
    core->sp = cpu.s;
    core->pc = static_cast<uint16_t>(s.reg_pc);
    core->d = cpu.d;
    core->pb = cpu.pb;
    core->db = cpu.db;
    core->flag_c = cpu.flag_c;
    core->flag_z = cpu.flag_z;
    core->flag_i = cpu.flag_i;
    core->flag_d = cpu.flag_d;
    core->flag_x = cpu.flag_x;
    core->flag_m = cpu.flag_m;
    core->flag_v = cpu.flag_v;
    core->flag_n = cpu.flag_n;
    core->flag_e = cpu.flag_e;

    import_apu_state(console->apu, &s, v);
    import_ppu_state(console->ppu, &s, v);
    import_dma_and_console(console, &s, v);

    GameFrameState* frame = game_frame_state();
    frame->resume_pc = s.start_pc;
    frame->started = 1;
    frame->last_result = 1;
    // The frame deadline, pacing clock and console anchor are all set from the imported master
    // clock. Left at the old machine's values, their differences from the new clock would be
    // meaningless.
    frame->deadline = g_cpu.master_clock + kGameFrameClocks;
    g_runtime_frame.frame_counter = static_cast<uint32_t>(s.frame_no);
    g_io.pace_last_clock = g_cpu.master_clock;
    console->clock_anchor = g_cpu.master_clock;
    lle_set_deadline(0);
    // Runs after the memories and registers are replaced, so caches filled again later draw on the
    // imported state.
    ws_reset_caches_full();
    stream_state_reset();

    portable_state_free(&s);
    std::free(v);
    return true;
}
