#include "platform/gtk/application.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <time.h>

#include <cstdio>
#include <list>
#include <string>

#include "app/navigation_policy.hpp"
#include "assets/log.hpp"
#include "assets/request_resolver.hpp"
#include "platform/gtk/bridge_script.hpp"
#include "platform/gtk/external_browser.hpp"
#include "platform/gtk/glib_ptr.hpp"

namespace clinora::platform::gtk {
namespace {

constexpr const char* k_scheme = "clinora";

struct script_reply_deleter {
    void operator()(WebKitScriptMessageReply* reply) const noexcept {
        webkit_script_message_reply_unref(reply);
    }
};
using script_reply_ptr = std::unique_ptr<WebKitScriptMessageReply, script_reply_deleter>;

struct user_script_deleter {
    void operator()(WebKitUserScript* script) const noexcept { webkit_user_script_unref(script); }
};
using user_script_ptr = std::unique_ptr<WebKitUserScript, user_script_deleter>;

struct application_info_deleter {
    void operator()(WebKitApplicationInfo* info) const noexcept { webkit_application_info_unref(info); }
};
using application_info_ptr = std::unique_ptr<WebKitApplicationInfo, application_info_deleter>;

void log_line(assets::log_level level, const std::string& line) {
    assets::default_log_sink().write(level, line);
}

// ---- Script bridge replies --------------------------------------------------------------------

// An answer on its way to the page. Only ever touched (and released) on the main loop.
struct pending_answer {
    script_reply_ptr reply;
    g_object_ptr<JSCContext> js_context;
    std::string envelope;
};

std::string envelope_for(const app::command_outcome& outcome) {
    nlohmann::json envelope = nlohmann::json::object();
    envelope["ok"] = outcome.ok;
    envelope[outcome.ok ? "value" : "error"] = outcome.value;
    return envelope.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

gboolean answer_on_main_loop(gpointer data) {
    auto* answer = static_cast<pending_answer*>(data);
    const g_object_ptr<JSCValue> value =
        adopt(jsc_value_new_string(answer->js_context.get(), answer->envelope.c_str()));
    webkit_script_message_reply_return_value(answer->reply.get(), value.get());
    return G_SOURCE_REMOVE;
}

void release_answer(gpointer data) {
    std::unique_ptr<pending_answer> owned(static_cast<pending_answer*>(data));
}

// Thread-safe: the answer is handed to the main loop, which owns it from then on.
void post_answer(std::unique_ptr<pending_answer> answer) {
    g_idle_add_full(G_PRIORITY_DEFAULT, &answer_on_main_loop, answer.release(), &release_answer);
}

class script_reply_sink final : public app::reply_sink {
  public:
    explicit script_reply_sink(std::unique_ptr<pending_answer> answer) noexcept
        : m_answer(std::move(answer)) {}
    script_reply_sink(const script_reply_sink&) = delete;
    script_reply_sink& operator=(const script_reply_sink&) = delete;
    ~script_reply_sink() override {
        if (m_answer) {
            m_answer->envelope = envelope_for({false, app::k_unanswered_command_message});
            post_answer(std::move(m_answer));
        }
    }

    void deliver(app::command_outcome outcome) override {
        if (m_answer) {
            m_answer->envelope = envelope_for(outcome);
            post_answer(std::move(m_answer));
        }
    }

  private:
    std::unique_ptr<pending_answer> m_answer;
};

// ---- Scheme responses -------------------------------------------------------------------------

void respond(WebKitURISchemeRequest* request, guint status, const char* reason, const std::string& mime,
             assets::bytes body) {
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

assets::bytes text_bytes(std::string_view text) { return assets::bytes(text.begin(), text.end()); }

}  // namespace

// ---- Application ------------------------------------------------------------------------------

struct application::impl {
    struct app_window {
        impl* owner = nullptr;
        std::string label;
        g_object_ptr<WebKitUserContentManager> content;
        g_object_ptr<WebKitWebView> view;
        g_object_ptr<GtkWidget> window;
        bool closed = false;

        app_window() = default;
        app_window(const app_window&) = delete;
        app_window& operator=(const app_window&) = delete;
        ~app_window() {
            for (gpointer instance : {static_cast<gpointer>(content.get()), static_cast<gpointer>(view.get()),
                                      static_cast<gpointer>(window.get())}) {
                if (instance != nullptr) {
                    g_signal_handlers_disconnect_by_data(instance, this);
                }
            }
        }
    };

    app::application_context context;
    launch_options options;
    command_dispatcher dispatch;
    setup_hook setup;
    g_object_ptr<WebKitWebContext> web_context;
    g_object_ptr<WebKitSettings> settings;
    std::list<std::unique_ptr<app_window>> windows;
    app_window* main_window = nullptr;
    unsigned popup_count = 0;
    bool load_reported = false;
    guint cleanup_source = 0;

    impl(app::application_context ctx, launch_options opts, command_dispatcher dispatcher, setup_hook hook)
        : context(std::move(ctx)), options(opts), dispatch(dispatcher), setup(hook) {}

    ~impl() {
        if (cleanup_source != 0) {
            g_source_remove(cleanup_source);
        }
        windows.clear();
        if (web_context) {
            g_signal_handlers_disconnect_by_data(web_context.get(), this);
        }
    }

    impl(const impl&) = delete;
    impl& operator=(const impl&) = delete;

    [[nodiscard]] std::string_view app_origin() const { return context.config->app_origin; }
    [[nodiscard]] const app::window_config& main_config() const { return context.config->windows[0]; }

    result<std::monostate> run(int argc, char** argv) {
        if (gtk_init_check(&argc, &argv) == FALSE) {
            return make_error("cannot open the display");
        }
        create_web_context();
        app_window& main = open_main_window();
        if (auto ready = setup(); !ready) {
            return make_error("setup failed: " + ready.error_message());
        }
        (void)main;
        gtk_main();
        return std::monostate{};
    }

    void create_web_context() {
        const g_char_ptr data_dir(g_build_filename(g_get_user_data_dir(),
                                                   std::string(context.config->identifier).c_str(), nullptr));
        const g_char_ptr cache_dir(g_build_filename(
            g_get_user_cache_dir(), std::string(context.config->identifier).c_str(), nullptr));
        const auto data_manager = adopt(webkit_website_data_manager_new(
            "base-data-directory", data_dir.get(), "base-cache-directory", cache_dir.get(), nullptr));
        web_context = adopt(webkit_web_context_new_with_website_data_manager(data_manager.get()));

        webkit_web_context_register_uri_scheme(web_context.get(), k_scheme, &impl::on_scheme_request, this,
                                               nullptr);
        WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context.get());
        webkit_security_manager_register_uri_scheme_as_secure(security, k_scheme);
        webkit_security_manager_register_uri_scheme_as_cors_enabled(security, k_scheme);

        if (options.automation) {
            webkit_web_context_set_automation_allowed(web_context.get(), TRUE);
            g_signal_connect(web_context.get(), "automation-started",
                             G_CALLBACK(&impl::on_automation_started), this);
        }

        settings = adopt(webkit_settings_new());
        webkit_settings_set_javascript_can_open_windows_automatically(settings.get(), TRUE);
    }

    app_window& open_main_window() {
        app_window& main = add_window(std::string(main_config().label), nullptr);
        main_window = &main;
        if (options.print_load_time) {
            g_signal_connect(main.view.get(), "load-changed", G_CALLBACK(&impl::on_load_changed), &main);
        }
        webkit_web_view_load_uri(main.view.get(), std::string(context.config->start_url).c_str());
        gtk_widget_show_all(main.window.get());
        return main;
    }

    app_window& add_window(std::string label, WebKitWebView* related) {
        auto created = std::make_unique<app_window>();
        app_window& w = *created;
        w.owner = this;
        w.label = std::move(label);

        w.content = adopt(webkit_user_content_manager_new());
        const user_script_ptr script(
            webkit_user_script_new(k_bridge_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
        webkit_user_content_manager_add_script(w.content.get(), script.get());
        g_signal_connect(w.content.get(), "script-message-with-reply-received::clinora",
                         G_CALLBACK(&impl::on_bridge_message), &w);
        webkit_user_content_manager_register_script_message_handler_with_reply(
            w.content.get(), k_bridge_handler_name, nullptr);

        const gboolean automated = options.automation ? TRUE : FALSE;
        gpointer view = nullptr;
        if (related != nullptr) {
            // A related view inherits the web context and automation state of its opener.
            view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related, "user-content-manager",
                                w.content.get(), "settings", settings.get(), nullptr);
        } else {
            view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context.get(),
                                "user-content-manager", w.content.get(), "settings", settings.get(),
                                "is-controlled-by-automation", automated, nullptr);
        }
        w.view = adopt(WEBKIT_WEB_VIEW(g_object_ref_sink(view)));
        g_signal_connect(w.view.get(), "decide-policy", G_CALLBACK(&impl::on_decide_policy), &w);
        g_signal_connect(w.view.get(), "create", G_CALLBACK(&impl::on_create), &w);
        g_signal_connect(w.view.get(), "ready-to-show", G_CALLBACK(&impl::on_ready_to_show), &w);
        g_signal_connect(w.view.get(), "close", G_CALLBACK(&impl::on_view_close), &w);

        // A toplevel belongs to GTK; we hold a reference of our own until the window is cleaned up.
        w.window = retain(gtk_window_new(GTK_WINDOW_TOPLEVEL));
        GtkWindow* window = GTK_WINDOW(w.window.get());
        const app::window_config& config = main_config();
        gtk_window_set_title(window, std::string(config.title).c_str());
        gtk_window_set_default_size(window, config.width, config.height);
        if (auto icon = window_icon()) {
            gtk_window_set_icon(window, icon.get());
        }
        GdkGeometry limits{};
        limits.min_width = config.min_width;
        limits.min_height = config.min_height;
        gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
        gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(w.view.get()));
        g_signal_connect(w.window.get(), "destroy", G_CALLBACK(&impl::on_window_destroy), &w);

        windows.push_back(std::move(created));
        return w;
    }

