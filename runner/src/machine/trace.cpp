// Trace files and frame dumps.
#include "trace.h"
#include "util/le_bytes.h"

#include "util/digest.h"
#include "util/env.h"
#include "util/file_sync.h"
#include "util/output_file.h"
#include "util/path_text.h"
#include "runtime.h"
#include "runtime_state.h"
#include "snes/apu/apu.h"
#include "snes/system/console.h"
#include "snes/apu/dsp.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

// One memory trace: decided once, its file, its own frame count and the copy
// of the memory as of the last traced frame.
struct MemTrace {
    int decided;  // 0 undecided, 1 on, -1 off
    FILE* file;
    // Counts the calls that had memory to look at, from 1; it is not the runtime's own frame
    // counter.
    uint32_t f;
    bool dumped;
    // Sized for the largest trace, the 64 KiB of APU RAM; a size passed to mem_trace must not
    // exceed it.
    uint8_t copy[0x10000];
};

struct DspOutTrace {
    int decided;
    FILE* file;
    bool noted;
    // The ring position up to which samples have been handled; the next call goes on from there.
    uint32_t count;
};

struct FrameDump {
    char dir[512];
    uint32_t start, end;
};

struct FrameBmp {
    bool read;
    const char* path;
    long frame;       // -1: every 60th call
    const char* dir;
    // start moves on as images are written: it holds the next frame due, not the first one asked
    // for.
    long start, end, step;
    bool written_once;
    uint32_t calls;
};

struct TraceState {
    MemTrace wram, apuram, dspreg;
    DspOutTrace dspout;
    FrameDump dump;
    FrameBmp bmp;
};

// Zeroed at program start, which makes every trace undecided; trace_reset gets back to this state
// with a memset, so the members must stay plain data.
TraceState g_trace;

// The trace's file, opened once as the writer treats a path: a pipe no
// program reads, a dangling link or a folder is refused at once with its
// reason; a file that cannot be made leaves the trace off without a word.
bool decide(int* decided, FILE** file, const char* var, OutputFileMode mode) {
    // An unset or empty variable settles on -1 as firmly as a path settles on 1, so a later change
    // of the environment counts only after trace_reset.
    if (*decided == 0) {
        const char* v = env_value(var);
        *decided = (v && *v) ? 1 : -1;
        if (*decided == 1) {
            *file = output_log_open("trace", var, v, mode);
            if (!*file) *decided = -1;
        }
    }
    return *decided == 1;
}

// Writes one JSON line per byte. The first call lists the whole memory with old given as 0x00;
// later calls list only the bytes that differ from the copy. A byte at 0x10 going from 0x05 to
// 0x06 on the second call gives f 2, adr 0x00010, old 0x05, val 0x06.
void mem_trace(MemTrace* t, const char* var, const uint8_t* mem, uint32_t size) {
    if (!decide(&t->decided, &t->file, var, OutputFileMode::kAppend)) return;
    // Memory that is gone for a while neither counts as a frame nor disturbs the copy, so the next
    // difference is taken against the last frame seen.
    if (!mem) return;
    t->f++;
    if (!t->dumped) {
        for (uint32_t i = 0; i < size; ++i)
            std::fprintf(t->file, "{\"f\":%u,\"adr\":\"0x%05x\",\"old\":\"0x00\",\"val\":\"0x%02x\"}\n", t->f, i,
                         mem[i]);
        std::memcpy(t->copy, mem, size);
        t->dumped = true;
    } else {
        for (uint32_t i = 0; i < size; ++i) {
            if (mem[i] == t->copy[i]) continue;
            std::fprintf(t->file, "{\"f\":%u,\"adr\":\"0x%05x\",\"old\":\"0x%02x\",\"val\":\"0x%02x\"}\n", t->f, i,
                         t->copy[i], mem[i]);
            t->copy[i] = mem[i];
        }
    }
    // Flushing only every 30th frame keeps the cost down; the lines since then may still sit in
    // the stream's buffer.
    if (t->f % 30 == 0) std::fflush(t->file);
}

ApuState* trace_apu() {
    ConsoleState* c = runtime_console();
    return c ? c->apu : nullptr;
}


void close_file(FILE** f) {
    if (*f) std::fclose(*f);
    *f = nullptr;
}

} // namespace

// The files are closed first because the memset wipes their pointers. It also clears the frame
// dump's folder and range, so the callback that reads them is removed as well.
void trace_reset() {
    close_file(&g_trace.wram.file);
    close_file(&g_trace.apuram.file);
    close_file(&g_trace.dspreg.file);
    close_file(&g_trace.dspout.file);
    std::memset(&g_trace, 0, sizeof g_trace);
    runtime_set_frame_callback(nullptr);
}

