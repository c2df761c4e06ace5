// Direct3D 11 back end of the presenter, on the layer of present/d3d11/: a
// flip-model swap chain on the program's window, the seven passes compiled
// from their HLSL text at start-up, and a frame-latency waitable object for
// the pacing and the display thread. Renders and presents under
// present_lock; created and destroyed on the main thread.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "present/presenter_state.h"
#include "present/shader_passes.h"

struct HostSettings;
struct D3dBlob;

using D3dCompileFn = long (*)(const char* source, size_t length, const char* source_name, const void* defines,
                              const void* include, const char* entry, const char* target, unsigned flags1,
                              unsigned flags2, D3dBlob** code, D3dBlob** errors);

// `window` is the program's window (the swap chain is built on it).
int d3d11_presenter_create(SDL_Window* window);
int d3d11_presenter_render(const void* pixels, int pw, int ph, int display_width, const HostSettings* settings);
long d3d_present(int sync_interval);
int d3d_wait_frame_latency(int milliseconds);
void d3d_frame_statistics(PresentStatsSample* sample);
void d3d_read_backbuffer(void* destination, int width, int height);
void d3d11_presenter_destroy();
void d3d_set_error(const char* name, long code);
D3dBlob* d3d_compile_entry(D3dCompileFn compile, const char* entry, const char* target);
int d3d_texture_ensure(D3dTarget* target, int width, int height, int dynamic);
int d3d_begin_frame(int* width, int* height);
int d3d_run_pass(int pass, const D3dTarget* input, const D3dTarget* output, int x, int y, int width, int height,
                 ShaderUniforms* uniforms);

// Rows at the top of the window the picture leaves free (the menu bar).
void d3d11_presenter_set_top_inset(int rows);
// The back buffer's size (0 x 0 while inactive).
void d3d11_presenter_backbuffer_size(int* width, int* height);
// The maximum frame latency set at creation (0 when Direct3D never set one).
unsigned d3d11_presenter_max_frame_latency();
// Makes the device lost, as a driver reset would (tests).
void d3d11_presenter_simulate_device_loss();
// Presents stay queued while held (tests of the waitable object).
void d3d11_presenter_hold_queue_for_test(int hold);
// 1 when the device exists and is lost.
int d3d11_presenter_device_lost();
// The swap chain's Vulkan present mode (see dxgi_swap_chain_present_mode).
int d3d11_presenter_present_mode();
// The Vulkan device's name ("" while inactive).
const char* d3d11_presenter_device_name();

// The HLSL text of the passes.
const char* shader_text_hlsl();
size_t shader_text_hlsl_length();
