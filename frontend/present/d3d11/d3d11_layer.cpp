// The Direct3D 11 / DXGI layer on Vulkan (see d3d11_layer.h for the mapping).
#include "present/d3d11/d3d11_layer.h"

#include <SDL_syswm.h>
#include <SDL_vulkan.h>

#include "present/d3d11/vk_functions.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <vulkan/vulkan_xlib.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>

namespace {

constexpr int kBatchCount = 3;
constexpr VkDeviceSize kRingInitialSize = 4u << 20;
constexpr uint32_t kSetsPerBatch = 256;
constexpr int kMaxSwapImages = 8;
constexpr int kPresentHistory = 256;
constexpr uint64_t kAcquireTimeoutNs = 1000000000ull;
// Descriptor bindings: constant buffer b0 -> 0, textures t0..t2 -> 10..12,
// samplers s0..s1 -> 20..21 (the compiler shifts the HLSL registers).
constexpr uint32_t kBindingTexture = 10;
constexpr uint32_t kBindingSampler = 20;
constexpr int kTextureSlots = 3;
constexpr int kSamplerSlots = 2;

enum TargetKind { kTargetBgra8 = 0, kTargetRgba16f = 1, kTargetKinds = 2 };

struct Batch {
    VkCommandBuffer cmd;
    VkFence fence;
    VkDescriptorPool pool;
    VkBuffer ring;
    VkDeviceMemory ring_memory;
    uint8_t* ring_ptr;
    VkDeviceSize ring_size;
    VkDeviceSize ring_used;
    uint64_t serial;      // of its last submission, 0 before the first
    bool submitted;       // submitted at least once (the fence must be waited and reset)
    bool recording;
};

}  // namespace

struct D3dTexture2D {
    D3dDevice* device;
    int refs;
    D3dTexture2DDesc desc;
    VkFormat vk_format;
    VkImage image;
    VkDeviceMemory memory;
    VkImageView view;
    VkFramebuffer framebuffer;   // render targets: for the format's render pass
    // Staging textures: a host-visible buffer instead of an image.
    VkBuffer staging;
    VkDeviceMemory staging_memory;
    uint8_t* staging_ptr;
    // A write-discard map in progress: the ring slice it writes.
    VkBuffer map_buffer;
    VkDeviceSize map_offset;
    unsigned map_pitch;
    bool mapped;
};

struct D3dShaderResourceView {
    D3dTexture2D* texture;
};

struct D3dRenderTargetView {
    D3dTexture2D* texture;
};

struct D3dBuffer {
    D3dDevice* device;
    unsigned size;
    int usage;
    unsigned bind_flags;
    uint8_t* shadow;          // what the last map wrote
    VkBuffer slice_buffer;    // its copy in a batch's ring
    VkDeviceSize slice_offset;
    uint64_t slice_batch;     // the batch generation the slice belongs to
    bool uploaded;
};

struct D3dVertexShader {
    D3dDevice* device;
    VkShaderModule module;
};

struct D3dPixelShader {
    D3dDevice* device;
    VkShaderModule module;
    VkPipeline pipelines[kTargetKinds];
    VkShaderModule pipeline_vs[kTargetKinds];
};

struct D3dSamplerState {
    D3dDevice* device;
    VkSampler sampler;
};

struct D3dRasterizerState {
    D3dDevice* device;
    D3dRasterizerDesc desc;
};

struct D3dContext {
    D3dDevice* device;
    D3dRenderTargetView* target;
    D3dViewport viewport;
    int has_viewport;
    D3dVertexShader* vs;
    D3dPixelShader* ps;
    D3dBuffer* vs_cb;
    D3dBuffer* ps_cb;
    D3dShaderResourceView* srv[kTextureSlots];
    D3dSamplerState* samplers[kSamplerSlots];
    D3dRasterizerState* rasterizer;
    int topology;
    // The render pass instance now open, if any.
    bool in_pass;
    D3dTexture2D* pass_texture;
};

struct D3dDevice {
    VkInstance instance;
    VkPhysicalDevice physical;
    VkDevice device;
    VkQueue queue;
    uint32_t family;
    VkPhysicalDeviceMemoryProperties memory;
    VkDeviceSize ubo_align;
    char name[VK_MAX_PHYSICAL_DEVICE_NAME_SIZE];
    int driver_type;
    bool has_xlib;
    std::atomic<int> lost;
    std::mutex mutex;  // fences, the queue and the present bookkeeping
    VkCommandPool command_pool;
    Batch batches[kBatchCount];
    int current;
    uint64_t next_serial;
    uint64_t completed_serial;
    uint64_t batch_generation;   // counts batch starts (constant-buffer slices)
    VkDeviceSize ring_min;
    VkRenderPass render_pass[kTargetKinds];
    VkDescriptorSetLayout set_layout;
    VkPipelineLayout pipeline_layout;
    VkSampler fallback_sampler;
    D3dTexture2D* fallback_texture;  // bound in empty texture slots
    D3dContext* context;
};

struct DxgiFactory {
    D3dDevice* device;
};

struct D3dWaitable {
    DxgiSwapChain* swap_chain;
};

struct DxgiSwapChain {
    D3dDevice* device;
    SDL_Window* window;
    DxgiSwapChainDesc desc;
    D3dTexture2D* back_buffer;
    VkSurfaceKHR surface;
    VkSwapchainKHR swapchain;
    VkFormat format;
    VkExtent2D extent;
    uint32_t image_count;
    VkImage images[kMaxSwapImages];
    VkSemaphore acquire[kMaxSwapImages + 1];
    VkSemaphore done[kMaxSwapImages];
    uint32_t acquire_index;
    bool has_immediate, has_mailbox;
    int mode_class;             // 0 no waiting, 1 FIFO
    VkPresentModeKHR mode;
    bool needs_rebuild;
    unsigned max_latency;
    D3dWaitable waitable;
    // Presents and their batches, for the queue count and the statistics.
    uint32_t present_calls;
    uint64_t present_serial[kPresentHistory];
    uint32_t retired;
    int64_t retire_counter;     // performance counter when the last one was seen retired
    bool disjoint;
    bool hold;
};

// ---------------------------------------------------------------------------
// Helpers

