#pragma once
// A frame as triangles for a GPU: coloured, optionally textured vertices in frame pixels (origin
// top-left, y down), drawn batch after batch in order, each batch one texture and one clip
// rectangle. engine/render turns the game's recorded drawing into one (DrawList::Tessellate); the
// window draws it with SDL's renderer, and `RasteriseWithSdlSoftware` draws it with SDL's
// software renderer into memory, so a headless test can hold it against the software painter.
#include <cstdint>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

struct GpuVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// A picture the frame samples. `key` names the picture for as long as it lives (a texture made
// from it is kept and reused across frames); `version` changes when its pixels do (the texture is
// uploaded again). Greyscale pictures are a texture of their own, made from the same pixels.
struct GpuTexture {
    uint64_t key = 0;
    uint64_t version = 0;
    PixelView pixels;
    bool greyscale = false;
};

struct GpuBatch {
    int texture = -1;  // index into GpuFrame::textures; -1: flat colour
    bool clipped = false;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    // The batch's vertices are its own run of the frame's; its indices count from firstVertex.
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
};

struct GpuFrame {
    int width = 0, height = 0;
    std::vector<GpuVertex> vertices;
    std::vector<int> indices;
    std::vector<GpuTexture> textures;
    std::vector<GpuBatch> batches;

    void Clear(int w, int h) {
        width = w;
        height = h;
        vertices.clear();
        indices.clear();
        textures.clear();
        batches.clear();
    }
};

// Draws `frame` with SDL's software renderer into RGBA8 pixels (width × height × 4 bytes, rows
// packed), starting from opaque black; empty when SDL cannot make the renderer.
std::vector<uint8_t> RasteriseWithSdlSoftware(const GpuFrame& frame);

}  // namespace engine
