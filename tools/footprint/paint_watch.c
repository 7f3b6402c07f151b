// Starts a program and reports, as a user would see it, how long its window
// titled TITLE took to show its form: it takes a picture of the window every
// few milliseconds until the picture has settled (no change beyond a text
// caret's blink for SETTLE_MS), then looks back. The form is painted in the
// first picture in which most (PAINTED_SHARE) of the settled picture's text
// stands out: its edges (a pixel that differs from its neighbour: glyphs and
// lines, not flat areas) are there with at least half their final contrast.
// A form drawn in another font, a half-drawn form or one still behind most
// of a fading splash does not count.
//
//   paint_watch TITLE COMMAND [ARG...]
//
// Prints once, on stdout, "painted MS mapped MS first MS settled MS" (the
// form painted, the window mapped, its first picture that is not just one
// colour, the last change), in milliseconds from the start, or "timeout",
// then stays until the program ends, passing SIGTERM and SIGINT on to it,
// and exits with its status.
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

enum {
  POLL_US = 4000,
  // Shorter than a second, so that a view counting seconds settles too.
  SETTLE_MS = 800,
  TIMEOUT_MS = 60000,
  MAX_FRAMES = 1200,
  // Pixels that may change between two pictures of a settled window: a caret.
  CARET_PIXELS = 64,
  // Two grey levels closer than this are the same.
  SAME_GREY = 12,
};
static const double PAINTED_SHARE = 0.8;

static pid_t child = -1;

static void pass_on(int sig) {
  if (child > 0) kill(child, sig);
}

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The first window titled `title` other than `except`.
static Window find_titled(Display* d, Window w, const char* title, Window except, int depth) {
  char* name = NULL;
  if (XFetchName(d, w, &name) && name != NULL) {
    int same = strcmp(name, title) == 0;
    XFree(name);
    if (same && w != except) return w;
  }
  if (depth == 0) return 0;
  Window root, parent, *kids = NULL;
  unsigned n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
    for (unsigned i = 0; i < n && !found; ++i) found = find_titled(d, kids[i], title, except, depth - 1);
    if (kids) XFree(kids);
  }
  return found;
}

static int ignore_errors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

// One picture of the window in grey levels.
typedef struct {
  double at_ms;
  int width, height;
  unsigned char* grey;
} Frame;

static int viewable(Display* d, Window w, XWindowAttributes* a) {
  return XGetWindowAttributes(d, w, a) && a->map_state == IsViewable && a->width >= 2 && a->height >= 2;
}

static unsigned char* picture(Display* d, Window w, const XWindowAttributes* a) {
  XImage* img = XGetImage(d, w, 0, 0, a->width, a->height, AllPlanes, ZPixmap);
  if (img == NULL) return NULL;
  unsigned char* grey = malloc((size_t)a->width * a->height);
  const int direct = img->bits_per_pixel == 32 && img->byte_order == LSBFirst;
  for (int y = 0; y < a->height; ++y) {
    const unsigned* row = (const unsigned*)(img->data + (size_t)y * img->bytes_per_line);
    for (int x = 0; x < a->width; ++x) {
      unsigned long p = direct ? row[x] : XGetPixel(img, x, y);
      unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      grey[(size_t)y * a->width + x] = (unsigned char)((r * 30 + g * 59 + b * 11) / 100);
    }
  }
  XDestroyImage(img);
  return grey;
}

static int same_grey(unsigned char a, unsigned char b) {
  return abs((int)a - (int)b) < SAME_GREY;
}

static long changed_pixels(const Frame* a, const Frame* b) {
  if (a->width != b->width || a->height != b->height) return (long)b->width * b->height;
  long n = 0;
  for (long i = 0, end = (long)a->width * a->height; i < end; ++i) n += !same_grey(a->grey[i], b->grey[i]);
  return n;
}

static int one_colour(const Frame* f) {
  for (long i = 1, end = (long)f->width * f->height; i < end; ++i) {
    if (!same_grey(f->grey[i], f->grey[0])) return 0;
  }
  return 1;
}

// The settled picture's text: each pixel that differs from the one right of
// it or below it, with that neighbour (1 right, 2 below).
static unsigned char* text_mask(const Frame* f, long* count) {
  unsigned char* mask = calloc((size_t)f->width * f->height, 1);
  *count = 0;
  for (int y = 0; y + 1 < f->height; ++y) {
    for (int x = 0; x + 1 < f->width; ++x) {
      long i = (long)y * f->width + x;
      if (!same_grey(f->grey[i], f->grey[i + 1])) mask[i] = 1;
      else if (!same_grey(f->grey[i], f->grey[i + f->width])) mask[i] = 2;
      if (mask[i]) ++*count;
    }
  }
  return mask;
}

