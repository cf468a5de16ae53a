/* Measures how long a program takes from exec to its first non-black pixel on an X display:
 * starts the command, then grabs the root window every millisecond until some pixel is not
 * black, prints the milliseconds and ends the command.
 * usage: firstpixel COMMAND [ARGS...]   (DISPLAY must name a running server) */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int any_lit(XImage* img) {
  for (int y = 0; y < img->height; y += 2)
    for (int x = 0; x < img->width; x += 2)
      if ((XGetPixel(img, x, y) & 0xFFFFFF) != 0) return 1;
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: firstpixel COMMAND [ARGS...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "firstpixel: no display\n");
    return 2;
  }
  Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  XGetWindowAttributes(d, root, &a);
  const double start = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int result = 1;
  while (now_ms() - start < 30000) {
    XImage* img = XGetImage(d, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (img) {
      const int lit = any_lit(img);
      XDestroyImage(img);
      if (lit) {
        printf("%.0f\n", now_ms() - start);
        result = 0;
        break;
      }
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      fprintf(stderr, "firstpixel: the program ended before drawing\n");
      return 1;
    }
    usleep(1000);
  }
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  XCloseDisplay(d);
  return result;
}
