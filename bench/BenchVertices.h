#pragma once
// The vertex buffer the frame benchmarks draw their bare reference from:
// each vertex a position and a texture coordinate (two floats each) and
// then its colours (BGRA bytes), numbered 0, 1, 2... as the benchmark's
// vertex shader takes them.

#include <cstddef>
#include <cstdint>

#include "tessel/platform/gl/GlFunctions.h"

// Uploads the vertices once into a new buffer bound to a new vertex array,
// which stays bound; both names are returned for the caller to delete.
inline void UploadBenchVertices(const void* vertices, size_t bytes, int stride, int colours, unsigned& vertexArray,
                                unsigned& buffer) {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
  for (int colour = 0; colour < colours; ++colour) {
    glEnableVertexAttribArray(2 + colour);
    glVertexAttribPointer(2 + colour, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(16 + 4 * colour)));
  }
}
