/*
 * Builds and binds the OpenGL ES objects that the render passes draw with. Shader text comes from
 * a table compiled into the program; a Program assembles, compiles and links it, then sets
 * uniforms through cached locations. Constructors and bind calls change the context's global state
 * and do not put it back, so the order of calls matters: a program must be in use before its
 * uniforms are set, and a target bound before it is drawn to.
 */
#include "render/gl.h"

#include <numeric>
#include <stdexcept>

namespace waterlab::render {
namespace {

const std::map<std::string_view, std::string_view>& shaderSources() {
  static const std::map<std::string_view, std::string_view> sources{
#include "shader_sources.inc"
  };
  return sources;
}

void attachShader(GLuint program, GLenum stage, const std::string& name, std::string_view defines) {
  std::string source = "#version 300 es\nprecision highp float;\n";
  source.append(defines)
      .append(shaderSources().at("common"))
      .append("#line 1\n")
      .append(shaderSources().at(name));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_TRUE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[1024] = {};
  if (!compiled) glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion here; it goes when the program that holds it is
  // deleted.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error("shader " + name + ": " + message);
}

// The storage is immutable, so size and level count are fixed from here on. The texture stays
// bound to whichever unit is active.
GLuint makeTexture(Size size, GLenum format, int levels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  // A mipmap filter on a texture with one level would gain nothing, so it is chosen only for more.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Attaches to the framebuffer bound at the time, so the caller binds that first. A count of 1 is
// passed on as 0, which asks for ordinary storage without multisampling.
GLuint attachRenderbuffer(GLenum attachment, GLenum format, Size size, int samples) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
  return id;
}

void bindToUnit(GLuint texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

bool hasFragmentShader(const std::string& name) { return shaderSources().contains(name + ".frag"); }

Program::Program(std::string_view vertexShader, std::string_view fragmentShader, std::string_view defines)
    : id_(glCreateProgram()) {
  attachShader(id_, GL_VERTEX_SHADER, std::string(vertexShader) + ".vert", defines);
  attachShader(id_, GL_FRAGMENT_SHADER, std::string(fragmentShader) + ".frag", defines);
  glLinkProgram(id_);
  GLint linked = GL_TRUE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[1024] = {};
  glGetProgramInfoLog(id_, sizeof message, nullptr, message);
  throw std::runtime_error("shader " + std::string(fragmentShader) + ": " + message);
}

Program& Program::use() { return glUseProgram(id_), *this; }

GLint Program::location(std::string_view uniform) {
  auto entry = locations_.find(uniform);
  // A uniform that is not there is cached as -1 as well, so the driver is asked once per name. The
  // glUniform calls ignore location -1.
  if (entry == locations_.end())
    entry = locations_.emplace(uniform, glGetUniformLocation(id_, std::string(uniform).c_str())).first;
  return entry->second;
}

Program& Program::set(std::string_view uniform, int value) {
  return glUniform1i(location(uniform), value), *this;
}
Program& Program::set(std::string_view uniform, float value) {
  return glUniform1f(location(uniform), value), *this;
}
Program& Program::set(std::string_view uniform, Vec2 value) {
  return glUniform2fv(location(uniform), 1, &value.x), *this;
}
Program& Program::set(std::string_view uniform, Vec3 value) {
  return glUniform3fv(location(uniform), 1, &value.x), *this;
}
Program& Program::set(std::string_view uniform, Vec4 value) {
  return glUniform4fv(location(uniform), 1, &value.x), *this;
}
Program& Program::set(std::string_view uniform, const Mat4& value) {
  // No transposing is needed, as glm stores matrices by column, just as OpenGL reads them.
  return glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &value[0].x), *this;
}

Texture::Texture(Size size, GLenum format, int levels) : id_(makeTexture(size, format, levels)) {}

void Texture::bind(int unit) const { bindToUnit(id_, unit); }

// Raises each side to at least 1, since attachments without area leave a framebuffer incomplete.
// The new framebuffer stays bound.
Target::Target(Size size, bool withDepth, int samples) : size_(glm::max(size, 1)) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (samples > 1) {
    samples_ = attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size_, samples);
  } else {
    texture_ = makeTexture(size_, GL_RGBA8, 1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  // Colour and depth get the same sample count, without which the framebuffer would be incomplete.
  if (withDepth) depth_ = attachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, samples);
}

// Names still 0, such as texture_ in a multisampled target, are ignored by the delete calls.
Target::~Target() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  glDeleteRenderbuffers(1, &samples_);
  glDeleteRenderbuffers(1, &depth_);
}

void Target::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void Target::bindTexture(int unit) const { bindToUnit(texture_, unit); }

// Copies colour but not depth, and resolves the samples if there are several. Afterwards reading
// and drawing are bound to different framebuffers, so bind a target before drawing on.
void Target::copyTo(GLuint framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Geometry::Geometry(std::initializer_list<int> components) {
  glGenVertexArrays(1, &array_);
  glGenBuffers(2, buffers_);
  bind();
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  // For {3, 3, 2, 4} a vertex has 12 floats: the stride is 48 bytes and attributes 0 to 3 start at
  // bytes 0, 12, 24 and 32.
  const auto stride = GLsizei(std::accumulate(components.begin(), components.end(), 0) * sizeof(float));
  GLuint attribute = 0;
  std::size_t offset = 0;
  for (int count : components) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute++, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    offset += count * sizeof(float);
  }
}

Geometry::~Geometry() {
  glDeleteVertexArrays(1, &array_);
  glDeleteBuffers(2, buffers_);
}

void Geometry::upload(const void* vertices, std::size_t bytes, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), vertices, usage);
}

void Geometry::uploadIndices(const void* indices, std::size_t bytes) {
  // The index buffer binding belongs to the vertex array, so the array is bound first; otherwise
  // another geometry's indices would be replaced.
  bind();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bytes), indices, GL_STATIC_DRAW);
}

ScreenTriangle::ScreenTriangle(FrameCost& cost) : cost_(cost) {
  // In clip space the long edge runs through (1, 1), so the triangle just contains the square from
  // -1 to 1.
  const Vec2 corners[] = {{-1, -1}, {-1, 3}, {3, -1}};
  geometry_.upload(corners, sizeof corners, GL_STATIC_DRAW);
}

void ScreenTriangle::draw() {
  geometry_.bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  cost_.count(3);
}

}  // namespace waterlab::render