namespace {

// A Vulkan info record, zeroed, with its type.
template <class T>
T vk_info(VkStructureType type) {
    T v{};
    v.sType = type;
    return v;
}

D3dResult map_result(D3dDevice* dev, VkResult r) {
    switch (r) {
    case VK_SUCCESS:
        return kD3dOk;
    case VK_ERROR_DEVICE_LOST:
        if (dev) dev->lost.store(1);
        return kDxgiErrorDeviceRemoved;
    case VK_ERROR_OUT_OF_HOST_MEMORY:
    case VK_ERROR_OUT_OF_DEVICE_MEMORY:
        return kE_OutOfMemory;
    default:
        return kE_Fail;
    }
}

bool lost(const D3dDevice* dev) { return !dev || dev->lost.load() != 0; }

int memory_type(const D3dDevice* dev, uint32_t bits, VkMemoryPropertyFlags want) {
    for (uint32_t i = 0; i < dev->memory.memoryTypeCount; ++i)
        if ((bits & (1u << i)) && (dev->memory.memoryTypes[i].propertyFlags & want) == want) return int(i);
    return -1;
}

VkResult make_buffer(D3dDevice* dev, VkDeviceSize size, VkBufferUsageFlags usage, VkBuffer* buffer,
                     VkDeviceMemory* memory, uint8_t** mapped) {
    VkBufferCreateInfo bi = vk_info<VkBufferCreateInfo>(VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO);
    bi.size = size;
    bi.usage = usage;
    bi.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    VkResult r = vkt.CreateBuffer(dev->device, &bi, nullptr, buffer);
    if (r != VK_SUCCESS) return r;
    VkMemoryRequirements req;
    vkt.GetBufferMemoryRequirements(dev->device, *buffer, &req);
    int type = memory_type(dev, req.memoryTypeBits,
                           VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
    if (type < 0) {
        vkt.DestroyBuffer(dev->device, *buffer, nullptr);
        *buffer = VK_NULL_HANDLE;
        return VK_ERROR_OUT_OF_DEVICE_MEMORY;
    }
    VkMemoryAllocateInfo ai = vk_info<VkMemoryAllocateInfo>(VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO);
    ai.allocationSize = req.size;
    ai.memoryTypeIndex = uint32_t(type);
    r = vkt.AllocateMemory(dev->device, &ai, nullptr, memory);
    if (r == VK_SUCCESS) r = vkt.BindBufferMemory(dev->device, *buffer, *memory, 0);
    void* p = nullptr;
    if (r == VK_SUCCESS) r = vkt.MapMemory(dev->device, *memory, 0, VK_WHOLE_SIZE, 0, &p);
    if (r != VK_SUCCESS) {
        if (*memory) vkt.FreeMemory(dev->device, *memory, nullptr);
        vkt.DestroyBuffer(dev->device, *buffer, nullptr);
        *buffer = VK_NULL_HANDLE;
        *memory = VK_NULL_HANDLE;
        return r;
    }
    *mapped = static_cast<uint8_t*>(p);
    return VK_SUCCESS;
}

void free_buffer(D3dDevice* dev, VkBuffer* buffer, VkDeviceMemory* memory) {
    if (*buffer) vkt.DestroyBuffer(dev->device, *buffer, nullptr);
    if (*memory) vkt.FreeMemory(dev->device, *memory, nullptr);
    *buffer = VK_NULL_HANDLE;
    *memory = VK_NULL_HANDLE;
}

void full_barrier(VkCommandBuffer cmd) {
    VkMemoryBarrier mb = vk_info<VkMemoryBarrier>(VK_STRUCTURE_TYPE_MEMORY_BARRIER);
    mb.srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT;
    mb.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
    vkt.CmdPipelineBarrier(cmd, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 1,
                           &mb, 0, nullptr, 0, nullptr);
}

void image_barrier(VkCommandBuffer cmd, VkImage image, VkImageLayout from, VkImageLayout to) {
    VkImageMemoryBarrier b = vk_info<VkImageMemoryBarrier>(VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER);
    b.srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT;
    b.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
    b.oldLayout = from;
    b.newLayout = to;
    b.srcQueueFamilyIndex = b.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    b.image = image;
    b.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
    vkt.CmdPipelineBarrier(cmd, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 0,
                           nullptr, 0, nullptr, 1, &b);
}

int64_t counter_now() { return int64_t(SDL_GetPerformanceCounter()); }

// Marks batches whose fences have signalled; the device mutex is held.
void poll_completed_locked(D3dDevice* dev) {
    for (Batch& b : dev->batches) {
        if (!b.submitted || b.serial <= dev->completed_serial) continue;
        VkResult r = vkt.GetFenceStatus(dev->device, b.fence);
        if (r == VK_SUCCESS) {
            dev->completed_serial = std::max(dev->completed_serial, b.serial);
        } else if (r == VK_ERROR_DEVICE_LOST) {
            dev->lost.store(1);
        }
    }
}

// Starts recording into the current batch when it is not recording yet:
// waits for its previous submission, then resets it.
bool begin_batch(D3dDevice* dev) {
    Batch& b = dev->batches[dev->current];
    if (b.recording) return true;
    if (lost(dev)) return false;
    {
        std::lock_guard<std::mutex> lock(dev->mutex);
        if (b.submitted) {
            VkResult r = vkt.WaitForFences(dev->device, 1, &b.fence, VK_TRUE, UINT64_MAX);
            if (r != VK_SUCCESS) {
                map_result(dev, r);
                return false;
            }
            dev->completed_serial = std::max(dev->completed_serial, b.serial);
            vkt.ResetFences(dev->device, 1, &b.fence);
            b.submitted = false;
        }
    }
    if (b.ring_size < dev->ring_min) {
        free_buffer(dev, &b.ring, &b.ring_memory);
        b.ring_ptr = nullptr;
        b.ring_size = 0;
        VkResult r = make_buffer(dev, dev->ring_min,
                                 VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT |
                                     VK_BUFFER_USAGE_VERTEX_BUFFER_BIT | VK_BUFFER_USAGE_INDEX_BUFFER_BIT,
                                 &b.ring, &b.ring_memory, &b.ring_ptr);
        if (r != VK_SUCCESS) return false;
        b.ring_size = dev->ring_min;
    }
    b.ring_used = 0;
    vkt.ResetDescriptorPool(dev->device, b.pool, 0);
    vkt.ResetCommandBuffer(b.cmd, 0);
    VkCommandBufferBeginInfo bi = vk_info<VkCommandBufferBeginInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO);
    bi.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
    if (vkt.BeginCommandBuffer(b.cmd, &bi) != VK_SUCCESS) return false;
    b.recording = true;
    ++dev->batch_generation;
    return true;
}

VkCommandBuffer current_cmd(D3dDevice* dev) {
    if (!begin_batch(dev)) return VK_NULL_HANDLE;
    return dev->batches[dev->current].cmd;
}

void end_pass(D3dContext* ctx) {
    if (!ctx || !ctx->in_pass) return;
    D3dDevice* dev = ctx->device;
    vkt.CmdEndRenderPass(dev->batches[dev->current].cmd);
    ctx->in_pass = false;
    ctx->pass_texture = nullptr;
}

// Submits the current batch (started if needed, so a present always has one)
// and moves on to the next. Returns the submission's serial, 0 on failure.
uint64_t submit_batch(D3dDevice* dev, VkSemaphore wait, VkSemaphore signal) {
    if (lost(dev)) return 0;
    if (!begin_batch(dev)) return 0;
    end_pass(dev->context);
    Batch& b = dev->batches[dev->current];
    vkt.EndCommandBuffer(b.cmd);
    b.recording = false;
    VkSubmitInfo si = vk_info<VkSubmitInfo>(VK_STRUCTURE_TYPE_SUBMIT_INFO);
    VkPipelineStageFlags stage = VK_PIPELINE_STAGE_ALL_COMMANDS_BIT;
    if (wait) {
        si.waitSemaphoreCount = 1;
        si.pWaitSemaphores = &wait;
        si.pWaitDstStageMask = &stage;
    }
    si.commandBufferCount = 1;
    si.pCommandBuffers = &b.cmd;
    if (signal) {
        si.signalSemaphoreCount = 1;
        si.pSignalSemaphores = &signal;
    }
    std::lock_guard<std::mutex> lock(dev->mutex);
    VkResult r = vkt.QueueSubmit(dev->queue, 1, &si, b.fence);
    dev->current = (dev->current + 1) % kBatchCount;
    if (r != VK_SUCCESS) {
        map_result(dev, r);
        return 0;
    }
    b.submitted = true;
    b.serial = ++dev->next_serial;
    return b.serial;
}

// Waits until every submission has completed (before objects the GPU may
// still read are destroyed).
void wait_idle(D3dDevice* dev) {
    if (!dev || !dev->device) return;
    if (dev->batches[dev->current].recording) submit_batch(dev, VK_NULL_HANDLE, VK_NULL_HANDLE);
    std::lock_guard<std::mutex> lock(dev->mutex);
    vkt.DeviceWaitIdle(dev->device);
    for (Batch& b : dev->batches)
        if (b.submitted) dev->completed_serial = std::max(dev->completed_serial, b.serial);
}

// A slice of the current batch's upload ring. Null when the device is lost.
uint8_t* ring_alloc(D3dDevice* dev, VkDeviceSize size, VkDeviceSize align, VkBuffer* buffer, VkDeviceSize* offset) {
    if (!begin_batch(dev)) return nullptr;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Batch& b = dev->batches[dev->current];
        VkDeviceSize at = (b.ring_used + align - 1) / align * align;
        if (at + size <= b.ring_size) {
            b.ring_used = at + size;
            *buffer = b.ring;
            *offset = at;
            return b.ring_ptr + at;
        }
        // Full: finish this batch; the next one grows its ring when needed.
        dev->ring_min = std::max(dev->ring_min, size + align);
        if (!submit_batch(dev, VK_NULL_HANDLE, VK_NULL_HANDLE) || !begin_batch(dev)) return nullptr;
    }
    return nullptr;
}

VkFormat vk_format_of(int format) {
    switch (format) {
    case kD3dFormatB8G8R8A8Unorm:
        return VK_FORMAT_B8G8R8A8_UNORM;
    case kD3dFormatR16G16B16A16Float:
        return VK_FORMAT_R16G16B16A16_SFLOAT;
    default:
        return VK_FORMAT_UNDEFINED;
    }
}

int target_kind(int format) { return format == kD3dFormatB8G8R8A8Unorm ? kTargetBgra8 : kTargetRgba16f; }

VkResult make_render_pass(D3dDevice* dev, VkFormat format, VkRenderPass* pass) {
    VkAttachmentDescription a{};
    a.format = format;
    a.samples = VK_SAMPLE_COUNT_1_BIT;
    a.loadOp = VK_ATTACHMENT_LOAD_OP_LOAD;
    a.storeOp = VK_ATTACHMENT_STORE_OP_STORE;
    a.stencilLoadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE;
    a.stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE;
    a.initialLayout = VK_IMAGE_LAYOUT_GENERAL;
    a.finalLayout = VK_IMAGE_LAYOUT_GENERAL;
    VkAttachmentReference ref{0, VK_IMAGE_LAYOUT_GENERAL};
    VkSubpassDescription sub{};
    sub.pipelineBindPoint = VK_PIPELINE_BIND_POINT_GRAPHICS;
    sub.colorAttachmentCount = 1;
    sub.pColorAttachments = &ref;
    VkRenderPassCreateInfo ci = vk_info<VkRenderPassCreateInfo>(VK_STRUCTURE_TYPE_RENDER_PASS_CREATE_INFO);
    ci.attachmentCount = 1;
    ci.pAttachments = &a;
    ci.subpassCount = 1;
    ci.pSubpasses = &sub;
    return vkt.CreateRenderPass(dev->device, &ci, nullptr, pass);
}

VkPipeline make_pipeline(D3dDevice* dev, VkShaderModule vs, VkShaderModule ps, VkRenderPass pass) {
    VkPipelineShaderStageCreateInfo stages[2] = {
        vk_info<VkPipelineShaderStageCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO),
        vk_info<VkPipelineShaderStageCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO)};
    stages[0].stage = VK_SHADER_STAGE_VERTEX_BIT;
    stages[0].module = vs;
    stages[0].pName = "main";
    stages[1].stage = VK_SHADER_STAGE_FRAGMENT_BIT;
    stages[1].module = ps;
    stages[1].pName = "main";
    VkPipelineVertexInputStateCreateInfo vi = vk_info<VkPipelineVertexInputStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO);
    VkPipelineInputAssemblyStateCreateInfo ia = vk_info<VkPipelineInputAssemblyStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO);
    ia.topology = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_STRIP;
    VkPipelineViewportStateCreateInfo vp = vk_info<VkPipelineViewportStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO);
    vp.viewportCount = 1;
    vp.scissorCount = 1;
    VkPipelineRasterizationStateCreateInfo rs = vk_info<VkPipelineRasterizationStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO);
    rs.polygonMode = VK_POLYGON_MODE_FILL;
    rs.cullMode = VK_CULL_MODE_NONE;
    rs.frontFace = VK_FRONT_FACE_CLOCKWISE;
    rs.lineWidth = 1.0f;
    VkPipelineMultisampleStateCreateInfo ms = vk_info<VkPipelineMultisampleStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO);
    ms.rasterizationSamples = VK_SAMPLE_COUNT_1_BIT;
    VkPipelineColorBlendAttachmentState att{};
    att.colorWriteMask = VK_COLOR_COMPONENT_R_BIT | VK_COLOR_COMPONENT_G_BIT | VK_COLOR_COMPONENT_B_BIT |
                         VK_COLOR_COMPONENT_A_BIT;
    VkPipelineColorBlendStateCreateInfo cb = vk_info<VkPipelineColorBlendStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO);
    cb.attachmentCount = 1;
    cb.pAttachments = &att;
    VkDynamicState dyn[2] = {VK_DYNAMIC_STATE_VIEWPORT, VK_DYNAMIC_STATE_SCISSOR};
    VkPipelineDynamicStateCreateInfo ds = vk_info<VkPipelineDynamicStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO);
    ds.dynamicStateCount = 2;
    ds.pDynamicStates = dyn;
    VkGraphicsPipelineCreateInfo ci = vk_info<VkGraphicsPipelineCreateInfo>(VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO);
    ci.stageCount = 2;
    ci.pStages = stages;
    ci.pVertexInputState = &vi;
    ci.pInputAssemblyState = &ia;
    ci.pViewportState = &vp;
    ci.pRasterizationState = &rs;
    ci.pMultisampleState = &ms;
    ci.pColorBlendState = &cb;
    ci.pDynamicState = &ds;
    ci.layout = dev->pipeline_layout;
    ci.renderPass = pass;
    VkPipeline pipeline = VK_NULL_HANDLE;
    VkResult r = vkt.CreateGraphicsPipelines(dev->device, VK_NULL_HANDLE, 1, &ci, nullptr, &pipeline);
    if (r != VK_SUCCESS) {
        map_result(dev, r);
        return VK_NULL_HANDLE;
    }
    return pipeline;
}

// Forgets an object the context still has bound (a release unbinds it).
void unbind(D3dDevice* dev, const void* object) {
    D3dContext* ctx = dev ? dev->context : nullptr;
    if (!ctx || !object) return;
    if (ctx->target == object) ctx->target = nullptr;
    if (ctx->vs == object) ctx->vs = nullptr;
    if (ctx->ps == object) ctx->ps = nullptr;
    if (ctx->vs_cb == object) ctx->vs_cb = nullptr;
    if (ctx->ps_cb == object) ctx->ps_cb = nullptr;
    if (ctx->rasterizer == object) ctx->rasterizer = nullptr;
    for (auto& s : ctx->srv)
        if (s == object) s = nullptr;
    for (auto& s : ctx->samplers)
        if (s == object) s = nullptr;
}

