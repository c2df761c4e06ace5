// The presenter's record and its lock: what the presenter (present/presenter.h)
// and its back ends (present/d3d11_presenter.h, the overlay's renderer)
// share. The back ends use this, never the presenter's interface, so the
// presenter uses its back ends and not the reverse.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <mutex>

#include "present/shader_passes.h"

struct D3dDevice;
struct D3dContext;
struct DxgiSwapChain;
struct D3dWaitable;
struct D3dTexture2D;
struct D3dShaderResourceView;
struct D3dRenderTargetView;
struct D3dVertexShader;
struct D3dPixelShader;
struct D3dBuffer;
struct D3dSamplerState;
struct D3dRasterizerState;

struct D3dTarget {
    D3dTexture2D* texture;
    D3dShaderResourceView* srv;
    D3dRenderTargetView* rtv;
    int width;
    int height;
};

// The Direct3D objects of the presenter's record.
struct D3dBackEnd {
    D3dDevice* device;
    D3dContext* context;
    DxgiSwapChain* swap_chain;
    D3dWaitable* waitable;
    unsigned max_frame_latency;    // 1 or 2; 0 until set
    D3dRenderTargetView* back_buffer_view;
    int back_buffer_width;
    int back_buffer_height;
    unsigned swap_chain_flags;
    D3dVertexShader* vertex_shader;
    D3dPixelShader* pixel_shaders[kShaderPassCount];
    D3dBuffer* constants;
    D3dSamplerState* point_sampler;
    D3dSamplerState* linear_sampler;
    D3dRasterizerState* rasterizer;
    D3dTarget targets[kPassTextureCount];
    int libraries_loaded;
};

// Statistics of the swap chain for the pacing log.
struct PresentStatsSample {
    uint32_t last_present_count;
    uint32_t present_count;
    uint32_t present_refresh_count;
    uint32_t sync_refresh_count;
    int64_t sync_qpc_time;
    uint32_t disjoint;
    uint32_t valid;
};
static_assert(sizeof(PresentStatsSample) == 32);

// The presenter's record, one for the program's life; cleared when a
// presenter is selected and again at shutdown.
struct PresenterState {
    SDL_Window* window;
    void* native_window;   // window-system handle SDL reports, null when it reports none
    int native_subsystem;  // SDL_SYSWM_TYPE of that handle
    int d3d11_active;
    int opengl_active;
    char error[200];       // last Direct3D failure text, empty after a successful creation
    D3dBackEnd d3d;        // the Direct3D objects (above; created by present/d3d11_presenter.h)
};
extern PresenterState g_presenter;

// Serialises every presentation (main thread and display thread).
extern std::mutex present_lock;
