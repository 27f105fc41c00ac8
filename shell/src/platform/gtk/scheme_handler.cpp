/*
 * Serves the app scheme to WebKit. register_app_scheme puts the asset store and origin in a heap
 * scheme_source that the context owns and frees through its destroy callback, and marks the scheme
 * secure and CORS-enabled. For each request, on_scheme_request passes the URI and path to
 * app::answer_scheme_request and finishes the request through respond with the returned status,
 * reason, type and body. A std::exception is logged and turned into a 500 plain-text answer.
 */
#include "platform/gtk/scheme_handler.hpp"

#include <exception>
#include <memory>
#include <string>

#include "app/scheme_request.hpp"
#include "common/log.hpp"
#include "platform/gtk/glib_ptr.hpp"

namespace clinora::platform::gtk {
namespace {

struct scheme_source {
    const assets::asset_store* assets;
    std::string_view app_origin;
};

void respond(WebKitURISchemeRequest* request, guint status, const char* reason, const std::string& mime,
             assets::bytes body) {
    // The body moves to the heap so GBytes can use its bytes without a copy, and the free function
    // deletes it when the last GBytes reference goes. Size and data are read before release(),
    // because reading them inside the call's arguments would leave their order against release()
    // unspecified.
    auto holder = std::make_unique<assets::bytes>(std::move(body));
    const gsize size = holder->size();
    const void* data = holder->data();
    const g_bytes_ptr payload(g_bytes_new_with_free_func(
        data, size,
        [](gpointer owned) { std::unique_ptr<assets::bytes> release(static_cast<assets::bytes*>(owned)); },
        holder.release()));
    const auto stream = adopt(g_memory_input_stream_new_from_bytes(payload.get()));
    const auto response = adopt(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
    webkit_uri_scheme_response_set_status(response.get(), status, reason);
    webkit_uri_scheme_response_set_content_type(response.get(), mime.c_str());
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void respond_text(WebKitURISchemeRequest* request, guint status, const char* reason, std::string_view text) {
    respond(request, status, reason, "text/plain; charset=utf-8", assets::bytes(text.begin(), text.end()));
}

void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
    const auto* source = static_cast<const scheme_source*>(data);
    try {
        const char* uri = webkit_uri_scheme_request_get_uri(request);
        const char* path = webkit_uri_scheme_request_get_path(request);
        // A null URI becomes an empty string, and a null path becomes the root path.
        auto answer =
            app::answer_scheme_request(*source->assets, uri != nullptr ? uri : "",
                                       path != nullptr ? path : "/", source->app_origin, default_log_sink());
        respond(request, answer.status, answer.reason.c_str(), answer.mime_type, std::move(answer.body));
    } catch (const std::exception& e) {
        default_log_sink().write(log_level::error, std::string("cannot answer a request: ") + e.what());
        respond_text(request, 500, "Internal Server Error", "internal error");
    }
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const assets::asset_store& assets,
                         std::string_view app_origin) {
    // Only the view of app_origin is stored, so the characters it points to must live as long as
    // the context.
    auto source = std::make_unique<scheme_source>(scheme_source{&assets, app_origin});
    webkit_web_context_register_uri_scheme(
        context, k_app_scheme, &on_scheme_request, source.release(),
        [](gpointer owned) { std::unique_ptr<scheme_source> release(static_cast<scheme_source*>(owned)); });
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, k_app_scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, k_app_scheme);
}

}  // namespace clinora::platform::gtk