    // The window icon is the embedded favicon; a missing or unreadable picture leaves GTK's default.
    [[nodiscard]] g_object_ptr<GdkPixbuf> window_icon() const {
        const auto picture = context.assets->get("/favicon.png");
        if (!picture || picture->empty()) {
            return {};
        }
        const auto loader = adopt(gdk_pixbuf_loader_new());
        GError* raw_error = nullptr;
        const bool loaded =
            gdk_pixbuf_loader_write(loader.get(), picture->data(), picture->size(), &raw_error) == TRUE &&
            gdk_pixbuf_loader_close(loader.get(), &raw_error) == TRUE;
        const g_error_ptr error(raw_error);
        if (!loaded) {
            gdk_pixbuf_loader_close(loader.get(), nullptr);
            log_line(assets::log_level::error, std::string("cannot read the window icon: ") +
                                                   (error ? error->message : "unknown error"));
            return {};
        }
        return retain(gdk_pixbuf_loader_get_pixbuf(loader.get()));
    }

    void open_externally(const std::string& uri) {
        if (auto opened = open_in_system_browser(uri); !opened) {
            log_line(assets::log_level::error,
                     "cannot open " + uri + " in the system browser: " + opened.error_message());
        }
    }

    // ---- Signal handlers ----

    static void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
        auto* self = static_cast<impl*>(data);
        try {
            const char* uri = webkit_uri_scheme_request_get_uri(request);
            const char* path = webkit_uri_scheme_request_get_path(request);
            if (uri == nullptr || !app::is_same_origin(uri, app::k_embedded_origin)) {
                log_line(assets::log_level::error,
                         std::string("request outside the app origin: ") + (uri ? uri : ""));
                respond(request, 404, "Not Found", "text/plain; charset=utf-8", text_bytes("not found"));
                return;
            }
            auto served = assets::resolve_request(*self->context.assets, path != nullptr ? path : "/",
                                                  assets::default_log_sink());
            if (!served) {
                respond(request, 404, "Not Found", "text/plain; charset=utf-8",
                        text_bytes(served.error_message()));
                return;
            }
            auto& asset = served.value();
            respond(request, 200, "OK", asset.mime_type, std::move(asset.contents));
        } catch (const std::exception& e) {
            log_line(assets::log_level::error, std::string("cannot answer a request: ") + e.what());
            respond(request, 500, "Internal Server Error", "text/plain; charset=utf-8",
                    text_bytes("internal error"));
        }
    }

