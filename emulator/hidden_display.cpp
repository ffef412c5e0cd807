#include "emulator/hidden_display.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <random>
#include <span>
#include <stdexcept>

namespace emulator {
namespace {

constexpr std::string_view kCookieProtocol = "MIT-MAGIC-COOKIE-1";

std::string RandomCookie() {
  std::random_device random;
  std::string cookie(16, 0);
  for (char& byte : cookie) byte = static_cast<char>(random());
  return cookie;
}

// One entry, good for any host and display: a family, then four counted strings.
std::string AuthorityFile(const std::string& cookie) {
  std::string entry = "\xFF\xFF";
  for (const std::string_view field : {{}, {}, kCookieProtocol, std::string_view(cookie)}) {
    entry += {'\0', static_cast<char>(field.size())};
    entry += field;
  }
  return entry;
}

std::optional<XWindowAttributes> VisibleWindow(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* windows = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
  std::optional<XWindowAttributes> visible;
  for (const Window window : std::span(windows, count)) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) != 0 &&
        attributes.map_state == IsViewable) {
      visible = attributes;
    }
  }
  XFree(windows);
  return visible;
}

}  // namespace

HiddenDisplay::HiddenDisplay(const Path& folder) : authority_(folder / "Xauthority") {
  std::string cookie = RandomCookie();
  WriteBytes(authority_, AuthorityFile(cookie));

  // The server picks a free number, and writes it to the pipe once it is ready.
  std::array<int, 2> ends;
  if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
  server_.emplace(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-auth", authority_,
                               "-nolisten", "tcp", "-noreset", "-screen", "0", "800x600x24"},
      Environment{}, folder / "xvfb.log", SIGTERM);
  close(ends[1]);
  name_ = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name_ += digit;
  close(ends[0]);

  std::string protocol(kCookieProtocol);
  XSetAuthorization(protocol.data(), protocol.size(), cookie.data(), cookie.size());
  display_ = XOpenDisplay(name_.c_str());
  XSetAuthorization(nullptr, 0, nullptr, 0);
  if (display_ == nullptr) {
    throw std::runtime_error("Xvfb did not start:\n" + ReadBytes(folder / "xvfb.log"));
  }

  // A window may vanish while we look at it, at every change of the video mode.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  XAutoRepeatOff(display_);
  // With no window manager, keys go to the window under the pointer.
  XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, 10, 10);
  XSync(display_, False);
}

HiddenDisplay::~HiddenDisplay() { XCloseDisplay(display_); }

Environment HiddenDisplay::ClientEnvironment() const {
  return {"DISPLAY=" + name_, "XAUTHORITY=" + authority_.string(), "SDL_VIDEODRIVER=x11",
          "SDL_VIDEO_WINDOW_POS=0,0"};
}

Image HiddenDisplay::Capture() const {
  const std::optional<XWindowAttributes> window = VisibleWindow(display_);
  XImage* const shot = !window ? nullptr
                               : XGetImage(display_, window->root, window->x, window->y,
                                           window->width, window->height, AllPlanes, ZPixmap);
  if (shot == nullptr) return {};
  Image image = {shot->width, shot->height, std::vector<Rgb>(shot->width * shot->height)};
  std::memcpy(image.pixels.data(), shot->data, image.pixels.size() * sizeof(Rgb));
  for (Rgb& pixel : image.pixels) pixel &= 0xFFFFFF;
  XDestroyImage(shot);
  return image;
}

void HiddenDisplay::Press(Chord chord) const {
  // The server's keyboard has extra keys for these, which a PC's lacks.
  const KeySym on_key = chord.keysym == '<'   ? ','
                        : chord.keysym == '(' ? '9'
                        : chord.keysym == ')' ? '0'
                                              : chord.keysym;
  const unsigned key = XKeysymToKeycode(display_, on_key);
  if (key == 0) return;

  std::vector<unsigned> keys;
  if (chord.modifier != 0) keys.push_back(XKeysymToKeycode(display_, chord.modifier));
  if (XkbKeycodeToKeysym(display_, key, 0, 0) != chord.keysym) {
    keys.push_back(XKeysymToKeycode(display_, XK_Shift_L));
  }
  keys.push_back(key);
  // SDL takes a key that goes down within 2 ms of coming up for auto-repeat, and drops it.
  constexpr int kPauseMs = 4;
  for (const unsigned down : keys) XTestFakeKeyEvent(display_, down, True, kPauseMs);
  for (; !keys.empty(); keys.pop_back())
    XTestFakeKeyEvent(display_, keys.back(), False, CurrentTime);
  XSync(display_, False);
}

}  // namespace emulator
