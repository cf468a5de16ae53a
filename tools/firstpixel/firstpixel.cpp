// Starts a program and reports how long after exec the X screen first shows a pixel that is
// not black, and how long until the picture is plainly visible (one sampled pixel in a
// hundred with a channel at a quarter of full brightness or more). The screen is read every
// two milliseconds, through shared memory where the server offers it, so that the probe
// takes as little as it can from the program it measures. Used by scripts/measure.sh and
// scripts/first-pixel.sh.
//
// usage: firstpixel [--keep] PROGRAM ARGS...
//   prints "first-pixel-ms N" and then "visible-ms N" on standard output; ends the program
//   once both are seen unless --keep (then waits for it). Exits 1 when the program ends or
//   20 s pass without a first pixel.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned kVisibleLevel = 64;  // a quarter of full brightness
constexpr int kVisibleShare = 100;      // one sampled pixel in this many

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// What one look at the screen found among every second pixel of every second row.
struct Look {
  bool lit = false;      // some pixel is not black
  bool visible = false;  // enough pixels are bright
};

// Reads the root window, through a shared-memory image when the server allows it.
class RootImage {
 public:
  explicit RootImage(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    const int screen = DefaultScreen(display);
    width_ = DisplayWidth(display, screen);
    height_ = DisplayHeight(display, screen);
    if (!XShmQueryExtension(display)) return;
    shared_ = XShmCreateImage(display, DefaultVisual(display, screen),
                              static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr,
                              &segment_, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
    if (!shared_) return;
    segment_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(shared_->bytes_per_line) * static_cast<size_t>(height_),
                            IPC_CREAT | 0600);
    if (segment_.shmid < 0) {
      Drop();
      return;
    }
    segment_.shmaddr = shared_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    // Marked for removal at once: it goes when both sides have let go, even after a crash.
    const bool attached = segment_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &segment_);
    XSync(display, False);
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (!attached) Drop();
  }
  ~RootImage() {
    if (!shared_) return;
    XShmDetach(display_, &segment_);
    XDestroyImage(shared_);
    shmdt(segment_.shmaddr);
  }
  RootImage(const RootImage&) = delete;
  RootImage& operator=(const RootImage&) = delete;

  Look Read() {
    if (shared_) {
      if (!XShmGetImage(display_, root_, shared_, 0, 0, AllPlanes)) return {};
      return Scan(shared_);
    }
    XImage* image = XGetImage(display_, root_, 0, 0, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    if (!image) return {};
    const Look look = Scan(image);
    XDestroyImage(image);
    return look;
  }

 private:
  // A shared-memory image does not free its data: the segment is let go here.
  void Drop() {
    if (segment_.shmaddr && segment_.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment_.shmaddr);
    segment_.shmaddr = nullptr;
    XDestroyImage(shared_);
    shared_ = nullptr;
  }
  static unsigned Brightest(unsigned long pixel) {
    const unsigned r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return r > g ? (r > b ? r : b) : (g > b ? g : b);
  }
  Look Scan(XImage* image) const {
    Look look;
    int bright = 0, sampled = 0;
    const bool direct = image->bits_per_pixel == 32;
    for (int y = 0; y < height_; y += 2) {
      const auto* row = reinterpret_cast<const uint32_t*>(image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line);
      for (int x = 0; x < width_; x += 2, ++sampled) {
        const unsigned long pixel = direct ? row[x] : XGetPixel(image, x, y);
        const unsigned level = Brightest(pixel);
        if (level != 0) look.lit = true;
        if (level >= kVisibleLevel) ++bright;
      }
    }
    look.visible = bright * kVisibleShare >= sampled && bright > 0;
    return look;
  }

  Display* display_;
  Window root_;
  int width_ = 0, height_ = 0;
  XImage* shared_ = nullptr;
  XShmSegmentInfo segment_{};
};

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  bool keep = false;
  if (argc > 1 && std::strcmp(argv[1], "--keep") == 0) {
    keep = true;
    first = 2;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: firstpixel [--keep] PROGRAM ARGS...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "firstpixel: no X display\n");
    return 2;
  }
  int status = 0;
  bool seen = false, visible = false;
  {
    RootImage screen(display);
    if (screen.Read().lit) {
      std::fprintf(stderr, "firstpixel: the screen is not black before the start\n");
      return 2;
    }
    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
      execvp(argv[first], argv + first);
      _exit(127);
    }
    bool ended = false;
    while (NowMs() - start < 20000.0 && !visible) {
      if (waitpid(child, &status, WNOHANG) == child) {
        ended = true;
        break;
      }
      const Look look = screen.Read();
      const double now = NowMs();
      if (look.lit && !seen) {
        std::printf("first-pixel-ms %.1f\n", now - start);
        seen = true;
      }
      if (look.visible) {
        std::printf("visible-ms %.1f\n", now - start);
        visible = true;
      }
      std::fflush(stdout);
      usleep(2000);
    }
    if (!ended) {
      if (!keep) kill(child, SIGTERM);
      waitpid(child, &status, 0);
    }
  }
  XCloseDisplay(display);
  return seen ? 0 : 1;
}
