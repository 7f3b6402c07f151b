// Starts a program and reports how long it took until its window titled
// TITLE showed painted content: at least MIN_COLOURS distinct colours in the
// window's area (a window that shows only its background colour has one; a
// form's anti-aliased text brings dozens). Polls the X display every 10 ms.
//
//   paint_watch TITLE MIN_COLOURS COMMAND [ARG...]
//
// Prints "painted MS" (or "timeout") on stdout once, then stays until the
// program ends, passing SIGTERM and SIGINT on to it, and exits with its status.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static pid_t child = -1;

static void pass_on(int sig) {
  if (child > 0) kill(child, sig);
}

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static Window find_titled(Display* d, Window w, const char* title, int depth) {
  char* name = NULL;
  if (XFetchName(d, w, &name) && name != NULL) {
    int same = strcmp(name, title) == 0;
    XFree(name);
    if (same) return w;
  }
  if (depth == 0) return 0;
  Window root, parent, *kids = NULL;
  unsigned n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
    for (unsigned i = 0; i < n && !found; ++i) found = find_titled(d, kids[i], title, depth - 1);
    if (kids) XFree(kids);
  }
  return found;
}

static int ignore_errors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

// Distinct pixel values in the window, counted up to `enough`.
static int colours(Display* d, Window w, int enough) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable || a.width < 2 || a.height < 2) return 0;
  XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (img == NULL) return 0;
  unsigned long seen[256];
  int count = 0;
  for (int y = 0; y < a.height && count < enough; y += 1) {
    for (int x = 0; x < a.width && count < enough; x += 1) {
      unsigned long p = XGetPixel(img, x, y);
      int known = 0;
      for (int i = 0; i < count; ++i) {
        if (seen[i] == p) {
          known = 1;
          break;
        }
      }
      if (!known && count < 256) seen[count++] = p;
    }
  }
  XDestroyImage(img);
  return count;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: paint_watch TITLE MIN_COLOURS COMMAND [ARG...]\n");
    return 2;
  }
  const char* title = argv[1];
  int enough = atoi(argv[2]);
  if (enough < 2) enough = 2;
  if (enough > 256) enough = 256;
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) {
    fprintf(stderr, "paint_watch: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  const double start = now_ms();
  child = fork();
  if (child == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  signal(SIGTERM, pass_on);
  signal(SIGINT, pass_on);
  int status = 0;
  int reported = 0;
  while (!reported) {
    if (waitpid(child, &status, WNOHANG) == child) {
      printf("exited\n");
      return 1;
    }
    Window w = find_titled(d, DefaultRootWindow(d), title, 3);
    if (w != 0 && colours(d, w, enough) >= enough) {
      printf("painted %.0f\n", now_ms() - start);
      reported = 1;
    } else if (now_ms() - start > 60000) {
      printf("timeout\n");
      reported = 1;
    } else {
      usleep(10000);
    }
  }
  fflush(stdout);
  XCloseDisplay(d);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
