// A small Direct3D 11 / DXGI layer of our own on Vulkan: the objects and
// calls the Direct3D presenter uses (device and immediate context, a
// flip-model swap chain with its frame-latency waitable object, 2D textures,
// views, shaders, one kind of constant buffer, samplers, a rasterizer state,
// four-vertex strip draws, present with a sync interval, present statistics,
// back-buffer read-back, device loss), with result codes in the platform's
// numbering. Procedural: every object is a record made by a create call and
// ended by its release call.
//
// How the pieces map onto Vulkan:
// - Every image stays in the general layout; the context records into one of
//   three command buffers ("batches") and puts a full memory barrier before
//   each render pass, clear or copy, so no pass reads what the one before it
//   is still writing.
// - Write-discard maps take a fresh slice of the current batch's upload ring
//   (dynamic textures are copied into their image when unmapped); a staging
//   texture is a host-visible buffer, and mapping it for reading waits for
//   the commands that filled it.
// - The swap chain's back buffer is an image of the layer's own (B8G8R8A8,
//   colour target and transfer source). A present acquires a swap-chain
//   image, copies the back buffer into it and presents it; sync interval 0
//   presents with the immediate mode (mailbox where it is missing), 1 and
//   more with FIFO, and the Vulkan swap chain is re-created when that class
//   changes. An interval n above 1 presents the back buffer n times in FIFO,
//   so the picture is held n refreshes.
// - Direct3D's clip space (y up, top-left origin of the viewport) becomes
//   Vulkan's by a viewport of negative height; shaders keep Direct3D's
//   vertex positions.
// - The frame-latency waitable object is signalled while fewer presents than
//   the maximum frame latency are queued (a present leaves the queue when the
//   commands of its copy have completed).
// - A lost Vulkan device, and one lost on request (d3d_device_simulate_loss),
//   reports "device removed" from then on.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

// Result codes.
using D3dResult = long;
constexpr D3dResult kD3dOk = 0;
constexpr D3dResult kD3dFalse = 1;
constexpr D3dResult kDxgiErrorInvalidCall = 0x887A0001L;
constexpr D3dResult kDxgiErrorNotFound = 0x887A0002L;
constexpr D3dResult kDxgiErrorUnsupported = 0x887A0004L;
constexpr D3dResult kDxgiErrorDeviceRemoved = 0x887A0005L;
constexpr D3dResult kDxgiErrorDeviceHung = 0x887A0006L;
constexpr D3dResult kDxgiErrorDeviceReset = 0x887A0007L;
constexpr D3dResult kDxgiErrorWasStillDrawing = 0x887A000AL;
constexpr D3dResult kDxgiErrorFrameStatisticsDisjoint = 0x887A000BL;
constexpr D3dResult kE_Fail = 0x80004005L;
constexpr D3dResult kE_OutOfMemory = 0x8007000EL;
constexpr D3dResult kE_InvalidArg = 0x80070057L;
inline bool d3d_failed(D3dResult r) { return r < 0 || (r & 0x80000000L) != 0; }

// Waits.
constexpr unsigned kD3dWaitObject0 = 0;
constexpr unsigned kD3dWaitTimeout = 0x102;

enum D3dDriverType { kD3dDriverHardware = 1, kD3dDriverWarp = 5 };
constexpr unsigned kD3dCreateBgraSupport = 0x20;
constexpr unsigned kD3dSdkVersion = 7;

enum D3dFormat {
    kD3dFormatUnknown = 0,
    kD3dFormatR16G16B16A16Float = 10,
    kD3dFormatB8G8R8A8Unorm = 87,
};
enum D3dUsage { kD3dUsageDefault = 0, kD3dUsageImmutable = 1, kD3dUsageDynamic = 2, kD3dUsageStaging = 3 };
constexpr unsigned kD3dBindConstantBuffer = 0x4;
constexpr unsigned kD3dBindShaderResource = 0x8;
constexpr unsigned kD3dBindRenderTarget = 0x20;
constexpr unsigned kD3dCpuAccessWrite = 0x10000;
constexpr unsigned kD3dCpuAccessRead = 0x20000;
enum D3dMapType { kD3dMapRead = 1, kD3dMapWriteDiscard = 4 };
enum D3dTopology { kD3dTopologyUndefined = 0, kD3dTopologyTriangleStrip = 5 };

