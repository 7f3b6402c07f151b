/* What the HTTP bridge on libsoup adds to a process that already has
   WebKitGTK mapped (and with it libsoup): the system proxy resolver and the
   TLS back end that its first HTTPS request loads, then the system's trusted
   certificates. One JSON line in the shape of curl_cost.c's; run it several
   times and take the median (tools/footprint/curl_cost.sh).

     soup_cost */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <gio/gio.h>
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

int main(void) {
  if (dlopen("libwebkit2gtk-4.1.so.0", RTLD_NOW | RTLD_GLOBAL) == NULL) {
    fprintf(stderr, "soup_cost: %s\n", dlerror());
    return 1;
  }
  const Footprint engine = footprint();
  const double t0 = now_ms();
  GProxyResolver* resolver = g_proxy_resolver_get_default();
  gchar** proxies = g_proxy_resolver_lookup(resolver, "https://api.corvane.example/", NULL, NULL);
  g_strfreev(proxies);
  GTlsBackend* tls = g_tls_backend_get_default();
  if (!g_tls_backend_supports_tls(tls)) {
    fprintf(stderr, "soup_cost: no TLS back end\n");
    return 1;
  }
  const double t1 = now_ms();
  const Footprint loaded = footprint();
  GTlsDatabase* trusted = g_tls_backend_get_default_database(tls);
  const double t2 = now_ms();
  const Footprint ready = footprint();
  g_clear_object(&trusted);
  printf("{\"load_ms\":%.2f,\"init_ms\":%.2f,\"libraries\":%d,\"load_pss_kb\":%ld,\"load_private_dirty_kb\":%ld,"
         "\"load_rss_kb\":%ld,\"init_pss_kb\":%ld,\"init_private_dirty_kb\":%ld}\n",
         t1 - t0, t2 - t1, loaded.libraries - engine.libraries, loaded.pss_kb - engine.pss_kb,
         loaded.private_dirty_kb - engine.private_dirty_kb, loaded.rss_kb - engine.rss_kb,
         ready.pss_kb - loaded.pss_kb, ready.private_dirty_kb - loaded.private_dirty_kb);
  return 0;
}