void destroy_texture_objects(D3dTexture2D* t) {
    D3dDevice* dev = t->device;
    if (t->framebuffer) vkt.DestroyFramebuffer(dev->device, t->framebuffer, nullptr);
    if (t->view) vkt.DestroyImageView(dev->device, t->view, nullptr);
    if (t->image) vkt.DestroyImage(dev->device, t->image, nullptr);
    if (t->memory) vkt.FreeMemory(dev->device, t->memory, nullptr);
    free_buffer(dev, &t->staging, &t->staging_memory);
}

}  // namespace

// ---------------------------------------------------------------------------
// Loading and device

bool d3d_layer_load(const char** missing) { return vk_load_loader(missing); }

D3dResult d3d11_create_device(int driver_type, unsigned flags, unsigned sdk_version, D3dDevice** out_device,
                              D3dContext** out_context) {
    (void)flags;
    if (out_device) *out_device = nullptr;
    if (out_context) *out_context = nullptr;
    if (sdk_version != kD3dSdkVersion || !out_device || !out_context) return kE_InvalidArg;
    if (driver_type != kD3dDriverHardware && driver_type != kD3dDriverWarp) return kE_InvalidArg;
    const char* missing = nullptr;
    if (!vk_load_loader(&missing)) return kDxgiErrorUnsupported;

    D3dDevice* dev = new (std::nothrow) D3dDevice();
    if (!dev) return kE_OutOfMemory;
    dev->driver_type = driver_type;
    dev->ring_min = kRingInitialSize;

    // Instance, with the X11 surface when the loader offers it.
    uint32_t n = 0;
    vkt.EnumerateInstanceExtensionProperties(nullptr, &n, nullptr);
    VkExtensionProperties ext[64];
    n = std::min<uint32_t>(n, 64);
    vkt.EnumerateInstanceExtensionProperties(nullptr, &n, ext);
    bool has_surface = false, has_xlib = false;
    for (uint32_t i = 0; i < n; ++i) {
        has_surface |= std::strcmp(ext[i].extensionName, VK_KHR_SURFACE_EXTENSION_NAME) == 0;
        has_xlib |= std::strcmp(ext[i].extensionName, "VK_KHR_xlib_surface") == 0;
    }
    const char* inst_ext[2];
    uint32_t inst_ext_count = 0;
    if (has_surface) inst_ext[inst_ext_count++] = VK_KHR_SURFACE_EXTENSION_NAME;
    if (has_surface && has_xlib) inst_ext[inst_ext_count++] = "VK_KHR_xlib_surface";
    VkApplicationInfo app = vk_info<VkApplicationInfo>(VK_STRUCTURE_TYPE_APPLICATION_INFO);
    app.pApplicationName = "qvr1";
    app.apiVersion = VK_API_VERSION_1_1;
    VkInstanceCreateInfo ici = vk_info<VkInstanceCreateInfo>(VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO);
    ici.pApplicationInfo = &app;
    ici.enabledExtensionCount = inst_ext_count;
    ici.ppEnabledExtensionNames = inst_ext;
    VkResult r = vkt.CreateInstance(&ici, nullptr, &dev->instance);
    if (r != VK_SUCCESS || !vk_load_instance(dev->instance)) {
        if (dev->instance && vkt.DestroyInstance) vkt.DestroyInstance(dev->instance, nullptr);
        delete dev;
        return kDxgiErrorUnsupported;
    }
    dev->has_xlib = has_surface && has_xlib;

    // The hardware driver is a GPU; the software driver (WARP's place) is a
    // CPU device such as Mesa's.
    uint32_t count = 0;
    vkt.EnumeratePhysicalDevices(dev->instance, &count, nullptr);
    VkPhysicalDevice phys[16];
    count = std::min<uint32_t>(count, 16);
    vkt.EnumeratePhysicalDevices(dev->instance, &count, phys);
    for (uint32_t i = 0; i < count && !dev->physical; ++i) {
        VkPhysicalDeviceProperties p;
        vkt.GetPhysicalDeviceProperties(phys[i], &p);
        const bool cpu = p.deviceType == VK_PHYSICAL_DEVICE_TYPE_CPU;
        if ((driver_type == kD3dDriverWarp) != cpu) continue;
        if (VK_VERSION_MINOR(p.apiVersion) < 1 && VK_VERSION_MAJOR(p.apiVersion) == 1) continue;
        uint32_t qn = 0;
        vkt.GetPhysicalDeviceQueueFamilyProperties(phys[i], &qn, nullptr);
        VkQueueFamilyProperties q[16];
        qn = std::min<uint32_t>(qn, 16);
        vkt.GetPhysicalDeviceQueueFamilyProperties(phys[i], &qn, q);
        for (uint32_t f = 0; f < qn; ++f) {
            if (q[f].queueFlags & VK_QUEUE_GRAPHICS_BIT) {
                dev->physical = phys[i];
                dev->family = f;
                dev->ubo_align = std::max<VkDeviceSize>(p.limits.minUniformBufferOffsetAlignment, 16);
                std::snprintf(dev->name, sizeof dev->name, "%s", p.deviceName);
                break;
            }
        }
    }
    if (!dev->physical) {
        vkt.DestroyInstance(dev->instance, nullptr);
        delete dev;
        return kDxgiErrorUnsupported;
    }
    vkt.GetPhysicalDeviceMemoryProperties(dev->physical, &dev->memory);

    bool has_swapchain = false;
    uint32_t dn = 0;
    vkt.EnumerateDeviceExtensionProperties(dev->physical, nullptr, &dn, nullptr);
    VkExtensionProperties* dext = new (std::nothrow) VkExtensionProperties[dn ? dn : 1];
    if (dext) {
        vkt.EnumerateDeviceExtensionProperties(dev->physical, nullptr, &dn, dext);
        for (uint32_t i = 0; i < dn; ++i)
            has_swapchain |= std::strcmp(dext[i].extensionName, VK_KHR_SWAPCHAIN_EXTENSION_NAME) == 0;
        delete[] dext;
    }
    float priority = 1.0f;
    VkDeviceQueueCreateInfo qci = vk_info<VkDeviceQueueCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO);
    qci.queueFamilyIndex = dev->family;
    qci.queueCount = 1;
    qci.pQueuePriorities = &priority;
    const char* dev_ext[1] = {VK_KHR_SWAPCHAIN_EXTENSION_NAME};
    VkDeviceCreateInfo dci = vk_info<VkDeviceCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO);
    dci.queueCreateInfoCount = 1;
    dci.pQueueCreateInfos = &qci;
    dci.enabledExtensionCount = has_swapchain ? 1 : 0;
    dci.ppEnabledExtensionNames = dev_ext;
    if (vkt.CreateDevice(dev->physical, &dci, nullptr, &dev->device) != VK_SUCCESS) {
        vkt.DestroyInstance(dev->instance, nullptr);
        delete dev;
        return kDxgiErrorUnsupported;
    }
    if (!has_swapchain) dev->has_xlib = false;
    vkt.GetDeviceQueue(dev->device, dev->family, 0, &dev->queue);

    bool ok = true;
    VkCommandPoolCreateInfo pci = vk_info<VkCommandPoolCreateInfo>(VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO);
    pci.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
    pci.queueFamilyIndex = dev->family;
    ok = ok && vkt.CreateCommandPool(dev->device, &pci, nullptr, &dev->command_pool) == VK_SUCCESS;
    VkDescriptorPoolSize sizes[3] = {{VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, kSetsPerBatch},
                                     {VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE, kSetsPerBatch * kTextureSlots},
                                     {VK_DESCRIPTOR_TYPE_SAMPLER, kSetsPerBatch * kSamplerSlots}};
    for (Batch& b : dev->batches) {
        if (!ok) break;
        VkCommandBufferAllocateInfo ai = vk_info<VkCommandBufferAllocateInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO);
        ai.commandPool = dev->command_pool;
        ai.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
        ai.commandBufferCount = 1;
        ok = vkt.AllocateCommandBuffers(dev->device, &ai, &b.cmd) == VK_SUCCESS;
        VkFenceCreateInfo fci = vk_info<VkFenceCreateInfo>(VK_STRUCTURE_TYPE_FENCE_CREATE_INFO);
        ok = ok && vkt.CreateFence(dev->device, &fci, nullptr, &b.fence) == VK_SUCCESS;
        VkDescriptorPoolCreateInfo dpi = vk_info<VkDescriptorPoolCreateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO);
        dpi.maxSets = kSetsPerBatch;
        dpi.poolSizeCount = 3;
        dpi.pPoolSizes = sizes;
        ok = ok && vkt.CreateDescriptorPool(dev->device, &dpi, nullptr, &b.pool) == VK_SUCCESS;
    }
    ok = ok && make_render_pass(dev, VK_FORMAT_B8G8R8A8_UNORM, &dev->render_pass[kTargetBgra8]) == VK_SUCCESS;
    ok = ok && make_render_pass(dev, VK_FORMAT_R16G16B16A16_SFLOAT, &dev->render_pass[kTargetRgba16f]) == VK_SUCCESS;
    if (ok) {
        VkDescriptorSetLayoutBinding bind[1 + kTextureSlots + kSamplerSlots] = {};
        bind[0] = {0, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 1, VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT,
                   nullptr};
        for (int i = 0; i < kTextureSlots; ++i)
            bind[1 + i] = {kBindingTexture + uint32_t(i), VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE, 1,
                           VK_SHADER_STAGE_FRAGMENT_BIT, nullptr};
        for (int i = 0; i < kSamplerSlots; ++i)
            bind[1 + kTextureSlots + i] = {kBindingSampler + uint32_t(i), VK_DESCRIPTOR_TYPE_SAMPLER, 1,
                                           VK_SHADER_STAGE_FRAGMENT_BIT, nullptr};
        VkDescriptorSetLayoutCreateInfo li = vk_info<VkDescriptorSetLayoutCreateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO);
        li.bindingCount = 1 + kTextureSlots + kSamplerSlots;
        li.pBindings = bind;
        ok = vkt.CreateDescriptorSetLayout(dev->device, &li, nullptr, &dev->set_layout) == VK_SUCCESS;
        VkPipelineLayoutCreateInfo pli = vk_info<VkPipelineLayoutCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO);
        pli.setLayoutCount = 1;
        pli.pSetLayouts = &dev->set_layout;
        ok = ok && vkt.CreatePipelineLayout(dev->device, &pli, nullptr, &dev->pipeline_layout) == VK_SUCCESS;
        VkSamplerCreateInfo sci = vk_info<VkSamplerCreateInfo>(VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO);
        sci.magFilter = sci.minFilter = VK_FILTER_NEAREST;
        sci.addressModeU = sci.addressModeV = sci.addressModeW = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
        ok = ok && vkt.CreateSampler(dev->device, &sci, nullptr, &dev->fallback_sampler) == VK_SUCCESS;
    }
    D3dContext* ctx = ok ? new (std::nothrow) D3dContext() : nullptr;
    if (!ctx) {
        d3d_device_release(dev);
        return kE_Fail;
    }
    ctx->device = dev;
    dev->context = ctx;
    D3dTexture2DDesc fd{1, 1, 1, 1, kD3dFormatR16G16B16A16Float, 1, 0, kD3dUsageDefault,
                        kD3dBindShaderResource | kD3dBindRenderTarget, 0, 0};
    if (d3d_failed(d3d_create_texture2d(dev, &fd, &dev->fallback_texture))) {
        d3d_context_release(ctx);
        d3d_device_release(dev);
        return kE_Fail;
    }
    *out_device = dev;
    *out_context = ctx;
    return kD3dOk;
}

