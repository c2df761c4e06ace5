// The Vulkan functions the UI toolkit's Vulkan renderer (Debian's static
// library, built with prototypes) calls by name, defined here as forwarders
// to the entry points the layer loads at run time, so the program needs no
// Vulkan loader at link time and starts without one. Hidden: nothing outside
// the program (the loader itself once opened) can bind to them.
#pragma GCC visibility push(hidden)
#include <vulkan/vulkan.h>
#pragma GCC visibility pop

#include "present/d3d11/vk_functions.h"

// Each Vulkan function here passes its arguments, unchanged and in the same order, to the entry of
// the shared table vkt that has its name without the vk prefix, and hands back the result where
// there is one. No handle, count, pointer or table entry is tested, so the table must be filled
// before the first call. Nothing is kept or locked here, which leaves ownership, lifetime and
// threading to the rules of the Vulkan call behind it. Signatures must agree with the prototypes
// in vulkan.h, because callers are bound to these C names at link time.
VKAPI_ATTR VkResult VKAPI_CALL vkAllocateCommandBuffers(VkDevice device,
                                                        const VkCommandBufferAllocateInfo* pAllocateInfo,
                                                        VkCommandBuffer* pCommandBuffers) {
    return vkt.AllocateCommandBuffers(device, pAllocateInfo, pCommandBuffers);
}
// An exhausted pool comes back as an error result, and the caller decides whether to turn to
// another pool. pDescriptorSets needs room for descriptorSetCount handles.
VKAPI_ATTR VkResult VKAPI_CALL vkAllocateDescriptorSets(VkDevice device,
                                                        const VkDescriptorSetAllocateInfo* pAllocateInfo,
                                                        VkDescriptorSet* pDescriptorSets) {
    return vkt.AllocateDescriptorSets(device, pAllocateInfo, pDescriptorSets);
}
// A null pAllocator travels on as null, which selects the implementation's own host allocation.
// The memory is given back through vkFreeMemory.
VKAPI_ATTR VkResult VKAPI_CALL vkAllocateMemory(VkDevice device, const VkMemoryAllocateInfo* pAllocateInfo,
                                                const VkAllocationCallbacks* pAllocator,
                                                VkDeviceMemory* pMemory) {
    return vkt.AllocateMemory(device, pAllocateInfo, pAllocator, pMemory);
}
// memoryOffset must be a multiple of the alignment from vkGetBufferMemoryRequirements: with
// alignment 256, a buffer that could start at 300 moves to 512.
VKAPI_ATTR VkResult VKAPI_CALL vkBindBufferMemory(VkDevice device, VkBuffer buffer, VkDeviceMemory memory,
                                                  VkDeviceSize memoryOffset) {
    return vkt.BindBufferMemory(device, buffer, memory, memoryOffset);
}
// The binding lasts for the image's life and has to exist before vkCreateImageView is called on
// the image.
VKAPI_ATTR VkResult VKAPI_CALL vkBindImageMemory(VkDevice device, VkImage image, VkDeviceMemory memory,
                                                 VkDeviceSize memoryOffset) {
    return vkt.BindImageMemory(device, image, memory, memoryOffset);
}
// Sets fill consecutive numbers, so firstSet 1 with a count of 2 binds sets 1 and 2. The dynamic
// offsets must match the dynamic descriptors in those sets; with none, the count is 0.
VKAPI_ATTR void VKAPI_CALL vkCmdBindDescriptorSets(
    VkCommandBuffer commandBuffer, VkPipelineBindPoint pipelineBindPoint, VkPipelineLayout layout,
    uint32_t firstSet, uint32_t descriptorSetCount, const VkDescriptorSet* pDescriptorSets,
    uint32_t dynamicOffsetCount, const uint32_t* pDynamicOffsets) {
    vkt.CmdBindDescriptorSets(commandBuffer, pipelineBindPoint, layout, firstSet, descriptorSetCount,
                              pDescriptorSets, dynamicOffsetCount, pDynamicOffsets);
}
// The offset is in bytes and a multiple of the index size: 16-bit index number 6 starts at byte
// 12.
VKAPI_ATTR void VKAPI_CALL vkCmdBindIndexBuffer(VkCommandBuffer commandBuffer, VkBuffer buffer,
                                                VkDeviceSize offset, VkIndexType indexType) {
    vkt.CmdBindIndexBuffer(commandBuffer, buffer, offset, indexType);
}
VKAPI_ATTR void VKAPI_CALL vkCmdBindPipeline(VkCommandBuffer commandBuffer,
                                             VkPipelineBindPoint pipelineBindPoint, VkPipeline pipeline) {
    vkt.CmdBindPipeline(commandBuffer, pipelineBindPoint, pipeline);
}
// pBuffers and pOffsets are parallel arrays of bindingCount entries. firstBinding chooses the
// first binding slot and does not skip array elements.
VKAPI_ATTR void VKAPI_CALL vkCmdBindVertexBuffers(VkCommandBuffer commandBuffer, uint32_t firstBinding,
                                                  uint32_t bindingCount, const VkBuffer* pBuffers,
                                                  const VkDeviceSize* pOffsets) {
    vkt.CmdBindVertexBuffers(commandBuffer, firstBinding, bindingCount, pBuffers, pOffsets);
}
// dstImageLayout states the layout the image has when the copy runs; it changes nothing, so a
// barrier must have moved the image there first.
VKAPI_ATTR void VKAPI_CALL vkCmdCopyBufferToImage(VkCommandBuffer commandBuffer, VkBuffer srcBuffer,
                                                  VkImage dstImage, VkImageLayout dstImageLayout,
                                                  uint32_t regionCount, const VkBufferImageCopy* pRegions) {
    vkt.CmdCopyBufferToImage(commandBuffer, srcBuffer, dstImage, dstImageLayout, regionCount, pRegions);
}
// The neighbouring integers convert silently, so a swapped pair would still compile. vertexOffset
// is signed and added to the index read: index 3 with offset 100 fetches vertex 103.
VKAPI_ATTR void VKAPI_CALL vkCmdDrawIndexed(VkCommandBuffer commandBuffer, uint32_t indexCount,
                                            uint32_t instanceCount, uint32_t firstIndex, int32_t vertexOffset,
                                            uint32_t firstInstance) {
    vkt.CmdDrawIndexed(commandBuffer, indexCount, instanceCount, firstIndex, vertexOffset, firstInstance);
}
// Three pairs of count and array sit side by side and must stay matched; a count of 0 makes its
// array irrelevant.
VKAPI_ATTR void VKAPI_CALL vkCmdPipelineBarrier(
    VkCommandBuffer commandBuffer, VkPipelineStageFlags srcStageMask, VkPipelineStageFlags dstStageMask,
    VkDependencyFlags dependencyFlags, uint32_t memoryBarrierCount, const VkMemoryBarrier* pMemoryBarriers,
    uint32_t bufferMemoryBarrierCount, const VkBufferMemoryBarrier* pBufferMemoryBarriers,
    uint32_t imageMemoryBarrierCount, const VkImageMemoryBarrier* pImageMemoryBarriers) {
    vkt.CmdPipelineBarrier(commandBuffer, srcStageMask, dstStageMask, dependencyFlags, memoryBarrierCount,
                           pMemoryBarriers, bufferMemoryBarrierCount, pBufferMemoryBarriers,
                           imageMemoryBarrierCount, pImageMemoryBarriers);
}
// Offset and size are bytes and multiples of 4: offset 8 with size 8 covers bytes 8 to 15. The
// values are taken while recording, so pValues may point at a local variable.
VKAPI_ATTR void VKAPI_CALL vkCmdPushConstants(VkCommandBuffer commandBuffer, VkPipelineLayout layout,
                                              VkShaderStageFlags stageFlags, uint32_t offset, uint32_t size,
                                              const void* pValues) {
    vkt.CmdPushConstants(commandBuffer, layout, stageFlags, offset, size, pValues);
}
// Takes effect for pipelines that declare the scissor dynamic. A rectangle is an offset and an
// extent, not two corners: x 10 with width 20 covers pixels 10 to 29.
VKAPI_ATTR void VKAPI_CALL vkCmdSetScissor(VkCommandBuffer commandBuffer, uint32_t firstScissor,
                                           uint32_t scissorCount, const VkRect2D* pScissors) {
    vkt.CmdSetScissor(commandBuffer, firstScissor, scissorCount, pScissors);
}
VKAPI_ATTR void VKAPI_CALL vkCmdSetViewport(VkCommandBuffer commandBuffer, uint32_t firstViewport,
                                            uint32_t viewportCount, const VkViewport* pViewports) {
    vkt.CmdSetViewport(commandBuffer, firstViewport, viewportCount, pViewports);
}
// The new buffer has no memory yet; querying its requirements, allocating and binding come before
// its first use.
VKAPI_ATTR VkResult VKAPI_CALL vkCreateBuffer(VkDevice device, const VkBufferCreateInfo* pCreateInfo,
                                              const VkAllocationCallbacks* pAllocator, VkBuffer* pBuffer) {
    return vkt.CreateBuffer(device, pCreateInfo, pAllocator, pBuffer);
}
// The pool and the command buffers taken from it need outside synchronization between threads, and
// no lock is taken here.
VKAPI_ATTR VkResult VKAPI_CALL vkCreateCommandPool(VkDevice device, const VkCommandPoolCreateInfo* pCreateInfo,
                                                   const VkAllocationCallbacks* pAllocator,
                                                   VkCommandPool* pCommandPool) {
    return vkt.CreateCommandPool(device, pCreateInfo, pAllocator, pCommandPool);
}
VKAPI_ATTR VkResult VKAPI_CALL vkCreateDescriptorSetLayout(VkDevice device,
                                                           const VkDescriptorSetLayoutCreateInfo* pCreateInfo,
                                                           const VkAllocationCallbacks* pAllocator,
                                                           VkDescriptorSetLayout* pSetLayout) {
    return vkt.CreateDescriptorSetLayout(device, pCreateInfo, pAllocator, pSetLayout);
}
// The fence starts unsignaled unless the create flags say otherwise, which matters to a loop that
// waits before its first submission.
VKAPI_ATTR VkResult VKAPI_CALL vkCreateFence(VkDevice device, const VkFenceCreateInfo* pCreateInfo,
                                             const VkAllocationCallbacks* pAllocator, VkFence* pFence) {
    return vkt.CreateFence(device, pCreateInfo, pAllocator, pFence);
}
// The framebuffer refers to image views without owning them. Views of a replaced swapchain's
// images therefore call for new framebuffers too.
VKAPI_ATTR VkResult VKAPI_CALL vkCreateFramebuffer(VkDevice device, const VkFramebufferCreateInfo* pCreateInfo,
                                                   const VkAllocationCallbacks* pAllocator,
                                                   VkFramebuffer* pFramebuffer) {
    return vkt.CreateFramebuffer(device, pCreateInfo, pAllocator, pFramebuffer);
}
// One call may build several pipelines. After an error some entries can still be valid, while the
// failed ones are VK_NULL_HANDLE, so the array has to be looked at as well.
VKAPI_ATTR VkResult VKAPI_CALL vkCreateGraphicsPipelines(VkDevice device, VkPipelineCache pipelineCache,
                                                         uint32_t createInfoCount,
                                                         const VkGraphicsPipelineCreateInfo* pCreateInfos,
                                                         const VkAllocationCallbacks* pAllocator,
                                                         VkPipeline* pPipelines) {
    return vkt.CreateGraphicsPipelines(device, pipelineCache, createInfoCount, pCreateInfos, pAllocator,
                                       pPipelines);
}
VKAPI_ATTR VkResult VKAPI_CALL vkCreateImage(VkDevice device, const VkImageCreateInfo* pCreateInfo,
                                             const VkAllocationCallbacks* pAllocator, VkImage* pImage) {
    return vkt.CreateImage(device, pCreateInfo, pAllocator, pImage);
}
// The image needs bound memory first, except that swapchain images arrive with theirs.
VKAPI_ATTR VkResult VKAPI_CALL vkCreateImageView(VkDevice device, const VkImageViewCreateInfo* pCreateInfo,
                                                 const VkAllocationCallbacks* pAllocator, VkImageView* pView) {
    return vkt.CreateImageView(device, pCreateInfo, pAllocator, pView);
}
// The position of a set layout in the create info is its set number, the one that firstSet counts
// from in vkCmdBindDescriptorSets.
VKAPI_ATTR VkResult VKAPI_CALL vkCreatePipelineLayout(VkDevice device,
                                                      const VkPipelineLayoutCreateInfo* pCreateInfo,
                                                      const VkAllocationCallbacks* pAllocator,
                                                      VkPipelineLayout* pPipelineLayout) {
    return vkt.CreatePipelineLayout(device, pCreateInfo, pAllocator, pPipelineLayout);
}
// Framebuffers and graphics pipelines are made against a render pass and work with compatible
// ones, so a changed attachment format reaches both.
VKAPI_ATTR VkResult VKAPI_CALL vkCreateRenderPass(VkDevice device, const VkRenderPassCreateInfo* pCreateInfo,
                                                  const VkAllocationCallbacks* pAllocator,
                                                  VkRenderPass* pRenderPass) {
    return vkt.CreateRenderPass(device, pCreateInfo, pAllocator, pRenderPass);
}
VKAPI_ATTR VkResult VKAPI_CALL vkCreateSampler(VkDevice device, const VkSamplerCreateInfo* pCreateInfo,
                                               const VkAllocationCallbacks* pAllocator, VkSampler* pSampler) {
    return vkt.CreateSampler(device, pCreateInfo, pAllocator, pSampler);
}
VKAPI_ATTR VkResult VKAPI_CALL vkCreateSemaphore(VkDevice device, const VkSemaphoreCreateInfo* pCreateInfo,
                                                 const VkAllocationCallbacks* pAllocator,
                                                 VkSemaphore* pSemaphore) {
    return vkt.CreateSemaphore(device, pCreateInfo, pAllocator, pSemaphore);
}
// codeSize counts bytes although pCode points at 32-bit words: 100 words of SPIR-V are 400.
VKAPI_ATTR VkResult VKAPI_CALL vkCreateShaderModule(VkDevice device,
                                                    const VkShaderModuleCreateInfo* pCreateInfo,
                                                    const VkAllocationCallbacks* pAllocator,
                                                    VkShaderModule* pShaderModule) {
    return vkt.CreateShaderModule(device, pCreateInfo, pAllocator, pShaderModule);
}
// This entry belongs to the swapchain device extension, which must be enabled on the device. An
// oldSwapchain named in the create info is retired even when creation fails.
VKAPI_ATTR VkResult VKAPI_CALL vkCreateSwapchainKHR(VkDevice device,
                                                    const VkSwapchainCreateInfoKHR* pCreateInfo,
                                                    const VkAllocationCallbacks* pAllocator,
                                                    VkSwapchainKHR* pSwapchain) {
    return vkt.CreateSwapchainKHR(device, pCreateInfo, pAllocator, pSwapchain);
}
// As with the other destroy calls, a null handle does nothing, and GPU work using the object must
// have finished.
VKAPI_ATTR void VKAPI_CALL vkDestroyBuffer(VkDevice device, VkBuffer buffer,
                                           const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyBuffer(device, buffer, pAllocator);
}
// Command buffers allocated from the pool go with it, so their handles are dead afterwards.
VKAPI_ATTR void VKAPI_CALL vkDestroyCommandPool(VkDevice device, VkCommandPool commandPool,
                                                const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyCommandPool(device, commandPool, pAllocator);
}
// Descriptor sets allocated with this layout must not be updated once it is gone.
VKAPI_ATTR void VKAPI_CALL vkDestroyDescriptorSetLayout(VkDevice device,
                                                        VkDescriptorSetLayout descriptorSetLayout,
                                                        const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyDescriptorSetLayout(device, descriptorSetLayout, pAllocator);
}
VKAPI_ATTR void VKAPI_CALL vkDestroyFence(VkDevice device, VkFence fence,
                                          const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyFence(device, fence, pAllocator);
}
// The attached image views survive this call and need their own vkDestroyImageView.
VKAPI_ATTR void VKAPI_CALL vkDestroyFramebuffer(VkDevice device, VkFramebuffer framebuffer,
                                                const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyFramebuffer(device, framebuffer, pAllocator);
}
// Meant for images from vkCreateImage; those from vkGetSwapchainImagesKHR belong to the swapchain
// and must not be passed.
VKAPI_ATTR void VKAPI_CALL vkDestroyImage(VkDevice device, VkImage image,
                                          const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyImage(device, image, pAllocator);
}
// A view is destroyed before the image it looks at.
VKAPI_ATTR void VKAPI_CALL vkDestroyImageView(VkDevice device, VkImageView imageView,
                                              const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyImageView(device, imageView, pAllocator);
}
VKAPI_ATTR void VKAPI_CALL vkDestroyPipeline(VkDevice device, VkPipeline pipeline,
                                             const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyPipeline(device, pipeline, pAllocator);
}
VKAPI_ATTR void VKAPI_CALL vkDestroyPipelineLayout(VkDevice device, VkPipelineLayout pipelineLayout,
                                                   const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyPipelineLayout(device, pipelineLayout, pAllocator);
}
VKAPI_ATTR void VKAPI_CALL vkDestroyRenderPass(VkDevice device, VkRenderPass renderPass,
                                               const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyRenderPass(device, renderPass, pAllocator);
}
VKAPI_ATTR void VKAPI_CALL vkDestroySampler(VkDevice device, VkSampler sampler,
                                            const VkAllocationCallbacks* pAllocator) {
    vkt.DestroySampler(device, sampler, pAllocator);
}
VKAPI_ATTR void VKAPI_CALL vkDestroySemaphore(VkDevice device, VkSemaphore semaphore,
                                              const VkAllocationCallbacks* pAllocator) {
    vkt.DestroySemaphore(device, semaphore, pAllocator);
}
// A module may go as soon as the pipelines built from it exist; it need not live as long as they
// do.
VKAPI_ATTR void VKAPI_CALL vkDestroyShaderModule(VkDevice device, VkShaderModule shaderModule,
                                                 const VkAllocationCallbacks* pAllocator) {
    vkt.DestroyShaderModule(device, shaderModule, pAllocator);
}
// Takes the instance, not the device, since a surface exists apart from devices. Swapchains made
// for the surface must be destroyed first.
VKAPI_ATTR void VKAPI_CALL vkDestroySurfaceKHR(VkInstance instance, VkSurfaceKHR surface,
                                               const VkAllocationCallbacks* pAllocator) {
    vkt.DestroySurfaceKHR(instance, surface, pAllocator);
}
// The swapchain's images end here, so views and framebuffers over them should be gone by then.
VKAPI_ATTR void VKAPI_CALL vkDestroySwapchainKHR(VkDevice device, VkSwapchainKHR swapchain,
                                                 const VkAllocationCallbacks* pAllocator) {
    vkt.DestroySwapchainKHR(device, swapchain, pAllocator);
}
// Blocks until the device's queues have drained, which is what makes destroying objects they used
// permissible. A lost device is reported through the result.
VKAPI_ATTR VkResult VKAPI_CALL vkDeviceWaitIdle(VkDevice device) {
    return vkt.DeviceWaitIdle(device);
}
// Needed after writes to memory that is not host-coherent. Ranges follow the device's atom size:
// with 64, a write to bytes 70 to 79 is flushed as offset 64, size 64.
VKAPI_ATTR VkResult VKAPI_CALL vkFlushMappedMemoryRanges(VkDevice device, uint32_t memoryRangeCount,
                                                         const VkMappedMemoryRange* pMemoryRanges) {
    return vkt.FlushMappedMemoryRanges(device, memoryRangeCount, pMemoryRanges);
}
// commandPool must be the pool the buffers came from, and none of them may still be pending.
VKAPI_ATTR void VKAPI_CALL vkFreeCommandBuffers(VkDevice device, VkCommandPool commandPool,
                                                uint32_t commandBufferCount,
                                                const VkCommandBuffer* pCommandBuffers) {
    vkt.FreeCommandBuffers(device, commandPool, commandBufferCount, pCommandBuffers);
}
// Memory that is still mapped is unmapped by this, so pointers from vkMapMemory die with it.
VKAPI_ATTR void VKAPI_CALL vkFreeMemory(VkDevice device, VkDeviceMemory memory,
                                        const VkAllocationCallbacks* pAllocator) {
    vkt.FreeMemory(device, memory, pAllocator);
}
// The reported size can exceed the one the buffer was created with, and the allocation has to
// follow the reported one.
VKAPI_ATTR void VKAPI_CALL vkGetBufferMemoryRequirements(VkDevice device, VkBuffer buffer,
                                                         VkMemoryRequirements* pMemoryRequirements) {
    vkt.GetBufferMemoryRequirements(device, buffer, pMemoryRequirements);
}
// memoryTypeBits is a mask over memory type indexes: binary 101 permits types 0 and 2.
VKAPI_ATTR void VKAPI_CALL vkGetImageMemoryRequirements(VkDevice device, VkImage image,
                                                        VkMemoryRequirements* pMemoryRequirements) {
    vkt.GetImageMemoryRequirements(device, image, pMemoryRequirements);
}
// Supplies the type list that those masks index, so a caller intersects the two to choose a memory
// type.
VKAPI_ATTR void VKAPI_CALL vkGetPhysicalDeviceMemoryProperties(
    VkPhysicalDevice physicalDevice, VkPhysicalDeviceMemoryProperties* pMemoryProperties) {
    vkt.GetPhysicalDeviceMemoryProperties(physicalDevice, pMemoryProperties);
}
// A current extent of 0xFFFFFFFF in both fields means that the swapchain's own size will decide
// the surface size.
VKAPI_ATTR VkResult VKAPI_CALL vkGetPhysicalDeviceSurfaceCapabilitiesKHR(
    VkPhysicalDevice physicalDevice, VkSurfaceKHR surface, VkSurfaceCapabilitiesKHR* pSurfaceCapabilities) {
    return vkt.GetPhysicalDeviceSurfaceCapabilitiesKHR(physicalDevice, surface, pSurfaceCapabilities);
}
// Called twice as a rule: a null array yields the count, then a second call fills the array.
// VK_INCOMPLETE, for an array too small, reaches the caller unaltered.
VKAPI_ATTR VkResult VKAPI_CALL vkGetPhysicalDeviceSurfaceFormatsKHR(VkPhysicalDevice physicalDevice,
                                                                    VkSurfaceKHR surface,
                                                                    uint32_t* pSurfaceFormatCount,
                                                                    VkSurfaceFormatKHR* pSurfaceFormats) {
    return vkt.GetPhysicalDeviceSurfaceFormatsKHR(physicalDevice, surface, pSurfaceFormatCount,
                                                  pSurfaceFormats);
}
// Follows the same count-then-fill pattern as the formats query; pPresentModeCount is both input
// and output once an array is given.
VKAPI_ATTR VkResult VKAPI_CALL vkGetPhysicalDeviceSurfacePresentModesKHR(VkPhysicalDevice physicalDevice,
                                                                         VkSurfaceKHR surface,
                                                                         uint32_t* pPresentModeCount,
                                                                         VkPresentModeKHR* pPresentModes) {
    return vkt.GetPhysicalDeviceSurfacePresentModesKHR(physicalDevice, surface, pPresentModeCount,
                                                       pPresentModes);
}
// The count may be higher than the minimum asked for at creation, so arrays kept per image are
// sized from this answer.
VKAPI_ATTR VkResult VKAPI_CALL vkGetSwapchainImagesKHR(VkDevice device, VkSwapchainKHR swapchain,
                                                       uint32_t* pSwapchainImageCount,
                                                       VkImage* pSwapchainImages) {
    return vkt.GetSwapchainImagesKHR(device, swapchain, pSwapchainImageCount, pSwapchainImages);
}
// The returned pointer already includes the offset: mapping at 256 gives the address of byte 256.
// Memory that is mapped cannot be mapped again before vkUnmapMemory.
VKAPI_ATTR VkResult VKAPI_CALL vkMapMemory(VkDevice device, VkDeviceMemory memory, VkDeviceSize offset,
                                           VkDeviceSize size, VkMemoryMapFlags flags, void** ppData) {
    return vkt.MapMemory(device, memory, offset, size, flags, ppData);
}
// Unmapping does not flush, so writes to non-coherent memory need vkFlushMappedMemoryRanges
// beforehand.
VKAPI_ATTR void VKAPI_CALL vkUnmapMemory(VkDevice device, VkDeviceMemory memory) {
    vkt.UnmapMemory(device, memory);
}
// Writes are carried out before copies, and the change is immediate rather than recorded, so
// ordinary sets must not be in use by pending commands.
VKAPI_ATTR void VKAPI_CALL vkUpdateDescriptorSets(VkDevice device, uint32_t descriptorWriteCount,
                                                  const VkWriteDescriptorSet* pDescriptorWrites,
                                                  uint32_t descriptorCopyCount,
                                                  const VkCopyDescriptorSet* pDescriptorCopies) {
    vkt.UpdateDescriptorSets(device, descriptorWriteCount, pDescriptorWrites, descriptorCopyCount,
                             pDescriptorCopies);
}

// Called by the UI renderer's user, so that the static link takes these
// forwarders in before the toolkit's library needs them.
void vk_exports_link() {
}