    static gboolean on_bridge_message(WebKitUserContentManager* /*manager*/, JSCValue* value,
                                      WebKitScriptMessageReply* reply, gpointer data) {
        auto* w = static_cast<app_window*>(data);
        auto answer = std::make_unique<pending_answer>();
        answer->reply.reset(webkit_script_message_reply_ref(reply));
        answer->js_context = retain(jsc_value_get_context(value));
        app::reply_channel channel(std::make_unique<script_reply_sink>(std::move(answer)));
        try {
            const char* page_uri = webkit_web_view_get_uri(w->view.get());
            if (page_uri == nullptr || !app::is_same_origin(page_uri, w->owner->app_origin())) {
                channel.reject("commands are only available to the application's own pages");
                return TRUE;
            }
            if (!jsc_value_is_string(value)) {
                channel.reject("malformed command call");
                return TRUE;
            }
            const g_char_ptr text(jsc_value_to_string(value));
            const nlohmann::json call = nlohmann::json::parse(text.get(), nullptr, false);
            if (call.is_discarded() || !call.is_object() || !call.contains("cmd") ||
                !call["cmd"].is_string()) {
                channel.reject("malformed command call");
                return TRUE;
            }
            const std::string name = call["cmd"].get<std::string>();
            const nlohmann::json args = call.contains("args") ? call["args"] : nlohmann::json::object();
            if (!w->owner->dispatch(name, args, channel)) {
                channel.reject("command " + name + " not found");
            }
        } catch (const std::exception& e) {
            channel.reject(std::string("command failed: ") + e.what());
        }
        return TRUE;
    }

