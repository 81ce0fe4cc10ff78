#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// Owners of OpenGL ES objects. They live and die while their context is current.
namespace waterlab::render {

using Size = glm::ivec2;

struct NonCopyable {
  NonCopyable() = default;
  NonCopyable(const NonCopyable&) = delete;
  NonCopyable& operator=(const NonCopyable&) = delete;
};

bool hasFragmentShader(const std::string& name);

class Program : NonCopyable {
 public:
  // The names are those of files in shaders/. Throws std::runtime_error with the compiler's message.
  Program(std::string_view vertexShader, std::string_view fragmentShader, std::string_view defines = "");
  ~Program() { glDeleteProgram(id_); }

  Program& use();
  bool has(std::string_view uniform) { return location(uniform) >= 0; }
  // On the program in use. A uniform that the shaders do not have is ignored.
  Program& set(std::string_view uniform, int value);
  Program& set(std::string_view uniform, float value);
  Program& set(std::string_view uniform, Vec2 value);
  Program& set(std::string_view uniform, Vec3 value);
  Program& set(std::string_view uniform, Vec4 value);
  Program& set(std::string_view uniform, const Mat4& value);

 private:
  GLint location(std::string_view uniform);

  GLuint id_;
  std::map<std::string, GLint, std::less<>> locations_;
};

class Texture : NonCopyable {
 public:
  Texture(Size size, GLenum format, int levels = 1);
  ~Texture() { glDeleteTextures(1, &id_); }

  void bind(int unit) const;

 private:
  GLuint id_ = 0;
};

// Something to draw into.
class Target : NonCopyable {
 public:
  // With `samples` above 1 it cannot be read as a texture; copy it to a plain target first.
  Target(Size size, bool withDepth, int samples = 1);
  ~Target();

  Size size() const { return size_; }
  GLuint framebuffer() const { return framebuffer_; }
  void bind() const;  // Also sets the viewport to all of it.
  void bindTexture(int unit) const;
  void copyTo(GLuint framebuffer) const;

 private:
  Size size_;
  GLuint framebuffer_ = 0, texture_ = 0, samples_ = 0, depth_ = 0;
};

// Vertex and index buffers with the layout of their attributes.
class Geometry : NonCopyable {
 public:
  // `components` lists the number of floats in each attribute of a vertex.
  explicit Geometry(std::initializer_list<int> components);
  ~Geometry();

  void upload(const void* vertices, std::size_t bytes, GLenum usage);
  void uploadIndices(const void* indices, std::size_t bytes);
  void bind() const { glBindVertexArray(array_); }

 private:
  GLuint array_ = 0, buffers_[2] = {};
};

// What one frame has asked of the device.
struct FrameCost {
  int drawCalls = 0;
  int triangles = 0;

  void count(std::size_t corners) {
    ++drawCalls;
    triangles += int(corners / 3);
  }
};

// One triangle that covers the viewport; for the vertex shader "screen".
class ScreenTriangle {
 public:
  explicit ScreenTriangle(FrameCost& cost);
  void draw();

 private:
  FrameCost& cost_;
  Geometry geometry_{2};
};

}  // namespace waterlab::render
