// Starts a program and reports how long after exec the X screen first shows a pixel that is
// not black: polls the root window's image every two milliseconds. Used by scripts/measure.sh.
//
// usage: firstpixel [--keep] PROGRAM ARGS...
//   prints "first-pixel-ms N" on standard output; ends the program once seen unless --keep
//   (then waits for it). Exits 1 when the program ends or 20 s pass without a picture.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

bool AnyLitPixel(Display* display, Window root, int width, int height) {
  XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return false;
  bool lit = false;
  // Every second pixel of every second row is enough for any picture of more than a dot.
  for (int y = 0; y < height && !lit; y += 2)
    for (int x = 0; x < width; x += 2)
      if ((XGetPixel(image, x, y) & 0xFFFFFFu) != 0) {
        lit = true;
        break;
      }
  XDestroyImage(image);
  return lit;
}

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
  const Window root = DefaultRootWindow(display);
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int height = DisplayHeight(display, DefaultScreen(display));
  if (AnyLitPixel(display, root, width, height)) {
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
  int status = 0;
  bool seen = false;
  while (NowMs() - start < 20000.0) {
    if (waitpid(child, &status, WNOHANG) == child) break;
    if (AnyLitPixel(display, root, width, height)) {
      std::printf("first-pixel-ms %.1f\n", NowMs() - start);
      std::fflush(stdout);
      seen = true;
      break;
    }
    usleep(2000);
  }
  if (!seen || !keep) {
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
  } else {
    waitpid(child, &status, 0);
  }
  XCloseDisplay(display);
  return seen ? 0 : 1;
}
