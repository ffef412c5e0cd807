#include "emulator/hidden_display.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>
#include <span>
#include <stdexcept>

#include "common/function_ref.h"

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

void Hold(Display* display, unsigned key, FunctionRef<void()> meanwhile) {
  // SDL takes a key that goes down within 2 ms of coming up for auto-repeat, and drops it.
  constexpr int kPauseMs = 4;
  if (key != 0) XTestFakeKeyEvent(display, key, True, kPauseMs);
  meanwhile();
  if (key != 0) XTestFakeKeyEvent(display, key, False, CurrentTime);
}

void Strike(Display* display, KeySym keysym) {
  // The server's keyboard has extra keys for these, which a PC's lacks.
  const KeySym on_key = keysym == '<' ? ',' : keysym == '(' ? '9' : keysym == ')' ? '0' : keysym;
  const unsigned key = XKeysymToKeycode(display, on_key);
  const bool is_shifted = XkbKeycodeToKeysym(display, key, 0, 0) != keysym;
  Hold(display, is_shifted ? XKeysymToKeycode(display, XK_Shift_L) : 0,
       [&] { Hold(display, key, [] {}); });
}

}  // namespace

// In a child, since Xlib waits for ever on a server that accepts the call and then says nothing.
bool DoesUsersDisplayAnswer() {
  constexpr unsigned kPatienceSeconds = 5;
  const pid_t child = fork();
  if (child == 0) {
    alarm(kPatienceSeconds);
    _exit(XOpenDisplay(nullptr) != nullptr ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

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

void HiddenDisplay::Press(const Chord& chord) const {
  Hold(display_, chord.modifier != 0 ? XKeysymToKeycode(display_, chord.modifier) : 0, [&] {
    for (const unsigned keysym : chord.keysyms) Strike(display_, keysym);
  });
  XSync(display_, False);
}

}  // namespace emulator