void d3d_context_release(D3dContext* ctx) {
    if (!ctx) return;
    if (ctx->device) {
        end_pass(ctx);
        if (ctx->device->context == ctx) ctx->device->context = nullptr;
    }
    delete ctx;
}

void d3d_device_release(D3dDevice* dev) {
    if (!dev) return;
    if (dev->device) {
        wait_idle(dev);
        if (dev->context) {
            dev->context->in_pass = false;
            dev->context->device = nullptr;
            dev->context = nullptr;
        }
        if (dev->fallback_texture) {
            dev->fallback_texture->refs = 1;
            d3d_texture_release(dev->fallback_texture);
            dev->fallback_texture = nullptr;
        }
        for (Batch& b : dev->batches) {
            free_buffer(dev, &b.ring, &b.ring_memory);
            if (b.fence) vkt.DestroyFence(dev->device, b.fence, nullptr);
            if (b.pool) vkt.DestroyDescriptorPool(dev->device, b.pool, nullptr);
        }
        if (dev->command_pool) vkt.DestroyCommandPool(dev->device, dev->command_pool, nullptr);
        for (VkRenderPass p : dev->render_pass)
            if (p) vkt.DestroyRenderPass(dev->device, p, nullptr);
        if (dev->fallback_sampler) vkt.DestroySampler(dev->device, dev->fallback_sampler, nullptr);
        if (dev->pipeline_layout) vkt.DestroyPipelineLayout(dev->device, dev->pipeline_layout, nullptr);
        if (dev->set_layout) vkt.DestroyDescriptorSetLayout(dev->device, dev->set_layout, nullptr);
        vkt.DestroyDevice(dev->device, nullptr);
    }
    if (dev->instance) vkt.DestroyInstance(dev->instance, nullptr);
    delete dev;
}

D3dResult d3d_device_removed_reason(const D3dDevice* dev) {
    return lost(dev) ? kDxgiErrorDeviceRemoved : kD3dOk;
}

void d3d_device_simulate_loss(D3dDevice* dev) {
    if (dev) dev->lost.store(1);
}

const char* d3d_device_name(const D3dDevice* dev) { return dev ? dev->name : ""; }
int d3d_device_driver_type(const D3dDevice* dev) { return dev ? dev->driver_type : 0; }

// ---------------------------------------------------------------------------
// Resources

D3dResult d3d_create_texture2d(D3dDevice* dev, const D3dTexture2DDesc* desc, D3dTexture2D** out) {
    if (out) *out = nullptr;
    if (!dev || !desc || !out) return kE_InvalidArg;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    const VkFormat format = vk_format_of(desc->format);
    if (format == VK_FORMAT_UNDEFINED || desc->width < 1 || desc->height < 1 || desc->width > 16384 ||
        desc->height > 16384 || desc->mip_levels > 1 || desc->array_size > 1 || desc->sample_count > 1)
        return kE_InvalidArg;
    if (desc->usage == kD3dUsageDynamic && (desc->bind_flags & kD3dBindRenderTarget)) return kE_InvalidArg;
    D3dTexture2D* t = new (std::nothrow) D3dTexture2D();
    if (!t) return kE_OutOfMemory;
    t->device = dev;
    t->refs = 1;
    t->desc = *desc;
    t->desc.mip_levels = t->desc.array_size = t->desc.sample_count = 1;
    t->vk_format = format;
    VkResult r = VK_SUCCESS;
    if (desc->usage == kD3dUsageStaging) {
        r = make_buffer(dev, VkDeviceSize(desc->width) * desc->height * 8,
                        VK_BUFFER_USAGE_TRANSFER_DST_BIT | VK_BUFFER_USAGE_TRANSFER_SRC_BIT, &t->staging,
                        &t->staging_memory, &t->staging_ptr);
    } else {
        VkImageCreateInfo ii = vk_info<VkImageCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO);
        ii.imageType = VK_IMAGE_TYPE_2D;
        ii.format = format;
        ii.extent = {uint32_t(desc->width), uint32_t(desc->height), 1};
        ii.mipLevels = 1;
        ii.arrayLayers = 1;
        ii.samples = VK_SAMPLE_COUNT_1_BIT;
        ii.tiling = VK_IMAGE_TILING_OPTIMAL;
        ii.usage = VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT | VK_IMAGE_USAGE_SAMPLED_BIT;
        if (desc->bind_flags & kD3dBindRenderTarget) ii.usage |= VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT;
        ii.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
        r = vkt.CreateImage(dev->device, &ii, nullptr, &t->image);
        if (r == VK_SUCCESS) {
            VkMemoryRequirements req;
            vkt.GetImageMemoryRequirements(dev->device, t->image, &req);
            int type = memory_type(dev, req.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
            if (type < 0) type = memory_type(dev, req.memoryTypeBits, 0);
            VkMemoryAllocateInfo ai = vk_info<VkMemoryAllocateInfo>(VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO);
            ai.allocationSize = req.size;
            ai.memoryTypeIndex = uint32_t(type < 0 ? 0 : type);
            r = type < 0 ? VK_ERROR_OUT_OF_DEVICE_MEMORY : vkt.AllocateMemory(dev->device, &ai, nullptr, &t->memory);
            if (r == VK_SUCCESS) r = vkt.BindImageMemory(dev->device, t->image, t->memory, 0);
        }
        if (r == VK_SUCCESS) {
            VkImageViewCreateInfo vi = vk_info<VkImageViewCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO);
            vi.image = t->image;
            vi.viewType = VK_IMAGE_VIEW_TYPE_2D;
            vi.format = format;
            vi.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
            r = vkt.CreateImageView(dev->device, &vi, nullptr, &t->view);
        }
        if (r == VK_SUCCESS && (desc->bind_flags & kD3dBindRenderTarget)) {
            VkFramebufferCreateInfo fi = vk_info<VkFramebufferCreateInfo>(VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO);
            fi.renderPass = dev->render_pass[target_kind(desc->format)];
            fi.attachmentCount = 1;
            fi.pAttachments = &t->view;
            fi.width = uint32_t(desc->width);
            fi.height = uint32_t(desc->height);
            fi.layers = 1;
            r = vkt.CreateFramebuffer(dev->device, &fi, nullptr, &t->framebuffer);
        }
        if (r == VK_SUCCESS) {
            // Every image lives in the general layout; its content starts as zero.
            VkCommandBuffer cmd = current_cmd(dev);
            if (!cmd) {
                r = VK_ERROR_DEVICE_LOST;
            } else {
                end_pass(dev->context);
                image_barrier(cmd, t->image, VK_IMAGE_LAYOUT_UNDEFINED, VK_IMAGE_LAYOUT_GENERAL);
                VkClearColorValue zero{};
                VkImageSubresourceRange range{VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
                vkt.CmdClearColorImage(cmd, t->image, VK_IMAGE_LAYOUT_GENERAL, &zero, 1, &range);
            }
        }
    }
    if (r != VK_SUCCESS) {
        D3dResult code = map_result(dev, r);
        destroy_texture_objects(t);
        delete t;
        return code;
    }
    *out = t;
    return kD3dOk;
}

void d3d_texture_add_ref(D3dTexture2D* t) {
    if (t) ++t->refs;
}

void d3d_texture_release(D3dTexture2D* t) {
    if (!t || --t->refs > 0) return;
    D3dDevice* dev = t->device;
    if (dev->context && dev->context->pass_texture == t) end_pass(dev->context);
    wait_idle(dev);
    destroy_texture_objects(t);
    delete t;
}

void d3d_texture_get_desc(const D3dTexture2D* t, D3dTexture2DDesc* desc) {
    if (t && desc) *desc = t->desc;
}

D3dResult d3d_create_shader_resource_view(D3dDevice* dev, D3dTexture2D* t, D3dShaderResourceView** out) {
    if (out) *out = nullptr;
    if (!dev || !t || !out || !t->view || !(t->desc.bind_flags & kD3dBindShaderResource)) return kE_InvalidArg;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    auto* v = new (std::nothrow) D3dShaderResourceView{t};
    if (!v) return kE_OutOfMemory;
    d3d_texture_add_ref(t);
    *out = v;
    return kD3dOk;
}

D3dResult d3d_create_render_target_view(D3dDevice* dev, D3dTexture2D* t, D3dRenderTargetView** out) {
    if (out) *out = nullptr;
    if (!dev || !t || !out || !t->framebuffer) return kE_InvalidArg;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    auto* v = new (std::nothrow) D3dRenderTargetView{t};
    if (!v) return kE_OutOfMemory;
    d3d_texture_add_ref(t);
    *out = v;
    return kD3dOk;
}

void d3d_srv_release(D3dShaderResourceView* v) {
    if (!v) return;
    unbind(v->texture->device, v);
    d3d_texture_release(v->texture);
    delete v;
}

void d3d_rtv_release(D3dRenderTargetView* v) {
    if (!v) return;
    D3dDevice* dev = v->texture->device;
    if (dev->context && dev->context->pass_texture == v->texture) end_pass(dev->context);
    unbind(dev, v);
    d3d_texture_release(v->texture);
    delete v;
}

D3dResult d3d_create_buffer(D3dDevice* dev, unsigned size, int usage, unsigned bind_flags, unsigned cpu_access,
                            D3dBuffer** out) {
    if (out) *out = nullptr;
    if (!dev || !out || size == 0 || size > 65536 || (size % 16) != 0) return kE_InvalidArg;
    // Only what the presenter needs: a dynamic constant buffer the CPU writes.
    if (usage != kD3dUsageDynamic || bind_flags != kD3dBindConstantBuffer || !(cpu_access & kD3dCpuAccessWrite))
        return kE_InvalidArg;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    auto* b = new (std::nothrow) D3dBuffer();
    uint8_t* shadow = new (std::nothrow) uint8_t[size]();
    if (!b || !shadow) {
        delete b;
        delete[] shadow;
        return kE_OutOfMemory;
    }
    b->device = dev;
    b->size = size;
    b->usage = usage;
    b->bind_flags = bind_flags;
    b->shadow = shadow;
    *out = b;
    return kD3dOk;
}

void d3d_buffer_release(D3dBuffer* b) {
    if (!b) return;
    unbind(b->device, b);
    delete[] b->shadow;
    delete b;
}

static D3dResult make_module(D3dDevice* dev, const void* code, size_t size, VkShaderModule* module) {
    if (!dev || !code || size < 20 || size % 4 != 0 || *static_cast<const uint32_t*>(code) != 0x07230203u)
        return kE_InvalidArg;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    VkShaderModuleCreateInfo ci = vk_info<VkShaderModuleCreateInfo>(VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO);
    ci.codeSize = size;
    ci.pCode = static_cast<const uint32_t*>(code);
    return map_result(dev, vkt.CreateShaderModule(dev->device, &ci, nullptr, module));
}

