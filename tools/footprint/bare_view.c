// The floor the desktop program is measured against: one GTK window holding
// one WebKitGTK 4.1 web view that shows one page served from a custom scheme,
// and nothing else (no bridge, no plugins, no native core).
//
//   bare_view            a 440 x 540 window with a small sign-in form
//   bare_view --counter  a 400 x 40 view whose page repaints a counter once a second
//
// The web context is ephemeral and uses the document viewer cache model, as
// a one-page window would.
//
// Neither page ever animates, and that is part of the floor: once a document
// has run any animation (a CSS transition or keyframes, element.animate(), or
// only a read of document.timeline), the engine keeps its animation timelines
// for the document's life and, at every rendering update from then on, arms a
// 15 ms timer that clears its cached animation time and paints nothing. The
// counter view given one 0.2 s transition at load wakes its web process's main
// thread about 3.3 times a second instead of 2.2, with some 0.25 ms a second
// more on a processor. The program's bar animates (its chip while the monitor
// first decides, its buttons' hover colours), so it pays that and this view
// does not.
#include <gtk/gtk.h>
#include <string.h>
#include <webkit2/webkit2.h>

static const char kFormPage[] =
    "<!doctype html><html lang=en><head><meta charset=utf-8><title>Bare</title><style>"
    "body{margin:0;font:15px sans-serif;background:#F1EEE5;color:#1d1d1b;display:flex;"
    "align-items:center;justify-content:center;height:100vh}"
    "form{display:flex;flex-direction:column;gap:10px;width:320px}"
    "h1{font-size:22px;margin:0 0 8px}input,button{font:inherit;padding:8px;border-radius:6px;"
    "border:1px solid #b8b2a4}button{background:#2f5d50;color:#fff;border:0}"
    "</style></head><body><form><h1>Sign in</h1><label>Email<br><input type=email></label>"
    "<label>Password<br><input type=password></label><button type=submit>Sign in</button>"
    "</form></body></html>";

static const char kCounterPage[] =
    "<!doctype html><html lang=en><head><meta charset=utf-8><title>Bare</title><style>"
    "body{margin:0;font:14px sans-serif;background:#F1EEE5;color:#1d1d1b;height:40px;"
    "display:flex;align-items:center;justify-content:center}"
    "</style></head><body><span id=c>00:00:00</span><script>"
    "const c=document.getElementById('c');const t0=Date.now();"
    "const two=(n)=>String(n).padStart(2,'0');"
    "setInterval(()=>{const s=Math.floor((Date.now()-t0)/1000);"
    "c.textContent=two(Math.floor(s/3600))+':'+two(Math.floor(s/60)%60)+':'+two(s%60);},1000);"
    "</script></body></html>";

static void serve(WebKitURISchemeRequest* request, gpointer data) {
  const char* page = data;
  GInputStream* stream = g_memory_input_stream_new_from_data(page, (gssize)strlen(page), NULL);
  webkit_uri_scheme_request_finish(request, stream, (gint64)strlen(page), "text/html");
  g_object_unref(stream);
}

int main(int argc, char** argv) {
  gboolean counter = argc > 1 && strcmp(argv[1], "--counter") == 0;
  gtk_init(&argc, &argv);

  WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_register_uri_scheme(context, "bare", serve, (gpointer)(counter ? kCounterPage : kFormPage),
                                         NULL);
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "bare");

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), counter ? "Bare counter" : "Bare");
  gtk_window_set_default_size(GTK_WINDOW(window), counter ? 400 : 440, counter ? 40 : 540);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  if (!counter) gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

  GtkWidget* view = webkit_web_view_new_with_context(context);
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bare://page/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