enum DxgiSwapEffect { kDxgiSwapEffectFlipSequential = 3, kDxgiSwapEffectFlipDiscard = 4 };
constexpr unsigned kDxgiUsageRenderTargetOutput = 0x20;
constexpr unsigned kDxgiSwapChainFlagFrameLatencyWaitable = 0x40;
enum DxgiScaling { kDxgiScalingStretch = 0, kDxgiScalingNone = 1 };
enum DxgiAlphaMode { kDxgiAlphaModeUnspecified = 0, kDxgiAlphaModeIgnore = 3 };
constexpr unsigned kDxgiMwaNoWindowChanges = 0x1;
constexpr unsigned kDxgiMwaNoAltEnter = 0x2;

enum D3dFilter { kD3dFilterPoint = 0, kD3dFilterLinear = 0x15 };
enum D3dAddress { kD3dAddressClamp = 3 };
enum D3dFill { kD3dFillSolid = 3 };
enum D3dCull { kD3dCullNone = 1 };

// Compiler flags: the optimisation level is accepted; glslang's SPIR-V
// generator has only one.
constexpr unsigned kD3dCompileOptimizationLevel3 = 1u << 15;

struct D3dDevice;
struct D3dContext;
struct D3dTexture2D;
struct D3dShaderResourceView;
struct D3dRenderTargetView;
struct D3dBuffer;
struct D3dVertexShader;
struct D3dPixelShader;
struct D3dSamplerState;
struct D3dRasterizerState;
struct DxgiFactory;
struct DxgiSwapChain;
struct D3dWaitable;

struct D3dBlob {
    void* data;
    size_t size;
};

struct D3dTexture2DDesc {
    int width, height;
    int mip_levels, array_size;
    int format;  // D3dFormat
    int sample_count, sample_quality;
    int usage;   // D3dUsage
    unsigned bind_flags, cpu_access_flags, misc_flags;
};

struct D3dMapped {
    void* data;
    unsigned row_pitch;
    unsigned depth_pitch;
};

struct D3dViewport {
    float x, y, width, height, min_depth, max_depth;
};

struct D3dSamplerDesc {
    int filter;  // D3dFilter
    int address_u, address_v, address_w;
    float mip_lod_bias;
    unsigned max_anisotropy;
    int comparison;
    float border_color[4];
    float min_lod, max_lod;
};

struct D3dRasterizerDesc {
    int fill_mode, cull_mode;
    int front_counter_clockwise;
    int depth_bias;
    float depth_bias_clamp, slope_scaled_depth_bias;
    int depth_clip_enable, scissor_enable, multisample_enable, antialiased_line_enable;
};

struct DxgiSwapChainDesc {
    int width, height;
    int format;  // D3dFormat
    int stereo;
    int sample_count, sample_quality;
    unsigned buffer_usage;
    int buffer_count;
    int scaling;      // DxgiScaling
    int swap_effect;  // DxgiSwapEffect
    int alpha_mode;   // DxgiAlphaMode
    unsigned flags;
};

struct DxgiFrameStatistics {
    uint32_t present_count;
    uint32_t present_refresh_count;
    uint32_t sync_refresh_count;
    int64_t sync_qpc_time;
};

// ---- loading
// Loads the layer's libraries (the Vulkan loader). False when one is
// missing (`missing` then names its file) or lacks its entry points
// (`missing` null). The compiler is linked in and cannot be missing.
bool d3d_layer_load(const char** missing);

// ---- device and context
D3dResult d3d11_create_device(int driver_type, unsigned flags, unsigned sdk_version,
                              D3dDevice** device, D3dContext** context);
void d3d_device_release(D3dDevice* device);
void d3d_context_release(D3dContext* context);
D3dResult d3d_device_removed_reason(const D3dDevice* device);  // kD3dOk while usable
// Makes the device lost, as a driver reset would (tests, diagnostics).
void d3d_device_simulate_loss(D3dDevice* device);
// The Vulkan device's name ("" without a device).
const char* d3d_device_name(const D3dDevice* device);
int d3d_device_driver_type(const D3dDevice* device);

