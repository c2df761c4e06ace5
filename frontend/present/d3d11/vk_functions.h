// The Vulkan entry points the Direct3D layer and the UI toolkit's Vulkan
// renderer call, loaded at run time from the Vulkan loader, so that the
// program starts on a system without a loader and falls back to OpenGL.
#pragma once

#ifndef VK_NO_PROTOTYPES
#define VK_NO_PROTOTYPES
#endif
#include <vulkan/vulkan.h>

// Global functions (no instance needed).
#define QVR1_VK_GLOBAL(X)                        \
    X(CreateInstance)                            \
    X(EnumerateInstanceExtensionProperties)

// Instance and device functions, looked up on the instance.
#define QVR1_VK_INSTANCE(X)                      \
    X(DestroyInstance)                           \
    X(EnumeratePhysicalDevices)                  \
    X(GetPhysicalDeviceProperties)               \
    X(GetPhysicalDeviceQueueFamilyProperties)    \
    X(GetPhysicalDeviceMemoryProperties)         \
    X(GetPhysicalDeviceFormatProperties)         \
    X(EnumerateDeviceExtensionProperties)        \
    X(GetDeviceProcAddr)                         \
    X(CreateDevice)                              \
    X(DestroySurfaceKHR)                         \
    X(GetPhysicalDeviceSurfaceSupportKHR)        \
    X(GetPhysicalDeviceSurfaceCapabilitiesKHR)   \
    X(GetPhysicalDeviceSurfaceFormatsKHR)        \
    X(GetPhysicalDeviceSurfacePresentModesKHR)   \
    X(DestroyDevice)                             \
    X(GetDeviceQueue)                            \
    X(DeviceWaitIdle)                            \
    X(QueueSubmit)                               \
    X(QueueWaitIdle)                             \
    X(QueuePresentKHR)                           \
    X(CreateSwapchainKHR)                        \
    X(DestroySwapchainKHR)                       \
    X(GetSwapchainImagesKHR)                     \
    X(AcquireNextImageKHR)                       \
    X(CreateCommandPool)                         \
    X(DestroyCommandPool)                        \
    X(ResetCommandPool)                          \
    X(AllocateCommandBuffers)                    \
    X(FreeCommandBuffers)                        \
    X(BeginCommandBuffer)                        \
    X(EndCommandBuffer)                          \
    X(ResetCommandBuffer)                        \
    X(CreateFence)                               \
    X(DestroyFence)                              \
    X(ResetFences)                               \
    X(WaitForFences)                             \
    X(GetFenceStatus)                            \
    X(CreateSemaphore)                           \
    X(DestroySemaphore)                          \
    X(CreateBuffer)                              \
    X(DestroyBuffer)                             \
    X(GetBufferMemoryRequirements)               \
    X(BindBufferMemory)                          \
    X(CreateImage)                               \
    X(DestroyImage)                              \
    X(GetImageMemoryRequirements)                \
    X(BindImageMemory)                           \
    X(AllocateMemory)                            \
    X(FreeMemory)                                \
    X(MapMemory)                                 \
    X(UnmapMemory)                               \
    X(FlushMappedMemoryRanges)                   \
    X(InvalidateMappedMemoryRanges)              \
    X(CreateImageView)                           \
    X(DestroyImageView)                          \
    X(CreateSampler)                             \
    X(DestroySampler)                            \
    X(CreateShaderModule)                        \
    X(DestroyShaderModule)                       \
    X(CreateRenderPass)                          \
    X(DestroyRenderPass)                         \
    X(CreateFramebuffer)                         \
    X(DestroyFramebuffer)                        \
    X(CreateDescriptorSetLayout)                 \
    X(DestroyDescriptorSetLayout)                \
    X(CreatePipelineLayout)                      \
    X(DestroyPipelineLayout)                     \
    X(CreateGraphicsPipelines)                   \
    X(DestroyPipeline)                           \
    X(CreateDescriptorPool)                      \
    X(DestroyDescriptorPool)                     \
    X(ResetDescriptorPool)                       \
    X(AllocateDescriptorSets)                    \
    X(FreeDescriptorSets)                        \
    X(UpdateDescriptorSets)                      \
    X(CmdPipelineBarrier)                        \
    X(CmdBeginRenderPass)                        \
    X(CmdEndRenderPass)                          \
    X(CmdBindPipeline)                           \
    X(CmdBindDescriptorSets)                     \
    X(CmdBindVertexBuffers)                      \
    X(CmdBindIndexBuffer)                        \
    X(CmdSetViewport)                            \
    X(CmdSetScissor)                             \
    X(CmdPushConstants)                          \
    X(CmdDraw)                                   \
    X(CmdDrawIndexed)                            \
    X(CmdClearColorImage)                        \
    X(CmdCopyBufferToImage)                      \
    X(CmdCopyImageToBuffer)                      \
    X(CmdCopyImage)                              \
    X(CmdBlitImage)

struct VkFunctionTable {
    PFN_vkGetInstanceProcAddr GetInstanceProcAddr;
#define QVR1_VK_MEMBER(name) PFN_vk##name name;
    QVR1_VK_GLOBAL(QVR1_VK_MEMBER)
    QVR1_VK_INSTANCE(QVR1_VK_MEMBER)
#undef QVR1_VK_MEMBER
    // vkCreateXlibSurfaceKHR, typed where the X11 headers are included.
    PFN_vkVoidFunction CreateXlibSurfaceKHR;
};

// Filled by vk_load_loader (global functions) and vk_load_instance.
extern VkFunctionTable vkt;

// Loads the Vulkan loader once (kept for the program's life) and its global
// functions. False when it is missing (`missing`
// then names the library file) or lacks its entry points (`missing` null).
bool vk_load_loader(const char** missing);
// Looks the instance and device functions up on a created instance. False
// when one the layer cannot work without is missing (surface functions may be
// missing: then no window can be presented to).
bool vk_load_instance(VkInstance instance);
// The file name of the Vulkan loader the layer opens.
extern const char kVulkanLoaderName[];
void vk_loader_set_name_for_test(const char* name);  // null: the real loader
const char* vk_loader_name();

// Pulls the forwarders of vk_exports.cpp into a static link (see there).
void vk_exports_link();
