/* What libcurl costs a process that already has WebKitGTK mapped, as the
   program's UI process has: loads the web engine's library first, then
   libcurl, and prints the time, the libraries and the memory that libcurl
   added, before and after its global set-up (which the program runs on the
   first HTTP request). One JSON line; run it several times and take the
   median (tools/footprint/curl_cost.sh).

     curl_cost [LIBCURL]        default libcurl.so.4 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef struct {
  long rss_kb, pss_kb, private_dirty_kb;
  int libraries;
} Footprint;

static int count_library(struct dl_phdr_info* info, size_t size, void* data) {
  (void)info;
  (void)size;
  ++*(int*)data;
  return 0;
}

static long field_kb(const char* text, const char* name) {
  const char* at = strstr(text, name);
  return at != NULL ? strtol(at + strlen(name), NULL, 10) : -1;
}

static Footprint footprint(void) {
  Footprint f = {0};
  FILE* in = fopen("/proc/self/smaps_rollup", "r");
  if (in != NULL) {
    char text[8192];
    size_t n = fread(text, 1, sizeof text - 1, in);
    text[n] = '\0';
    fclose(in);
    f.rss_kb = field_kb(text, "\nRss:");
    f.pss_kb = field_kb(text, "\nPss:");
    f.private_dirty_kb = field_kb(text, "\nPrivate_Dirty:");
  }
  dl_iterate_phdr(count_library, &f.libraries);
  return f;
}

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  const char* curl = argc > 1 ? argv[1] : "libcurl.so.4";
  if (dlopen("libwebkit2gtk-4.1.so.0", RTLD_NOW | RTLD_GLOBAL) == NULL) {
    fprintf(stderr, "curl_cost: %s\n", dlerror());
    return 1;
  }
  const Footprint engine = footprint();
  const double t0 = now_ms();
  void* lib = dlopen(curl, RTLD_NOW | RTLD_GLOBAL);
  const double t1 = now_ms();
  if (lib == NULL) {
    fprintf(stderr, "curl_cost: %s\n", dlerror());
    return 1;
  }
  const Footprint loaded = footprint();
  int (*global_init)(long) = (int (*)(long))dlsym(lib, "curl_global_init");
  if (global_init == NULL || global_init(3 /* CURL_GLOBAL_DEFAULT */) != 0) {
    fprintf(stderr, "curl_cost: curl_global_init failed\n");
    return 1;
  }
  const double t2 = now_ms();
  const Footprint ready = footprint();
  printf("{\"load_ms\":%.2f,\"init_ms\":%.2f,\"libraries\":%d,\"load_pss_kb\":%ld,\"load_private_dirty_kb\":%ld,"
         "\"load_rss_kb\":%ld,\"init_pss_kb\":%ld,\"init_private_dirty_kb\":%ld}\n",
         t1 - t0, t2 - t1, loaded.libraries - engine.libraries, loaded.pss_kb - engine.pss_kb,
         loaded.private_dirty_kb - engine.private_dirty_kb, loaded.rss_kb - engine.rss_kb,
         ready.pss_kb - loaded.pss_kb, ready.private_dirty_kb - loaded.private_dirty_kb);
  return 0;
}