void trace_wram_frame() { mem_trace(&g_trace.wram, "KESTRUN_WRAM_TRACE_FILE", runtime_wram(), 0x2000); }

void trace_apuram_frame() {
    ApuState* apu = trace_apu();
    // Without an APU the decision is put off, so no file is opened before there is something to
    // trace. Once decided, a missing APU is passed on as null and mem_trace skips the frame.
    if (g_trace.apuram.decided == 0 && !apu) return;
    mem_trace(&g_trace.apuram, "KESTRUN_APURAM_TRACE_FILE", apu ? apu->ram : nullptr, 0x10000);
}

void trace_dspreg_frame() {
    ApuState* apu = trace_apu();
    if (g_trace.dspreg.decided == 0 && !(apu && apu->dsp)) return;
    mem_trace(&g_trace.dspreg, "KESTRUN_DSPREG_TRACE_FILE", apu && apu->dsp ? apu->dsp->st.regs : nullptr, 0x80);
}

void trace_dspout_frame() {
    DspOutTrace& t = g_trace.dspout;
    ApuState* apu = trace_apu();
    if (t.decided == 0 && !(apu && apu->dsp)) return;
    if (!decide(&t.decided, &t.file, "KESTRUN_DSPOUT", OutputFileMode::kTruncate)) return;
    if (!apu || !apu->dsp) return;
    const DspBlock& st = apu->dsp->st;
    // The first call only notes the ring's position: samples made before the trace began are not
    // written.
    if (!t.noted) {
        t.noted = true;
        t.count = st.ring_write;
        return;
    }
    // The position runs on past the ring's size and only the index is masked. Each step writes
    // four bytes, the two 16-bit channels low byte first.
    for (uint32_t c = t.count; c != st.ring_write; ++c) {
        uint8_t b[4];
        put_u16(b, static_cast<uint16_t>(st.ring[c & kDspRingMask][0]));
        put_u16(b + 2, static_cast<uint16_t>(st.ring[c & kDspRingMask][1]));
        std::fwrite(b, 1, sizeof b, t.file);
    }
    t.count = st.ring_write;
}

uint32_t crc32_compute(const void* bytes, size_t length) { return crc32(bytes, length); }

void framedump_start(const char* directory) {
    FrameDump& d = g_trace.dump;
    // The folder's name is used whole or not at all: a cut one would put
    // the frames in another folder.
    if (!name_copy_whole(d.dir, sizeof d.dir, directory ? directory : "")) {
        std::fprintf(stderr, "framedump: no frames are dumped: the folder's name is too long (more than %zu "
                             "characters): %s\n",
                     sizeof d.dir - 1, directory);
        return;
    }
    const char* s = env_value("KESTRUN_FRAMEDUMP_START");
    const char* e = env_value("KESTRUN_FRAMEDUMP_END");
    // Base 0 lets the number be written as 64 or 0x40. Both ends of the range are included, and
    // without an end variable the dump has no upper limit.
    d.start = s && *s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 0)) : 0;
    d.end = e && *e ? static_cast<uint32_t>(std::strtoul(e, nullptr, 0)) : 0xFFFFFFFFu;
    // The result is not looked at, since a folder that already exists also makes mkdir fail.
    // Parent folders are not created.
    mkdir(d.dir, 0777);
    // Installed only after the folder and range are set, because the callback reads both.
    runtime_set_frame_callback(framedump_frame_callback);
    std::fprintf(stderr, "framedump: writing to '%s' frames %u..%u\n", d.dir, d.start, d.end);
}

void framedump_frame_callback(uint32_t frame, const uint8_t* wram) {
    const FrameDump& d = g_trace.dump;
    if (!wram || frame < d.start || frame > d.end) return;
    // Each a whole file through the one writer (a diagnostic file: not
    // flushed to the disk); one that cannot be written is skipped.
    char path[640];
    std::snprintf(path, sizeof path, "%s/frame_%06u.json", d.dir, frame);
    // The text must fit whole, as snprintf's result is used as the length to write; with the
    // widest numbers it stays below 90 characters.
    char text[128];
    const int n = std::snprintf(text, sizeof text,
                                "{\n  \"frame\": %u,\n  \"wram_size\": %u,\n  \"crc32_wram\": \"0x%08X\"\n}\n", frame,
                                kRuntimeWramSize, crc32_compute(wram, kRuntimeWramSize));
    write_file_bytes(path, text, static_cast<size_t>(n), nullptr, 0, kFileWriteNoSync);
    std::snprintf(path, sizeof path, "%s/frame_%06u_wram.bin", d.dir, frame);
    write_file_bytes(path, wram, kRuntimeWramSize, nullptr, 0, kFileWriteNoSync);
}