D3dResult d3d_create_vertex_shader(D3dDevice* dev, const void* code, size_t size, D3dVertexShader** out) {
    if (out) *out = nullptr;
    if (!out) return kE_InvalidArg;
    VkShaderModule m = VK_NULL_HANDLE;
    D3dResult r = make_module(dev, code, size, &m);
    if (d3d_failed(r)) return r;
    *out = new (std::nothrow) D3dVertexShader{dev, m};
    if (!*out) {
        vkt.DestroyShaderModule(dev->device, m, nullptr);
        return kE_OutOfMemory;
    }
    return kD3dOk;
}

D3dResult d3d_create_pixel_shader(D3dDevice* dev, const void* code, size_t size, D3dPixelShader** out) {
    if (out) *out = nullptr;
    if (!out) return kE_InvalidArg;
    VkShaderModule m = VK_NULL_HANDLE;
    D3dResult r = make_module(dev, code, size, &m);
    if (d3d_failed(r)) return r;
    *out = new (std::nothrow) D3dPixelShader{};
    if (!*out) {
        vkt.DestroyShaderModule(dev->device, m, nullptr);
        return kE_OutOfMemory;
    }
    (*out)->device = dev;
    (*out)->module = m;
    return kD3dOk;
}

void d3d_vertex_shader_release(D3dVertexShader* s) {
    if (!s) return;
    D3dDevice* dev = s->device;
    if (dev && dev->device) {
        unbind(dev, s);
        wait_idle(dev);
        vkt.DestroyShaderModule(dev->device, s->module, nullptr);
    }
    delete s;
}

void d3d_pixel_shader_release(D3dPixelShader* s) {
    if (!s) return;
    D3dDevice* dev = s->device;
    if (dev && dev->device) {
        unbind(dev, s);
        wait_idle(dev);
        for (VkPipeline p : s->pipelines)
            if (p) vkt.DestroyPipeline(dev->device, p, nullptr);
        vkt.DestroyShaderModule(dev->device, s->module, nullptr);
    }
    delete s;
}

D3dResult d3d_create_sampler_state(D3dDevice* dev, const D3dSamplerDesc* desc, D3dSamplerState** out) {
    if (out) *out = nullptr;
    if (!dev || !desc || !out) return kE_InvalidArg;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    if (desc->filter != kD3dFilterPoint && desc->filter != kD3dFilterLinear) return kE_InvalidArg;
    VkSamplerCreateInfo ci = vk_info<VkSamplerCreateInfo>(VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO);
    const VkFilter f = desc->filter == kD3dFilterLinear ? VK_FILTER_LINEAR : VK_FILTER_NEAREST;
    ci.magFilter = ci.minFilter = f;
    ci.mipmapMode = desc->filter == kD3dFilterLinear ? VK_SAMPLER_MIPMAP_MODE_LINEAR : VK_SAMPLER_MIPMAP_MODE_NEAREST;
    ci.addressModeU = ci.addressModeV = ci.addressModeW = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
    ci.mipLodBias = desc->mip_lod_bias;
    ci.minLod = desc->min_lod;
    ci.maxLod = std::min(desc->max_lod, 1000.0f);
    VkSampler s = VK_NULL_HANDLE;
    D3dResult r = map_result(dev, vkt.CreateSampler(dev->device, &ci, nullptr, &s));
    if (d3d_failed(r)) return r;
    *out = new (std::nothrow) D3dSamplerState{dev, s};
    if (!*out) {
        vkt.DestroySampler(dev->device, s, nullptr);
        return kE_OutOfMemory;
    }
    return kD3dOk;
}

void d3d_sampler_release(D3dSamplerState* s) {
    if (!s) return;
    D3dDevice* dev = s->device;
    if (dev && dev->device) {
        unbind(dev, s);
        wait_idle(dev);
        vkt.DestroySampler(dev->device, s->sampler, nullptr);
    }
    delete s;
}

D3dResult d3d_create_rasterizer_state(D3dDevice* dev, const D3dRasterizerDesc* desc, D3dRasterizerState** out) {
    if (out) *out = nullptr;
    if (!dev || !desc || !out) return kE_InvalidArg;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    // The pipelines draw solid and uncull; that is the only state there is.
    if (desc->fill_mode != kD3dFillSolid || desc->cull_mode != kD3dCullNone) return kE_InvalidArg;
    *out = new (std::nothrow) D3dRasterizerState{dev, *desc};
    return *out ? kD3dOk : kE_OutOfMemory;
}

void d3d_rasterizer_release(D3dRasterizerState* s) {
    if (!s) return;
    unbind(s->device, s);
    delete s;
}

// ---------------------------------------------------------------------------
// Context

void d3d_ctx_clear_state(D3dContext* ctx) {
    if (!ctx) return;
    if (ctx->device) end_pass(ctx);
    D3dDevice* dev = ctx->device;
    *ctx = D3dContext{};
    ctx->device = dev;
}

void d3d_ctx_om_set_render_targets(D3dContext* ctx, int count, D3dRenderTargetView* const* views) {
    if (!ctx) return;
    ctx->target = count > 0 && views ? views[0] : nullptr;
}

void d3d_ctx_rs_set_viewports(D3dContext* ctx, int count, const D3dViewport* viewports) {
    if (!ctx) return;
    ctx->has_viewport = count > 0 && viewports;
    if (ctx->has_viewport) ctx->viewport = viewports[0];
}

void d3d_ctx_rs_set_state(D3dContext* ctx, D3dRasterizerState* state) {
    if (ctx) ctx->rasterizer = state;
}
void d3d_ctx_ia_set_input_layout(D3dContext*, const void*) {}
void d3d_ctx_ia_set_primitive_topology(D3dContext* ctx, int topology) {
    if (ctx) ctx->topology = topology;
}
void d3d_ctx_vs_set_shader(D3dContext* ctx, D3dVertexShader* s) {
    if (ctx) ctx->vs = s;
}
void d3d_ctx_ps_set_shader(D3dContext* ctx, D3dPixelShader* s) {
    if (ctx) ctx->ps = s;
}
void d3d_ctx_vs_set_constant_buffers(D3dContext* ctx, int slot, int count, D3dBuffer* const* b) {
    if (ctx && slot == 0 && count > 0) ctx->vs_cb = b ? b[0] : nullptr;
}
void d3d_ctx_ps_set_constant_buffers(D3dContext* ctx, int slot, int count, D3dBuffer* const* b) {
    if (ctx && slot == 0 && count > 0) ctx->ps_cb = b ? b[0] : nullptr;
}
void d3d_ctx_ps_set_shader_resources(D3dContext* ctx, int slot, int count, D3dShaderResourceView* const* views) {
    if (!ctx) return;
    for (int i = 0; i < count; ++i)
        if (slot + i >= 0 && slot + i < kTextureSlots) ctx->srv[slot + i] = views ? views[i] : nullptr;
}
void d3d_ctx_ps_set_samplers(D3dContext* ctx, int slot, int count, D3dSamplerState* const* samplers) {
    if (!ctx) return;
    for (int i = 0; i < count; ++i)
        if (slot + i >= 0 && slot + i < kSamplerSlots) ctx->samplers[slot + i] = samplers ? samplers[i] : nullptr;
}

// Opens a render pass on `texture` unless one is open on it already.
static bool open_pass(D3dContext* ctx, D3dTexture2D* texture) {
    D3dDevice* dev = ctx->device;
    VkCommandBuffer cmd = current_cmd(dev);
    if (!cmd) return false;
    if (ctx->in_pass && ctx->pass_texture == texture) return true;
    end_pass(ctx);
    full_barrier(cmd);
    VkRenderPassBeginInfo bi = vk_info<VkRenderPassBeginInfo>(VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO);
    bi.renderPass = dev->render_pass[target_kind(texture->desc.format)];
    bi.framebuffer = texture->framebuffer;
    bi.renderArea = {{0, 0}, {uint32_t(texture->desc.width), uint32_t(texture->desc.height)}};
    vkt.CmdBeginRenderPass(cmd, &bi, VK_SUBPASS_CONTENTS_INLINE);
    ctx->in_pass = true;
    ctx->pass_texture = texture;
    return true;
}

// The constant buffer's bytes in the current batch.
static bool buffer_slice(D3dDevice* dev, D3dBuffer* b) {
    if (b->uploaded && b->slice_batch == dev->batch_generation && dev->batches[dev->current].recording) return true;
    VkBuffer buffer;
    VkDeviceSize offset;
    uint8_t* p = ring_alloc(dev, b->size, dev->ubo_align, &buffer, &offset);
    if (!p) return false;
    std::memcpy(p, b->shadow, b->size);
    b->slice_buffer = buffer;
    b->slice_offset = offset;
    b->slice_batch = dev->batch_generation;
    b->uploaded = true;
    return true;
}