// The share of the settled picture's text that stands out in `f`: the edge
// has the same direction and at least half the contrast it finally has.
static double share_standing_out(const Frame* f, const Frame* settled, const unsigned char* mask, long count) {
  if (count == 0 || f->width != settled->width || f->height != settled->height) return 0;
  long out = 0;
  for (long i = 0, end = (long)f->width * f->height; i < end; ++i) {
    if (!mask[i]) continue;
    const long j = i + (mask[i] == 1 ? 1 : f->width);
    const int final_contrast = (int)settled->grey[i] - (int)settled->grey[j];
    const int contrast = (int)f->grey[i] - (int)f->grey[j];
    if (contrast * final_contrast > 0 && 2 * abs(contrast) >= abs(final_contrast)) ++out;
  }
  return (double)out / (double)count;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: paint_watch TITLE COMMAND [ARG...]\n");
    return 2;
  }
  const char* title = argv[1];
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) {
    fprintf(stderr, "paint_watch: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  // A window of that title already on the screen is not the one started here.
  const Window before = find_titled(d, DefaultRootWindow(d), title, 0, 3);
  const double start = now_ms();
  child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  signal(SIGTERM, pass_on);
  signal(SIGINT, pass_on);

  static Frame frames[MAX_FRAMES];
  int count = 0;
  double mapped = -1, first = -1, early = -1, last_change = -1;
  int blank = 0;
  Window w = 0;
  int status = 0;
  for (;;) {
    if (waitpid(child, &status, WNOHANG) == child) {
      printf("exited\n");
      return 1;
    }
    const double at = now_ms() - start;
    if (at > TIMEOUT_MS) break;
    XWindowAttributes a;
    if (w == 0 || !viewable(d, w, &a)) {
      w = find_titled(d, DefaultRootWindow(d), title, before, 3);
    }
    if (w != 0 && viewable(d, w, &a)) {
      if (mapped < 0) mapped = at;
      Frame f = {at, a.width, a.height, picture(d, w, &a)};
      if (f.grey != NULL) {
        const long changed = count == 0 ? (long)f.width * f.height : changed_pixels(&frames[count - 1], &f);
        if (changed > 0 && count < MAX_FRAMES) {
          frames[count++] = f;
          // Until the window has shown one colour (its background), what it
          // shows may be what the screen held beneath it.
          if (one_colour(&f)) blank = 1;
          else if (first < 0 && blank) first = at;
          else if (early < 0) early = at;
          if (changed > CARET_PIXELS) last_change = at;
        } else {
          free(f.grey);
        }
      }
    }
    if ((first >= 0 || early >= 0) && at - last_change > SETTLE_MS) break;
    usleep(POLL_US);
  }

  if (first < 0) first = early;
  if (first < 0 || count == 0) {
    printf("timeout\n");
  } else {
    const Frame* settled = &frames[count - 1];
    long text = 0;
    unsigned char* mask = text_mask(settled, &text);
    double painted = settled->at_ms;
    for (int i = 0; i < count; ++i) {
      if (share_standing_out(&frames[i], settled, mask, text) >= PAINTED_SHARE) {
        painted = frames[i].at_ms;
        break;
      }
    }
    printf("painted %.0f mapped %.0f first %.0f settled %.0f\n", painted, mapped, first, last_change);
    // PAINT_WATCH_FRAMES=DIR keeps every picture there (grey PGM, named by
    // its time) to look at.
    const char* keep = getenv("PAINT_WATCH_FRAMES");
    for (int i = 0; keep != NULL && i < count; ++i) {
      char path[4096];
      snprintf(path, sizeof path, "%s/%05.0f-%02.0f.pgm", keep, frames[i].at_ms,
               100 * share_standing_out(&frames[i], settled, mask, text));
      FILE* out = fopen(path, "wb");
      if (out == NULL) break;
      fprintf(out, "P5\n%d %d\n255\n", frames[i].width, frames[i].height);
      fwrite(frames[i].grey, 1, (size_t)frames[i].width * frames[i].height, out);
      fclose(out);
    }
    free(mask);
  }
  fflush(stdout);
  for (int i = 0; i < count; ++i) free(frames[i].grey);
  XCloseDisplay(d);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