// For 256 by 224 pixels the image takes 229376 bytes and the file 229430. Fields not set here stay
// zero, among them the compression field, which means plain pixels.
void bmp_header(uint8_t h[kBmpHeaderBytes], int width, int height) {
    const uint32_t bytes = static_cast<uint32_t>(width) * static_cast<uint32_t>(height) * 4;
    std::memset(h, 0, kBmpHeaderBytes);
    h[0] = 'B';
    h[1] = 'M';
    put_u32(h + 2, bytes + 54);
    put_u32(h + 10, 54);
    put_u32(h + 14, 40);
    put_u32(h + 18, static_cast<uint32_t>(width));
    // A negative height tells readers that the top row comes first, so the pixels can be written
    // in the order they come.
    put_u32(h + 22, static_cast<uint32_t>(-height));
    put_u16(h + 26, 1);
    put_u16(h + 28, 32);
    put_u32(h + 34, bytes);
}

bool bmp_write_frame(const char* path, const uint32_t* pixels, int width, int height) {
    // A negative side cast to size_t would become a huge allocation. A zero side passes and gives
    // a header without pixels.
    if (width < 0 || height < 0) return false;
    std::vector<uint8_t> bytes(kBmpHeaderBytes + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    bmp_header(bytes.data(), width, height);
    // Each pixel's four bytes as they lie in memory (little-endian words).
    uint8_t* out = bytes.data() + kBmpHeaderBytes;
    for (size_t i = 0, n = static_cast<size_t>(width) * static_cast<size_t>(height); i < n; ++i, out += 4)
        put_u32(out, pixels[i]);
    // The whole image through the one writer (not flushed to the disk).
    return write_file_bytes(path, bytes.data(), bytes.size(), nullptr, 0, kFileWriteNoSync);
}

void frame_present_and_dump(uint8_t* dest, int dest_pitch, const uint32_t* pixels, int width, int height) {
    // dest_pitch is in bytes while the source rows are packed at width pixels. A null dest skips
    // the copy, but the images below are still written.
    for (int y = 0; dest && y < height; ++y)
        std::memcpy(dest + static_cast<size_t>(y) * dest_pitch, pixels + static_cast<size_t>(y) * width,
                    static_cast<size_t>(width) * 4);
    FrameBmp& b = g_trace.bmp;
    // The settings are read on the first call and kept until trace_reset.
    if (!b.read) {
        b.read = true;
        b.path = env_value("KESTRUN_FRAME_BMP");
        b.frame = static_cast<long>(env_int("KESTRUN_FRAME_BMP_FRAME", -1));
        b.dir = env_value("KESTRUN_FRAME_BMP_DIR");
        if (b.dir && *b.dir) {
            b.start = static_cast<long>(env_int("KESTRUN_FRAME_BMP_START", 0));
            b.end = static_cast<long>(env_int("KESTRUN_FRAME_BMP_END", 2147483647));
            b.step = static_cast<long>(env_int("KESTRUN_FRAME_BMP_STEP", 60));
            // A step of zero or less would keep start from advancing, and the loop below would not
            // end.
            if (b.step <= 0) b.step = 60;
        }
    }
    const long counter = static_cast<long>(g_runtime_frame.frame_counter);
    b.calls++;
    if (b.path && *b.path) {
        if (b.frame >= 0) {
            // At or after the frame asked for, so a counter that jumps past it still gives an
            // image. The flag is set whether or not the write succeeds, so there is one attempt.
            if (!b.written_once && counter >= b.frame) {
                b.written_once = true;
                bmp_write_frame(b.path, pixels, width, height);
            }
        } else if (b.calls % 60 == 0) {
            bmp_write_frame(b.path, pixels, width, height);
        }
    }
    if (b.dir && *b.dir && b.start >= 0) {
        // Catches up when the counter has jumped: with start 0, step 60 and counter 130 it writes
        // images 0, 60 and 120, all showing the current picture, and leaves 180 as the next one
        // due. A negative start turns the series off.
        while (counter >= b.start && b.end >= b.start) {
            // Named whole, whatever the folder's length.
            char number[32];
            std::snprintf(number, sizeof number, "%06ld", b.start);
            const std::string path = std::string(b.dir) + "/frame_" + number + ".bmp";
            bmp_write_frame(path.c_str(), pixels, width, height);
            b.start += b.step;
        }
    }
}