void d3d_ctx_draw(D3dContext* ctx, int vertex_count, int start_vertex) {
    if (!ctx || lost(ctx->device) || vertex_count <= 0) return;
    D3dDevice* dev = ctx->device;
    D3dRenderTargetView* target = ctx->target;
    if (!target || !ctx->vs || !ctx->ps || !ctx->has_viewport || ctx->topology != kD3dTopologyTriangleStrip) return;
    D3dTexture2D* tex = target->texture;
    // A texture bound for reading while it is the target reads nothing, as
    // the platform unbinds it.
    D3dBuffer* cb = ctx->ps_cb ? ctx->ps_cb : ctx->vs_cb;
    // Upload the constants first: a full ring ends the batch (and the pass).
    if (cb && !buffer_slice(dev, cb)) return;
    const int kind = target_kind(tex->desc.format);
    D3dPixelShader* ps = ctx->ps;
    if (!ps->pipelines[kind] || ps->pipeline_vs[kind] != ctx->vs->module) {
        if (ps->pipelines[kind]) {
            wait_idle(dev);
            vkt.DestroyPipeline(dev->device, ps->pipelines[kind], nullptr);
        }
        ps->pipelines[kind] = make_pipeline(dev, ctx->vs->module, ps->module, dev->render_pass[kind]);
        ps->pipeline_vs[kind] = ctx->vs->module;
        if (!ps->pipelines[kind]) return;
    }
    if (cb && !buffer_slice(dev, cb)) return;  // the pipeline wait may have ended the batch
    Batch* batch = &dev->batches[dev->current];
    VkDescriptorSetAllocateInfo ai = vk_info<VkDescriptorSetAllocateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO);
    ai.descriptorSetCount = 1;
    ai.pSetLayouts = &dev->set_layout;
    ai.descriptorPool = batch->pool;
    VkDescriptorSet set = VK_NULL_HANDLE;
    if (vkt.AllocateDescriptorSets(dev->device, &ai, &set) != VK_SUCCESS) {
        // The batch's pool is used up: finish it and draw in the next one.
        if (!submit_batch(dev, VK_NULL_HANDLE, VK_NULL_HANDLE) || !begin_batch(dev)) return;
        if (cb && !buffer_slice(dev, cb)) return;
        batch = &dev->batches[dev->current];
        ai.descriptorPool = batch->pool;
        if (vkt.AllocateDescriptorSets(dev->device, &ai, &set) != VK_SUCCESS) return;
    }
    VkDescriptorBufferInfo bi{};
    VkDescriptorImageInfo ii[kTextureSlots] = {};
    VkDescriptorImageInfo si[kSamplerSlots] = {};
    VkWriteDescriptorSet w[1 + kTextureSlots + kSamplerSlots] = {};
    int n = 0;
    if (cb) {
        bi = {cb->slice_buffer, cb->slice_offset, cb->size};
        w[n] = vk_info<VkWriteDescriptorSet>(VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET);
        w[n].dstSet = set;
        w[n].dstBinding = 0;
        w[n].descriptorCount = 1;
        w[n].descriptorType = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
        w[n].pBufferInfo = &bi;
        ++n;
    }
    for (int i = 0; i < kTextureSlots; ++i) {
        D3dTexture2D* t = ctx->srv[i] ? ctx->srv[i]->texture : nullptr;
        if (!t || t == tex) t = dev->fallback_texture;
        ii[i] = {VK_NULL_HANDLE, t->view, VK_IMAGE_LAYOUT_GENERAL};
        w[n] = vk_info<VkWriteDescriptorSet>(VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET);
        w[n].dstSet = set;
        w[n].dstBinding = kBindingTexture + uint32_t(i);
        w[n].descriptorCount = 1;
        w[n].descriptorType = VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE;
        w[n].pImageInfo = &ii[i];
        ++n;
    }
    for (int i = 0; i < kSamplerSlots; ++i) {
        si[i] = {ctx->samplers[i] ? ctx->samplers[i]->sampler : dev->fallback_sampler, VK_NULL_HANDLE,
                 VK_IMAGE_LAYOUT_UNDEFINED};
        w[n] = vk_info<VkWriteDescriptorSet>(VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET);
        w[n].dstSet = set;
        w[n].dstBinding = kBindingSampler + uint32_t(i);
        w[n].descriptorCount = 1;
        w[n].descriptorType = VK_DESCRIPTOR_TYPE_SAMPLER;
        w[n].pImageInfo = &si[i];
        ++n;
    }
    vkt.UpdateDescriptorSets(dev->device, uint32_t(n), w, 0, nullptr);
    if (!open_pass(ctx, tex)) return;
    VkCommandBuffer cmd = batch->cmd;
    // Direct3D's viewport: y grows downward from the top; a negative height
    // turns Vulkan's clip space the same way up.
    const D3dViewport& v = ctx->viewport;
    VkViewport vp{v.x, v.y + v.height, v.width, -v.height, v.min_depth, v.max_depth};
    vkt.CmdSetViewport(cmd, 0, 1, &vp);
    VkRect2D scissor{{0, 0}, {uint32_t(tex->desc.width), uint32_t(tex->desc.height)}};
    vkt.CmdSetScissor(cmd, 0, 1, &scissor);
    vkt.CmdBindPipeline(cmd, VK_PIPELINE_BIND_POINT_GRAPHICS, ps->pipelines[kind]);
    vkt.CmdBindDescriptorSets(cmd, VK_PIPELINE_BIND_POINT_GRAPHICS, dev->pipeline_layout, 0, 1, &set, 0, nullptr);
    vkt.CmdDraw(cmd, uint32_t(vertex_count), 1, uint32_t(start_vertex), 0);
}

