// The laboratory in a browser. The page (page.js) owns the loop and calls the functions at the end of this
// file.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cctype>

#include "engine/ui/input_field.h"
#include "render/renderer.h"
#include "scenes/catalogue.h"

namespace waterlab::web {
namespace {

using Kind = InputEvent::Kind;

constexpr char kDataFolder[] = "/data";

class WebHost : public Host {
 public:
  // Runs before the Application is built, because `host` comes first in Laboratory.
  WebHost() { EM_ASM(storage.restore(UTF8ToString($0)), kDataFolder); }

  void log(Severity severity, std::string_view text) override {
    const int level = severity == Severity::Debug   ? EM_LOG_DEBUG
                      : severity == Severity::Error ? EM_LOG_ERROR
                                                    : EM_LOG_WARN;
    // A string_view need not end in a zero, which %s relies on, hence the copy.
    emscripten_log(EM_LOG_CONSOLE | level, "waterlab: %s", std::string(text).c_str());
  }
  std::uint32_t randomSeed() override { return std::random_device()(); }
  std::string dataFolder() override { return kDataFolder; }
  void dataFolderChanged() override { EM_ASM(storage.save(UTF8ToString($0)), kDataFolder); }
  void openWebPage(const std::string& address) override {
    // With "noopener" the new page gets no handle on this one.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, address.c_str());
  }
  void setCursor(const Picture* picture) override {
    // The page gets an address in the module's memory, which holds only as long as the picture's
    // pixels do.
    if (picture)
      EM_ASM({ page.setCursor($0, $1, $2); }, picture->rgba.data(), picture->width, picture->height);
    else
      EM_ASM(page.setCursor());
  }
  // With y up, `min.y` is the field's lower edge.
  void beginTyping(Rect screenRect) override { EM_ASM(page.beginTyping($0), screenRect.min.y); }
  void endTyping() override { EM_ASM(page.endTyping()); }
};

// `app` is built with `host`, so `host` must be declared before it. The renderer comes and goes
// separately, while the application and its scene stay.
struct Laboratory {
  WebHost host;
  Application app{host, scenes::catalogue(), {1440, 900}};
  std::unique_ptr<render::Renderer> renderer;  // None while the context is lost.
  render::Size drawnSize{0};
};

// The page calls in long after main has returned.
Laboratory& laboratory() {
  // Built on the first call, which `main` makes through `waterlab_set_drawing` once there is a
  // context.
  static Laboratory instance;
  return instance;
}

// What draws: browsers name the device only through an extension, where they offer it at all.
EM_JS(void, readDeviceName, (char* buffer, int size), {
  const info = GLctx.getExtension("WEBGL_debug_renderer_info");
  const name = new TextEncoder().encode(
      String(GLctx.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : GLctx.RENDERER)));
  const length = Math.min(name.length, size - 1);
  HEAPU8.set(name.subarray(0, length), buffer);
  HEAPU8[buffer + length] = 0;
});

std::string deviceName() {
  // Holds up to 255 bytes of the name and the closing zero; a longer name is cut.
  std::array<char, 256> name{};
  readDeviceName(name.data(), int(name.size()));
  return name.data();
}

bool createContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  // WebGL 2 corresponds to OpenGL ES 3.0, which the desktop window asks for too.
  attributes.majorVersion = 2;
  attributes.alpha = attributes.depth = attributes.antialias = false;  // The renderer has targets of its own.
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
  // Handles of contexts are positive; zero or less means failure.
  return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

Key keyNamed(std::string_view name) {
  static const std::map<std::string_view, Key> named{
      {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Tab", Key::Tab},
      {"Enter", Key::Return},        {"Escape", Key::Escape}, {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right},    {"ArrowUp", Key::Up},    {"ArrowDown", Key::Down},
      {"Home", Key::Home},           {"End", Key::End},       {"Shift", Key::Shift}};
  // "a" and "A" both give the key of 'A'. A Chinese character takes several bytes in UTF-8, so it
  // goes on to the table and ends as None.
  if (name.size() == 1) return keyOf(char(std::toupper(name[0])));
  return named.contains(name) ? named.at(name) : Key::None;
}

Kind kindNamed(std::string_view name) {
  static const std::map<std::string_view, Kind> kinds{
      {"MouseMove", Kind::MouseMove}, {"MouseDown", Kind::MouseDown}, {"MouseUp", Kind::MouseUp},
      {"Wheel", Kind::Wheel},         {"TouchDown", Kind::TouchDown}, {"TouchMove", Kind::TouchMove},
      {"TouchUp", Kind::TouchUp},     {"KeyDown", Kind::KeyDown},     {"KeyUp", Kind::KeyUp},
      {"Text", Kind::Text},           {"FocusLost", Kind::FocusLost}};
  // `at` throws for an unknown name, so the page must send the names exactly as they are spelled
  // here.
  return kinds.at(name);
}

}  // namespace

extern "C" {

// False if the device cannot draw.
EMSCRIPTEN_KEEPALIVE bool waterlab_set_drawing(bool drawing) try {
  Laboratory& lab = laboratory();
  // The old renderer goes first, so that two do not hold device memory at once. With `drawing`
  // false, nothing takes its place.
  lab.renderer.reset();
  // Makes the next `waterlab_frame` with a real size count as resized, so it draws even if the
  // application has not advanced.
  lab.drawnSize = {0, 0};
  if (drawing) {
    lab.renderer = std::make_unique<render::Renderer>(render::antialiasingFor(deviceName()));
  }
  return true;
} catch (const std::runtime_error& error) {
  // The renderer is still empty here, so `waterlab_frame` will neither advance nor draw.
  laboratory().host.log(Severity::Error, error.what());
  return false;
}

// False once the laboratory has quit.
EMSCRIPTEN_KEEPALIVE bool waterlab_frame(double elapsed, float width, float height, int pixelsWide,
                                         int pixelsHigh) {
  Laboratory& lab = laboratory();
  // Without a renderer the laboratory stands still instead of running on unseen. True tells the
  // page that it has not quit.
  if (!lab.renderer) return true;
  lab.app.resize({width, height});
  const render::Size size{pixelsWide, pixelsHigh};
  // Changing a canvas's size clears it, so a new size calls for drawing even when `advance` gives
  // 0 frames. The exchange also stores the size for the next call.
  const bool resized = std::exchange(lab.drawnSize, size) != size;
  if (lab.app.advance(elapsed) > 0 || resized) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    lab.renderer->draw(lab.app, size.x, size.y);
  }
  return !lab.app.quitting();
}

// `number` is the button, the finger or the wheel's notches; `text` is what was typed, or the name of a key.
EMSCRIPTEN_KEEPALIVE void waterlab_input(const char* kind, float x, float y, float number, const char* text) {
  // `text` must not be null, even for a mouse event, because `keyNamed` reads it for every kind
  // but Text.
  const Kind what = kindNamed(kind);
  // The one `number` fills three fields, and the kind tells which of them counts: a Wheel of 1 is
  // one notch, though its button also reads Secondary and its finger 1.
  laboratory().app.input().push({.kind = what,
                                 .position = {x, y},
                                 .button = number == 0 ? MouseButton::Primary : MouseButton::Secondary,
                                 .finger = int(number),
                                 .notches = number,
                                 .key = what == Kind::Text ? Key::None : keyNamed(text),
                                 .text = text});
}

// Lets a browser test read the screen: the text of a label or field, or null if its path leads nowhere.
EMSCRIPTEN_KEEPALIVE const char* waterlab_text_at(const char* path) {
  // Static, so that the pointer outlives the call. The next call that finds a node overwrites the
  // text.
  static std::string text;
  const Node* node = laboratory().app.scene().tryFind(path);
  if (!node) return nullptr;
  const auto* field = node->tryGet<InputField>();
  const auto* label = node->tryGet<Text>();
  text = field ? field->text() : label ? label->text : node->name();
  return text.c_str();
}

}  // extern "C"
}  // namespace waterlab::web

int main() {
  using namespace waterlab;
  // The context must come first, as the renderer is made on it; if it fails, the laboratory is not
  // even built.
  if (!web::createContext() || !web::waterlab_set_drawing(true)) {
    EM_ASM(page.stop(UTF8ToString($0)),
           "此浏览器不支持 WebGL 2，无法显示实验室。请更新浏览器，或在设置中开启硬件加速。");
    return 0;
  }
  // The scene is opened before the page is told to run, so the first frame has something to show.
  web::laboratory().app.openScene(scenes::kFirstScene);
  EM_ASM(page.run());
  return 0;
}