    static gboolean on_decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer data) {
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
            type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            return FALSE;
        }
        auto* w = static_cast<app_window*>(data);
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* raw_uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        const std::string uri = raw_uri != nullptr ? raw_uri : "";
        switch (app::classify_navigation(uri, w->owner->app_origin())) {
            case app::navigation_target::app:
            case app::navigation_target::blank:
                return FALSE;
            case app::navigation_target::system_browser: {
                const bool asked_by_user = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ||
                                           webkit_navigation_action_is_user_gesture(action) ||
                                           webkit_navigation_action_get_navigation_type(action) ==
                                               WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
                if (asked_by_user) {
                    w->owner->open_externally(uri);
                } else {
                    log_line(assets::log_level::info, "ignored navigation to " + uri);
                }
                webkit_policy_decision_ignore(decision);
                return TRUE;
            }
            case app::navigation_target::blocked:
                log_line(assets::log_level::info, "blocked navigation to " + uri);
                webkit_policy_decision_ignore(decision);
                return TRUE;
        }
        return FALSE;
    }

    static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer data) {
        auto* w = static_cast<app_window*>(data);
        const char* raw_uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        const std::string uri = raw_uri != nullptr ? raw_uri : "";
        switch (app::classify_navigation(uri, w->owner->app_origin())) {
            case app::navigation_target::app:
            case app::navigation_target::blank: {
                impl* self = w->owner;
                app_window& popup = self->add_window("window-" + std::to_string(++self->popup_count), view);
                return GTK_WIDGET(popup.view.get());
            }
            case app::navigation_target::system_browser:
                w->owner->open_externally(uri);
                return nullptr;
            case app::navigation_target::blocked:
                log_line(assets::log_level::info, "blocked window for " + uri);
                return nullptr;
        }
        return nullptr;
    }

    static void on_ready_to_show(WebKitWebView* /*view*/, gpointer data) {
        gtk_widget_show_all(static_cast<app_window*>(data)->window.get());
    }

    static void on_view_close(WebKitWebView* /*view*/, gpointer data) {
        gtk_widget_destroy(static_cast<app_window*>(data)->window.get());
    }

    static void on_window_destroy(GtkWidget* /*widget*/, gpointer data) {
        auto* w = static_cast<app_window*>(data);
        w->closed = true;
        impl* self = w->owner;
        if (self->cleanup_source == 0) {
            self->cleanup_source = g_idle_add(&impl::on_cleanup, self);
        }
    }

    // Drops closed windows outside their own signal emission; quits when none is left.
    static gboolean on_cleanup(gpointer data) {
        auto* self = static_cast<impl*>(data);
        self->cleanup_source = 0;
        self->windows.remove_if([self](const std::unique_ptr<app_window>& w) {
            if (!w->closed) {
                return false;
            }
            if (self->main_window == w.get()) {
                self->main_window = nullptr;
            }
            return true;
        });
        if (self->windows.empty()) {
            gtk_main_quit();
        }
        return G_SOURCE_REMOVE;
    }

    static void on_load_changed(WebKitWebView* /*view*/, WebKitLoadEvent event, gpointer data) {
        auto* w = static_cast<app_window*>(data);
        if (event != WEBKIT_LOAD_FINISHED || w->owner->load_reported) {
            return;
        }
        w->owner->load_reported = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("load-event-monotonic-ns %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + static_cast<long long>(now.tv_nsec));
        std::fflush(stdout);
        gtk_widget_destroy(w->window.get());
    }

    static void on_automation_started(WebKitWebContext* /*web_context*/, WebKitAutomationSession* session,
                                      gpointer data) {
        auto* self = static_cast<impl*>(data);
        const application_info_ptr info(webkit_application_info_new());
        webkit_application_info_set_name(info.get(), std::string(self->context.config->product_name).c_str());
        webkit_application_info_set_version(info.get(), 0, 1, 0);
        webkit_automation_session_set_application_info(session, info.get());
        g_signal_connect(session, "create-web-view", G_CALLBACK(&impl::on_automation_create_web_view), self);
    }

    // The session drives the main window; it gets a fresh one if the user closed it.
    static WebKitWebView* on_automation_create_web_view(WebKitAutomationSession* /*session*/, gpointer data) {
        auto* self = static_cast<impl*>(data);
        if (self->main_window == nullptr || self->main_window->closed) {
            self->open_main_window();
        }
        return self->main_window->view.get();
    }
};

application::application(app::application_context context, launch_options options,
                         command_dispatcher dispatch, setup_hook setup)
    : m_impl(std::make_unique<impl>(std::move(context), options, dispatch, setup)) {}

application::~application() = default;

result<std::monostate> application::run(int argc, char** argv) { return m_impl->run(argc, argv); }

}  // namespace clinora::platform::gtk
