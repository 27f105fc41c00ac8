// The floor of the start-up benchmark: a bare GTK + WebKitGTK window of the main window's size that
// serves one small static page over the same custom scheme. With --print-load-time it prints the
// monotonic clock at the page's load event and quits; otherwise it runs until closed.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <time.h>

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Served for every request on the scheme, whatever path the request names.
constexpr std::string_view k_page =
    "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Floor</title>"
    "<style>body{font-family:sans-serif;background:#F8FAF9;color:#0F172A;display:grid;place-items:center;"
    "height:100vh;margin:0}</style></head><body><main><h1>Floor</h1><p>A small static page.</p></main>"
    "</body></html>";

// Set once in main before GTK starts; read by the load-changed handler.
bool g_print_load_time = false;

void on_request(WebKitURISchemeRequest* request, gpointer /*data*/) {
    // A null destroy function means the stream reads the static page without freeing it, which
    // holds because k_page lives for the whole program.
    GInputStream* stream =
        g_memory_input_stream_new_from_data(k_page.data(), static_cast<gssize>(k_page.size()), nullptr);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(k_page.size()));
    webkit_uri_scheme_response_set_content_type(response, "text/html");
    webkit_uri_scheme_request_finish_with_response(request, response);
    // Drops this function's own references once the request has been finished with the response.
    g_object_unref(response);
    g_object_unref(stream);
}

void on_load_changed(WebKitWebView* /*view*/, WebKitLoadEvent event, gpointer /*data*/) {
    // Earlier load events such as started and committed are ignored, and nothing happens without
    // the flag.
    if (event != WEBKIT_LOAD_FINISHED || !g_print_load_time) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Nanoseconds as tv_sec * 1e9 + tv_nsec; for example, 2 s and 5 ns print as 2000000005.
    std::printf("load-event-monotonic-ns %lld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + static_cast<long long>(now.tv_nsec));
    std::fflush(stdout);
    // Ends gtk_main so that main cleans up and returns 0.
    gtk_main_quit();
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Scanned before gtk_init_check, which may remove GTK's own arguments from argv.
        g_print_load_time = g_print_load_time || std::strcmp(argv[i], "--print-load-time") == 0;
    }
    if (gtk_init_check(&argc, &argv) == FALSE) {
        std::fputs("floor: cannot open the display\n", stderr);
        return 1;
    }
    WebKitWebContext* context = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(context, "clinora", &on_request, nullptr, nullptr);
    // Marks the scheme as secure, so its page counts as a secure context.
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context),
                                                          "clinora");
    // The view is created with this context so that clinora: requests reach on_request.
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, nullptr));
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // 1280 by 800 matches the main window in app_config.
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    // The path does not matter, since on_request answers every request with the same page.
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "clinora://localhost/");
    gtk_widget_show_all(window);
    gtk_main();
    g_object_unref(context);
    return 0;
}