void d3d_ctx_clear_render_target_view(D3dContext* ctx, D3dRenderTargetView* view, const float rgba[4]) {
    if (!ctx || !view || lost(ctx->device)) return;
    VkCommandBuffer cmd = current_cmd(ctx->device);
    if (!cmd) return;
    end_pass(ctx);
    full_barrier(cmd);
    VkClearColorValue c;
    std::memcpy(c.float32, rgba, sizeof c.float32);
    VkImageSubresourceRange range{VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
    vkt.CmdClearColorImage(cmd, view->texture->image, VK_IMAGE_LAYOUT_GENERAL, &c, 1, &range);
}

void d3d_ctx_copy_resource(D3dContext* ctx, D3dTexture2D* dst, D3dTexture2D* src) {
    if (!ctx || !dst || !src || lost(ctx->device) || !src->image) return;
    if (dst->desc.width != src->desc.width || dst->desc.height != src->desc.height ||
        dst->desc.format != src->desc.format)
        return;
    VkCommandBuffer cmd = current_cmd(ctx->device);
    if (!cmd) return;
    end_pass(ctx);
    full_barrier(cmd);
    const VkExtent3D extent{uint32_t(src->desc.width), uint32_t(src->desc.height), 1};
    if (dst->staging) {
        VkBufferImageCopy region{};
        region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
        region.imageExtent = extent;
        vkt.CmdCopyImageToBuffer(cmd, src->image, VK_IMAGE_LAYOUT_GENERAL, dst->staging, 1, &region);
    } else if (dst->image) {
        VkImageCopy region{};
        region.srcSubresource = region.dstSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
        region.extent = extent;
        vkt.CmdCopyImage(cmd, src->image, VK_IMAGE_LAYOUT_GENERAL, dst->image, VK_IMAGE_LAYOUT_GENERAL, 1, &region);
    }
}

static unsigned bytes_per_pixel(const D3dTexture2D* t) {
    return t->desc.format == kD3dFormatR16G16B16A16Float ? 8u : 4u;
}

D3dResult d3d_ctx_map_texture(D3dContext* ctx, D3dTexture2D* t, int map_type, D3dMapped* mapped) {
    if (mapped) *mapped = D3dMapped{};
    if (!ctx || !t || !mapped || t->mapped) return kE_InvalidArg;
    D3dDevice* dev = ctx->device;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    const unsigned pitch = unsigned(t->desc.width) * bytes_per_pixel(t);
    if (map_type == kD3dMapRead) {
        if (t->desc.usage != kD3dUsageStaging || !(t->desc.cpu_access_flags & kD3dCpuAccessRead)) return kE_InvalidArg;
        // Wait for the commands that fill it, as a blocking map does.
        wait_idle(dev);
        if (lost(dev)) return kDxgiErrorDeviceRemoved;
        mapped->data = t->staging_ptr;
        mapped->row_pitch = pitch;
        mapped->depth_pitch = pitch * unsigned(t->desc.height);
        t->mapped = true;
        return kD3dOk;
    }
    if (map_type != kD3dMapWriteDiscard || t->desc.usage != kD3dUsageDynamic ||
        !(t->desc.cpu_access_flags & kD3dCpuAccessWrite))
        return kE_InvalidArg;
    const unsigned row_pitch = (pitch + 255u) & ~255u;
    uint8_t* p = ring_alloc(dev, VkDeviceSize(row_pitch) * unsigned(t->desc.height), 256, &t->map_buffer, &t->map_offset);
    if (!p) return lost(dev) ? kDxgiErrorDeviceRemoved : kE_OutOfMemory;
    t->map_pitch = row_pitch;
    t->mapped = true;
    mapped->data = p;
    mapped->row_pitch = row_pitch;
    mapped->depth_pitch = row_pitch * unsigned(t->desc.height);
    return kD3dOk;
}

void d3d_ctx_unmap_texture(D3dContext* ctx, D3dTexture2D* t) {
    if (!ctx || !t || !t->mapped) return;
    t->mapped = false;
    if (t->desc.usage != kD3dUsageDynamic || lost(ctx->device)) return;
    VkCommandBuffer cmd = current_cmd(ctx->device);
    if (!cmd) return;
    end_pass(ctx);
    full_barrier(cmd);
    VkBufferImageCopy region{};
    region.bufferOffset = t->map_offset;
    region.bufferRowLength = t->map_pitch / bytes_per_pixel(t);
    region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    region.imageExtent = {uint32_t(t->desc.width), uint32_t(t->desc.height), 1};
    vkt.CmdCopyBufferToImage(cmd, t->map_buffer, t->image, VK_IMAGE_LAYOUT_GENERAL, 1, &region);
}

D3dResult d3d_ctx_map_buffer(D3dContext* ctx, D3dBuffer* b, int map_type, D3dMapped* mapped) {
    if (mapped) *mapped = D3dMapped{};
    if (!ctx || !b || !mapped || map_type != kD3dMapWriteDiscard) return kE_InvalidArg;
    if (lost(ctx->device)) return kDxgiErrorDeviceRemoved;
    mapped->data = b->shadow;
    mapped->row_pitch = b->size;
    mapped->depth_pitch = b->size;
    return kD3dOk;
}

void d3d_ctx_unmap_buffer(D3dContext*, D3dBuffer* b) {
    if (b) b->uploaded = false;  // the next draw copies the new bytes into its batch
}

void d3d_ctx_flush(D3dContext* ctx) {
    if (!ctx || lost(ctx->device)) return;
    if (ctx->device->batches[ctx->device->current].recording) submit_batch(ctx->device, VK_NULL_HANDLE, VK_NULL_HANDLE);
}

// ---------------------------------------------------------------------------
// Factory and swap chain

D3dResult dxgi_get_factory(D3dDevice* dev, DxgiFactory** out) {
    if (out) *out = nullptr;
    if (!dev || !out) return kE_InvalidArg;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    *out = new (std::nothrow) DxgiFactory{dev};
    return *out ? kD3dOk : kE_OutOfMemory;
}

void dxgi_factory_release(DxgiFactory* f) { delete f; }

D3dResult dxgi_make_window_association(DxgiFactory* f, SDL_Window*, unsigned) {
    // The window's keys are the program's own here; nothing to take over.
    return f ? kD3dOk : kE_InvalidArg;
}

namespace {

void window_pixels(SDL_Window* window, int* w, int* h) {
    *w = *h = 0;
    if (window) SDL_GetWindowSizeInPixels(window, w, h);
}

void destroy_vk_swapchain(DxgiSwapChain* sc) {
    D3dDevice* dev = sc->device;
    for (VkSemaphore& s : sc->acquire)
        if (s) {
            vkt.DestroySemaphore(dev->device, s, nullptr);
            s = VK_NULL_HANDLE;
        }
    for (VkSemaphore& s : sc->done)
        if (s) {
            vkt.DestroySemaphore(dev->device, s, nullptr);
            s = VK_NULL_HANDLE;
        }
    if (sc->swapchain) vkt.DestroySwapchainKHR(dev->device, sc->swapchain, nullptr);
    sc->swapchain = VK_NULL_HANDLE;
    sc->image_count = 0;
}

// (Re)creates the Vulkan swap chain at the window's size for the present
// mode class in force. A window without area gets none (nothing shown).
VkResult build_vk_swapchain(DxgiSwapChain* sc) {
    D3dDevice* dev = sc->device;
    if (!sc->surface) return VK_SUCCESS;
    wait_idle(dev);
    VkSurfaceCapabilitiesKHR caps;
    VkResult r = vkt.GetPhysicalDeviceSurfaceCapabilitiesKHR(dev->physical, sc->surface, &caps);
    if (r != VK_SUCCESS) return r;
    VkExtent2D extent = caps.currentExtent;
    if (extent.width == 0xFFFFFFFFu) {
        extent = {uint32_t(sc->back_buffer->desc.width), uint32_t(sc->back_buffer->desc.height)};
        extent.width = std::clamp(extent.width, caps.minImageExtent.width, caps.maxImageExtent.width);
        extent.height = std::clamp(extent.height, caps.minImageExtent.height, caps.maxImageExtent.height);
    }
    VkSwapchainKHR old = sc->swapchain;
    sc->swapchain = VK_NULL_HANDLE;
    for (VkSemaphore& s : sc->acquire)
        if (s) vkt.DestroySemaphore(dev->device, s, nullptr), s = VK_NULL_HANDLE;
    for (VkSemaphore& s : sc->done)
        if (s) vkt.DestroySemaphore(dev->device, s, nullptr), s = VK_NULL_HANDLE;
    sc->image_count = 0;
    sc->extent = extent;
    if (extent.width == 0 || extent.height == 0) {
        if (old) vkt.DestroySwapchainKHR(dev->device, old, nullptr);
        return VK_SUCCESS;
    }
    uint32_t images = uint32_t(std::max(sc->desc.buffer_count, 2));
    images = std::max(images, caps.minImageCount);
    if (caps.maxImageCount) images = std::min(images, caps.maxImageCount);
    images = std::min<uint32_t>(images, kMaxSwapImages);
    VkSwapchainCreateInfoKHR ci = vk_info<VkSwapchainCreateInfoKHR>(VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR);
    ci.surface = sc->surface;
    ci.minImageCount = images;
    ci.imageFormat = sc->format;
    ci.imageColorSpace = VK_COLOR_SPACE_SRGB_NONLINEAR_KHR;
    ci.imageExtent = extent;
    ci.imageArrayLayers = 1;
    ci.imageUsage = VK_IMAGE_USAGE_TRANSFER_DST_BIT;
    ci.imageSharingMode = VK_SHARING_MODE_EXCLUSIVE;
    ci.preTransform = caps.currentTransform;
    ci.compositeAlpha = (caps.supportedCompositeAlpha & VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR)
                            ? VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR
                            : VkCompositeAlphaFlagBitsKHR(caps.supportedCompositeAlpha & -caps.supportedCompositeAlpha);
    sc->mode = sc->mode_class == 0 ? (sc->has_immediate ? VK_PRESENT_MODE_IMMEDIATE_KHR
                                      : sc->has_mailbox ? VK_PRESENT_MODE_MAILBOX_KHR
                                                        : VK_PRESENT_MODE_FIFO_KHR)
                                   : VK_PRESENT_MODE_FIFO_KHR;
    ci.presentMode = sc->mode;
    ci.clipped = VK_TRUE;
    ci.oldSwapchain = old;
    r = vkt.CreateSwapchainKHR(dev->device, &ci, nullptr, &sc->swapchain);
    if (old) vkt.DestroySwapchainKHR(dev->device, old, nullptr);
    if (r != VK_SUCCESS) {
        sc->swapchain = VK_NULL_HANDLE;
        return r;
    }
    uint32_t n = 0;
    vkt.GetSwapchainImagesKHR(dev->device, sc->swapchain, &n, nullptr);
    n = std::min<uint32_t>(n, kMaxSwapImages);
    vkt.GetSwapchainImagesKHR(dev->device, sc->swapchain, &n, sc->images);
    sc->image_count = n;
    VkSemaphoreCreateInfo si = vk_info<VkSemaphoreCreateInfo>(VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO);
    for (uint32_t i = 0; i <= n && r == VK_SUCCESS; ++i) r = vkt.CreateSemaphore(dev->device, &si, nullptr, &sc->acquire[i]);
    for (uint32_t i = 0; i < n && r == VK_SUCCESS; ++i) r = vkt.CreateSemaphore(dev->device, &si, nullptr, &sc->done[i]);
    sc->needs_rebuild = false;
    sc->disjoint = true;
    return r;
}

D3dResult make_back_buffer(DxgiSwapChain* sc, int width, int height) {
    D3dTexture2DDesc d{width, height, 1, 1, kD3dFormatB8G8R8A8Unorm, 1, 0, kD3dUsageDefault,
                       kD3dBindRenderTarget | kD3dBindShaderResource, 0, 0};
    return d3d_create_texture2d(sc->device, &d, &sc->back_buffer);
}

}  // namespace

D3dResult dxgi_create_swap_chain_for_window(DxgiFactory* f, D3dDevice* dev, SDL_Window* window,
                                            const DxgiSwapChainDesc* desc, DxgiSwapChain** out) {
    if (out) *out = nullptr;
    if (!f || !dev || !desc || !out) return kDxgiErrorInvalidCall;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    if (desc->format != kD3dFormatB8G8R8A8Unorm || desc->stereo || desc->sample_count != 1 ||
        desc->buffer_count < 2 || desc->buffer_count > 16 ||
        (desc->swap_effect != kDxgiSwapEffectFlipDiscard && desc->swap_effect != kDxgiSwapEffectFlipSequential))
        return kDxgiErrorInvalidCall;
    int w = desc->width, h = desc->height;
    if (window && (w == 0 || h == 0)) window_pixels(window, &w, &h);
    if (w <= 0 || h <= 0) return kDxgiErrorInvalidCall;

    DxgiSwapChain* sc = new (std::nothrow) DxgiSwapChain();
    if (!sc) return kE_OutOfMemory;
    sc->device = dev;
    sc->window = window;
    sc->desc = *desc;
    sc->desc.width = w;
    sc->desc.height = h;
    sc->max_latency = 3;
    sc->mode_class = 1;
    sc->waitable.swap_chain = sc;
    sc->format = VK_FORMAT_B8G8R8A8_UNORM;
    sc->disjoint = true;

    D3dResult result = kD3dOk;
    if (window) {
        // The surface: SDL's for a Vulkan window, else one made from the
        // window's X11 handle (so the same window can carry OpenGL later).
        if ((SDL_GetWindowFlags(window) & SDL_WINDOW_VULKAN) &&
            SDL_Vulkan_CreateSurface(window, dev->instance, &sc->surface) == SDL_TRUE) {
        } else {
#if defined(SDL_VIDEO_DRIVER_X11)
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            if (dev->has_xlib && vkt.CreateXlibSurfaceKHR && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
                info.subsystem == SDL_SYSWM_X11) {
                VkXlibSurfaceCreateInfoKHR xi = vk_info<VkXlibSurfaceCreateInfoKHR>(VK_STRUCTURE_TYPE_XLIB_SURFACE_CREATE_INFO_KHR);
                xi.dpy = info.info.x11.display;
                xi.window = info.info.x11.window;
                auto create = reinterpret_cast<PFN_vkCreateXlibSurfaceKHR>(vkt.CreateXlibSurfaceKHR);
                if (create(dev->instance, &xi, nullptr, &sc->surface) != VK_SUCCESS) sc->surface = VK_NULL_HANDLE;
            }
#endif
        }
        VkBool32 supported = VK_FALSE;
        if (sc->surface)
            vkt.GetPhysicalDeviceSurfaceSupportKHR(dev->physical, dev->family, sc->surface, &supported);
        if (!sc->surface || !supported) {
            result = kDxgiErrorInvalidCall;
        } else {
            uint32_t n = 0;
            vkt.GetPhysicalDeviceSurfacePresentModesKHR(dev->physical, sc->surface, &n, nullptr);
            VkPresentModeKHR modes[16];
            n = std::min<uint32_t>(n, 16);
            vkt.GetPhysicalDeviceSurfacePresentModesKHR(dev->physical, sc->surface, &n, modes);
            for (uint32_t i = 0; i < n; ++i) {
                sc->has_immediate |= modes[i] == VK_PRESENT_MODE_IMMEDIATE_KHR;
                sc->has_mailbox |= modes[i] == VK_PRESENT_MODE_MAILBOX_KHR;
            }
            uint32_t fn = 0;
            vkt.GetPhysicalDeviceSurfaceFormatsKHR(dev->physical, sc->surface, &fn, nullptr);
            VkSurfaceFormatKHR formats[32];
            fn = std::min<uint32_t>(fn, 32);
            vkt.GetPhysicalDeviceSurfaceFormatsKHR(dev->physical, sc->surface, &fn, formats);
            bool unorm = false, srgb = false;
            for (uint32_t i = 0; i < fn; ++i) {
                unorm |= formats[i].format == VK_FORMAT_B8G8R8A8_UNORM;
                srgb |= formats[i].format == VK_FORMAT_B8G8R8A8_SRGB;
            }
            // The bytes are copied as they are; an sRGB-typed image shows them
            // the same way.
            if (unorm) sc->format = VK_FORMAT_B8G8R8A8_UNORM;
            else if (srgb) sc->format = VK_FORMAT_B8G8R8A8_SRGB;
            else result = kDxgiErrorUnsupported;
        }
    }
    if (!d3d_failed(result)) result = make_back_buffer(sc, w, h);
    if (!d3d_failed(result) && sc->surface) result = map_result(dev, build_vk_swapchain(sc));
    if (d3d_failed(result)) {
        dxgi_swap_chain_release(sc);
        return result;
    }
    *out = sc;
    return kD3dOk;
}

void dxgi_swap_chain_release(DxgiSwapChain* sc) {
    if (!sc) return;
    D3dDevice* dev = sc->device;
    wait_idle(dev);
    destroy_vk_swapchain(sc);
    if (sc->surface) vkt.DestroySurfaceKHR(dev->instance, sc->surface, nullptr);
    if (sc->back_buffer) d3d_texture_release(sc->back_buffer);
    delete sc;
}

D3dResult dxgi_swap_chain_get_desc(const DxgiSwapChain* sc, DxgiSwapChainDesc* desc) {
    if (!sc || !desc) return kDxgiErrorInvalidCall;
    *desc = sc->desc;
    return kD3dOk;
}

D3dResult dxgi_swap_chain_set_maximum_frame_latency(DxgiSwapChain* sc, unsigned latency) {
    if (!sc || latency < 1 || latency > 16 || !(sc->desc.flags & kDxgiSwapChainFlagFrameLatencyWaitable))
        return kDxgiErrorInvalidCall;
    sc->max_latency = latency;
    return kD3dOk;
}

unsigned dxgi_swap_chain_maximum_frame_latency(const DxgiSwapChain* sc) { return sc ? sc->max_latency : 0; }

D3dWaitable* dxgi_swap_chain_get_frame_latency_waitable_object(DxgiSwapChain* sc) {
    if (!sc || !(sc->desc.flags & kDxgiSwapChainFlagFrameLatencyWaitable)) return nullptr;
    return &sc->waitable;
}

D3dResult dxgi_swap_chain_get_buffer(DxgiSwapChain* sc, int index, D3dTexture2D** out) {
    if (out) *out = nullptr;
    if (!sc || !out || index != 0 || !sc->back_buffer) return kDxgiErrorInvalidCall;
    d3d_texture_add_ref(sc->back_buffer);
    *out = sc->back_buffer;
    return kD3dOk;
}

D3dResult dxgi_swap_chain_resize_buffers(DxgiSwapChain* sc, int buffer_count, int width, int height, int format,
                                         unsigned flags) {
    if (!sc) return kDxgiErrorInvalidCall;
    D3dDevice* dev = sc->device;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    // Every reference to the back buffer but the swap chain's own must be gone.
    if (sc->back_buffer && sc->back_buffer->refs > 1) return kDxgiErrorInvalidCall;
    if (format != 0 && format != kD3dFormatB8G8R8A8Unorm) return kDxgiErrorInvalidCall;
    if (flags != sc->desc.flags) return kDxgiErrorInvalidCall;  // the waitable flag cannot change
    if (buffer_count != 0) {
        if (buffer_count < 2 || buffer_count > 16) return kDxgiErrorInvalidCall;
        sc->desc.buffer_count = buffer_count;
    }
    int w = width, h = height;
    if ((w == 0 || h == 0) && sc->window) window_pixels(sc->window, &w, &h);
    if (w <= 0 || h <= 0) return kDxgiErrorInvalidCall;
    if (sc->back_buffer) {
        d3d_texture_release(sc->back_buffer);
        sc->back_buffer = nullptr;
    }
    D3dResult r = make_back_buffer(sc, w, h);
    if (d3d_failed(r)) return r;
    sc->desc.width = w;
    sc->desc.height = h;
    if (sc->surface) r = map_result(dev, build_vk_swapchain(sc));
    return r;
}

// One acquire, copy of the back buffer and present.
static D3dResult present_once(DxgiSwapChain* sc) {
    D3dDevice* dev = sc->device;
    if (!sc->surface) {
        // Without a window: the frame's commands are finished all the same.
        uint64_t serial = submit_batch(dev, VK_NULL_HANDLE, VK_NULL_HANDLE);
        if (!serial) return kDxgiErrorDeviceRemoved;
        std::lock_guard<std::mutex> lock(dev->mutex);
        sc->present_serial[sc->present_calls % kPresentHistory] = serial;
        ++sc->present_calls;
        return kD3dOk;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (sc->needs_rebuild || !sc->swapchain) {
            VkResult r = build_vk_swapchain(sc);
            if (r != VK_SUCCESS) return map_result(dev, r);
        }
        if (!sc->swapchain) return kD3dOk;  // no area: nothing is shown
        const uint32_t slot = sc->acquire_index % (sc->image_count + 1);
        uint32_t index = 0;
        VkResult r = vkt.AcquireNextImageKHR(dev->device, sc->swapchain, kAcquireTimeoutNs, sc->acquire[slot],
                                             VK_NULL_HANDLE, &index);
        if (r == VK_ERROR_OUT_OF_DATE_KHR) {
            sc->needs_rebuild = true;
            continue;
        }
        if (r == VK_TIMEOUT || r == VK_NOT_READY) return kDxgiErrorWasStillDrawing;
        if (r != VK_SUCCESS && r != VK_SUBOPTIMAL_KHR) return map_result(dev, r);
        ++sc->acquire_index;
        VkCommandBuffer cmd = current_cmd(dev);
        if (!cmd) return kDxgiErrorDeviceRemoved;
        end_pass(dev->context);
        full_barrier(cmd);
        VkImage dst = sc->images[index];
        image_barrier(cmd, dst, VK_IMAGE_LAYOUT_UNDEFINED, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL);
        const D3dTexture2DDesc& bd = sc->back_buffer->desc;
        if (uint32_t(bd.width) == sc->extent.width && uint32_t(bd.height) == sc->extent.height) {
            VkImageCopy region{};
            region.srcSubresource = region.dstSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
            region.extent = {sc->extent.width, sc->extent.height, 1};
            vkt.CmdCopyImage(cmd, sc->back_buffer->image, VK_IMAGE_LAYOUT_GENERAL, dst,
                             VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &region);
        } else {
            // The window changed size before the buffers did: stretch, as a
            // flip-model swap chain is shown on the new size.
            VkImageBlit blit{};
            blit.srcSubresource = blit.dstSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
            blit.srcOffsets[1] = {bd.width, bd.height, 1};
            blit.dstOffsets[1] = {int32_t(sc->extent.width), int32_t(sc->extent.height), 1};
            vkt.CmdBlitImage(cmd, sc->back_buffer->image, VK_IMAGE_LAYOUT_GENERAL, dst,
                             VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &blit, VK_FILTER_NEAREST);
        }
        image_barrier(cmd, dst, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR);
        uint64_t serial = submit_batch(dev, sc->acquire[slot], sc->done[index]);
        if (!serial) return kDxgiErrorDeviceRemoved;
        VkPresentInfoKHR pi = vk_info<VkPresentInfoKHR>(VK_STRUCTURE_TYPE_PRESENT_INFO_KHR);
        pi.waitSemaphoreCount = 1;
        pi.pWaitSemaphores = &sc->done[index];
        pi.swapchainCount = 1;
        pi.pSwapchains = &sc->swapchain;
        pi.pImageIndices = &index;
        std::lock_guard<std::mutex> lock(dev->mutex);
        r = vkt.QueuePresentKHR(dev->queue, &pi);
        sc->present_serial[sc->present_calls % kPresentHistory] = serial;
        ++sc->present_calls;
        if (r == VK_ERROR_OUT_OF_DATE_KHR || r == VK_SUBOPTIMAL_KHR) {
            sc->needs_rebuild = true;
            return kD3dOk;
        }
        return map_result(dev, r);
    }
    return kD3dOk;
}

D3dResult dxgi_swap_chain_present(DxgiSwapChain* sc, int sync_interval, unsigned flags) {
    (void)flags;
    if (!sc) return kDxgiErrorInvalidCall;
    D3dDevice* dev = sc->device;
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    if (sync_interval < 0 || sync_interval > 4) return kDxgiErrorInvalidCall;
    const int mode_class = sync_interval == 0 ? 0 : 1;
    if (mode_class != sc->mode_class) {
        sc->mode_class = mode_class;
        sc->needs_rebuild = true;
    }
    const int times = sync_interval > 1 ? sync_interval : 1;
    D3dResult r = kD3dOk;
    for (int i = 0; i < times && !d3d_failed(r); ++i) r = present_once(sc);
    if (lost(dev)) return kDxgiErrorDeviceRemoved;
    return r;
}

D3dResult dxgi_swap_chain_get_last_present_count(DxgiSwapChain* sc, uint32_t* count) {
    if (!sc || !count) return kDxgiErrorInvalidCall;
    if (lost(sc->device)) return kDxgiErrorDeviceRemoved;
    std::lock_guard<std::mutex> lock(sc->device->mutex);
    *count = sc->present_calls;
    return kD3dOk;
}

// Counts presents whose copy has completed; the device mutex is held.
static void retire_locked(DxgiSwapChain* sc) {
    D3dDevice* dev = sc->device;
    if (sc->hold) return;
    poll_completed_locked(dev);
    if (sc->present_calls - sc->retired > uint32_t(kPresentHistory)) sc->retired = sc->present_calls - kPresentHistory;
    bool moved = false;
    while (sc->retired < sc->present_calls &&
           sc->present_serial[sc->retired % kPresentHistory] <= dev->completed_serial) {
        ++sc->retired;
        moved = true;
    }
    if (moved) sc->retire_counter = counter_now();
}

D3dResult dxgi_swap_chain_get_frame_statistics(DxgiSwapChain* sc, DxgiFrameStatistics* stats) {
    if (!sc || !stats) return kDxgiErrorInvalidCall;
    *stats = DxgiFrameStatistics{};
    if (lost(sc->device)) return kDxgiErrorDeviceRemoved;
    std::lock_guard<std::mutex> lock(sc->device->mutex);
    retire_locked(sc);
    // After the swap chain was (re)made, or before anything was shown, the
    // counts have no history to continue.
    if (sc->disjoint || sc->retired == 0) {
        sc->disjoint = false;
        return kDxgiErrorFrameStatisticsDisjoint;
    }
    // The layer knows which presents completed and when it saw them complete;
    // Vulkan gives it no refresh counter, so the refresh counts stay 0.
    stats->present_count = sc->retired;
    stats->sync_qpc_time = sc->retire_counter;
    return kD3dOk;
}

int dxgi_swap_chain_present_mode(const DxgiSwapChain* sc) {
    if (!sc || !sc->swapchain) return -1;
    return sc->mode == VK_PRESENT_MODE_IMMEDIATE_KHR ? 0 : sc->mode == VK_PRESENT_MODE_MAILBOX_KHR ? 1 : 2;
}

void dxgi_swap_chain_hold_queue_for_test(DxgiSwapChain* sc, int hold) {
    if (!sc) return;
    std::lock_guard<std::mutex> lock(sc->device->mutex);
    sc->hold = hold != 0;
}

unsigned d3d_wait_for_single_object(D3dWaitable* w, unsigned milliseconds) {
    if (!w || !w->swap_chain) return kD3dWaitTimeout;
    DxgiSwapChain* sc = w->swap_chain;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(sc->device->mutex);
            retire_locked(sc);
            if (sc->present_calls - sc->retired < sc->max_latency) return kD3dWaitObject0;
        }
        if (lost(sc->device) || std::chrono::steady_clock::now() >= deadline) return kD3dWaitTimeout;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void d3d_close_handle(D3dWaitable*) {
    // The object lives inside its swap chain; closing the handle frees nothing.
}

// ---------------------------------------------------------------------------
// Vulkan access for the UI renderer

bool d3d_layer_vulkan_info(D3dDevice* dev, D3dVulkanInfo* info) {
    if (!dev || !info || lost(dev)) return false;
    info->instance = dev->instance;
    info->physical_device = dev->physical;
    info->device = dev->device;
    info->queue_family = dev->family;
    info->queue = dev->queue;
    info->render_pass = dev->render_pass[kTargetBgra8];
    info->get_instance_proc_addr = [](void* instance, const char* name) -> void* {
        return reinterpret_cast<void*>(vkt.GetInstanceProcAddr(static_cast<VkInstance>(instance), name));
    };
    return true;
}

void* d3d_layer_vulkan_device(D3dDevice* dev) { return dev ? dev->device : nullptr; }

void d3d_ctx_finish(D3dContext* ctx) {
    if (ctx && ctx->device) wait_idle(ctx->device);
}

void* d3d_ctx_vulkan_commands(D3dContext* ctx, D3dRenderTargetView* view) {
    if (!ctx || lost(ctx->device)) return nullptr;
    VkCommandBuffer cmd = current_cmd(ctx->device);
    if (!cmd) return nullptr;
    if (view) {
        if (!open_pass(ctx, view->texture)) return nullptr;
    } else {
        end_pass(ctx);
        full_barrier(cmd);
    }
    return cmd;
}

void d3d_device_lock_queue(D3dDevice* dev) {
    if (dev) dev->mutex.lock();
}

void d3d_device_unlock_queue(D3dDevice* dev) {
    if (dev) dev->mutex.unlock();
}