// ---- DXGI factory and swap chain
D3dResult dxgi_get_factory(D3dDevice* device, DxgiFactory** factory);
void dxgi_factory_release(DxgiFactory* factory);
// `window` null makes a swap chain without a window (presents only finish
// the frame's commands; for tests and benchmarks without a display).
D3dResult dxgi_create_swap_chain_for_window(DxgiFactory* factory, D3dDevice* device,
                                            SDL_Window* window, const DxgiSwapChainDesc* desc,
                                            DxgiSwapChain** swap_chain);
D3dResult dxgi_make_window_association(DxgiFactory* factory, SDL_Window* window, unsigned flags);
void dxgi_swap_chain_release(DxgiSwapChain* swap_chain);
D3dResult dxgi_swap_chain_get_desc(const DxgiSwapChain* swap_chain, DxgiSwapChainDesc* desc);
D3dResult dxgi_swap_chain_set_maximum_frame_latency(DxgiSwapChain* swap_chain, unsigned latency);
unsigned dxgi_swap_chain_maximum_frame_latency(const DxgiSwapChain* swap_chain);
D3dWaitable* dxgi_swap_chain_get_frame_latency_waitable_object(DxgiSwapChain* swap_chain);
// Adds a reference to the back buffer; release it with d3d_texture_release.
D3dResult dxgi_swap_chain_get_buffer(DxgiSwapChain* swap_chain, int index, D3dTexture2D** buffer);
D3dResult dxgi_swap_chain_resize_buffers(DxgiSwapChain* swap_chain, int buffer_count, int width,
                                         int height, int format, unsigned flags);
D3dResult dxgi_swap_chain_present(DxgiSwapChain* swap_chain, int sync_interval, unsigned flags);
D3dResult dxgi_swap_chain_get_last_present_count(DxgiSwapChain* swap_chain, uint32_t* count);
D3dResult dxgi_swap_chain_get_frame_statistics(DxgiSwapChain* swap_chain, DxgiFrameStatistics* stats);
// Vulkan present mode now in use: 0 immediate, 1 mailbox, 2 FIFO, -1 none
// (no window or no Vulkan swap chain yet).
int dxgi_swap_chain_present_mode(const DxgiSwapChain* swap_chain);
// Presents stop leaving the queue while held (tests of the waitable object).
void dxgi_swap_chain_hold_queue_for_test(DxgiSwapChain* swap_chain, int hold);

// The waitable object: kD3dWaitObject0 when signalled within `milliseconds`,
// else kD3dWaitTimeout. Safe from any thread.
unsigned d3d_wait_for_single_object(D3dWaitable* waitable, unsigned milliseconds);
void d3d_close_handle(D3dWaitable* waitable);

// ---- resources
D3dResult d3d_create_texture2d(D3dDevice* device, const D3dTexture2DDesc* desc, D3dTexture2D** texture);
void d3d_texture_add_ref(D3dTexture2D* texture);
void d3d_texture_release(D3dTexture2D* texture);
void d3d_texture_get_desc(const D3dTexture2D* texture, D3dTexture2DDesc* desc);
D3dResult d3d_create_shader_resource_view(D3dDevice* device, D3dTexture2D* texture,
                                          D3dShaderResourceView** view);
D3dResult d3d_create_render_target_view(D3dDevice* device, D3dTexture2D* texture,
                                        D3dRenderTargetView** view);
void d3d_srv_release(D3dShaderResourceView* view);
void d3d_rtv_release(D3dRenderTargetView* view);
D3dResult d3d_create_buffer(D3dDevice* device, unsigned size, int usage, unsigned bind_flags,
                            unsigned cpu_access_flags, D3dBuffer** buffer);
void d3d_buffer_release(D3dBuffer* buffer);
D3dResult d3d_create_vertex_shader(D3dDevice* device, const void* code, size_t size, D3dVertexShader** shader);
D3dResult d3d_create_pixel_shader(D3dDevice* device, const void* code, size_t size, D3dPixelShader** shader);
void d3d_vertex_shader_release(D3dVertexShader* shader);
void d3d_pixel_shader_release(D3dPixelShader* shader);
D3dResult d3d_create_sampler_state(D3dDevice* device, const D3dSamplerDesc* desc, D3dSamplerState** sampler);
void d3d_sampler_release(D3dSamplerState* sampler);
D3dResult d3d_create_rasterizer_state(D3dDevice* device, const D3dRasterizerDesc* desc,
                                      D3dRasterizerState** state);
void d3d_rasterizer_release(D3dRasterizerState* state);

// ---- immediate context
void d3d_ctx_clear_state(D3dContext* ctx);
void d3d_ctx_om_set_render_targets(D3dContext* ctx, int count, D3dRenderTargetView* const* views);
void d3d_ctx_rs_set_viewports(D3dContext* ctx, int count, const D3dViewport* viewports);
void d3d_ctx_rs_set_state(D3dContext* ctx, D3dRasterizerState* state);
void d3d_ctx_ia_set_input_layout(D3dContext* ctx, const void* layout);  // only none
void d3d_ctx_ia_set_primitive_topology(D3dContext* ctx, int topology);
void d3d_ctx_vs_set_shader(D3dContext* ctx, D3dVertexShader* shader);
void d3d_ctx_ps_set_shader(D3dContext* ctx, D3dPixelShader* shader);
void d3d_ctx_vs_set_constant_buffers(D3dContext* ctx, int slot, int count, D3dBuffer* const* buffers);
void d3d_ctx_ps_set_constant_buffers(D3dContext* ctx, int slot, int count, D3dBuffer* const* buffers);
void d3d_ctx_ps_set_shader_resources(D3dContext* ctx, int slot, int count, D3dShaderResourceView* const* views);
void d3d_ctx_ps_set_samplers(D3dContext* ctx, int slot, int count, D3dSamplerState* const* samplers);
void d3d_ctx_draw(D3dContext* ctx, int vertex_count, int start_vertex);
void d3d_ctx_clear_render_target_view(D3dContext* ctx, D3dRenderTargetView* view, const float rgba[4]);
void d3d_ctx_copy_resource(D3dContext* ctx, D3dTexture2D* destination, D3dTexture2D* source);
D3dResult d3d_ctx_map_texture(D3dContext* ctx, D3dTexture2D* texture, int map_type, D3dMapped* mapped);
void d3d_ctx_unmap_texture(D3dContext* ctx, D3dTexture2D* texture);
D3dResult d3d_ctx_map_buffer(D3dContext* ctx, D3dBuffer* buffer, int map_type, D3dMapped* mapped);
void d3d_ctx_unmap_buffer(D3dContext* ctx, D3dBuffer* buffer);
void d3d_ctx_flush(D3dContext* ctx);

// ---- shader compiler (glslang's HLSL front end, linked in)
// Compiles one entry of an HLSL text for a target ("vs_4_0", "ps_4_0") to
// SPIR-V. On failure `errors` (when given) receives the compiler's message.
D3dResult d3d_compile(const char* source, size_t length, const char* source_name, const void* defines,
                      const void* include, const char* entry, const char* target, unsigned flags1,
                      unsigned flags2, D3dBlob** code, D3dBlob** errors);
void d3d_blob_release(D3dBlob* blob);

// ---- Vulkan access for the UI toolkit's renderer
struct D3dVulkanInfo {
    void* instance;         // VkInstance
    void* physical_device;  // VkPhysicalDevice
    void* device;           // VkDevice
    uint32_t queue_family;
    void* queue;            // VkQueue
    void* render_pass;      // VkRenderPass drawing onto a B8G8R8A8 target (load, store)
    void* (*get_instance_proc_addr)(void* instance, const char* name);
};
bool d3d_layer_vulkan_info(D3dDevice* device, D3dVulkanInfo* info);
// The VkDevice, lost or not (for releasing what was made on it).
void* d3d_layer_vulkan_device(D3dDevice* device);
// Submits the recorded commands and waits until the device has run them.
void d3d_ctx_finish(D3dContext* ctx);
// A command buffer recording inside a render pass on `view` (viewport and
// scissor not set), or outside any pass when `view` is null; valid until the
// next call on the context. Null when the device is lost.
void* d3d_ctx_vulkan_commands(D3dContext* ctx, D3dRenderTargetView* view);
// Serialises the queue with other users of the device's queue.
void d3d_device_lock_queue(D3dDevice* device);
void d3d_device_unlock_queue(D3dDevice* device);
