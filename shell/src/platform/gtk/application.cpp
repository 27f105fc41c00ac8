// The GTK + WebKitGTK window shell: the web context (storage, the clinora:// scheme, automation),
// the app windows and the event loop.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <time.h>

#include <cstdio>
#include <filesystem>
#include <list>
#include <optional>
#include <string>

#include "app/desktop_notifications.hpp"
#include "app/platform.hpp"
#include "app/print_requests.hpp"
#include "common/log.hpp"
#include "platform/gtk/app_window.hpp"
#include "platform/gtk/bridge_script.hpp"
#include "platform/gtk/glib_ptr.hpp"
#include "platform/gtk/scheme_handler.hpp"

namespace clinora::platform::gtk {
namespace {

// Runs the app's window shell on GTK and WebKitGTK. run() names the program, starts GTK and builds
// one web context whose data and cache live in per-identifier user directories, with the clinora
// scheme and optional WebDriver automation. It then opens and loads the main window, calls the
// setup hook and enters gtk_main. Windows are owned by a list: popups are appended on request, and
// closed ones are dropped later from an idle callback, which ends the loop once the list is empty.
// In a measurement launch, the first load-finished or ready message prints a monotonic timestamp
// and closes the main window.
struct security_origin_deleter {
    void operator()(WebKitSecurityOrigin* origin) const noexcept { webkit_security_origin_unref(origin); }
};
using security_origin_ptr = std::unique_ptr<WebKitSecurityOrigin, security_origin_deleter>;

struct application_info_deleter {
    void operator()(WebKitApplicationInfo* info) const noexcept { webkit_application_info_unref(info); }
};
using application_info_ptr = std::unique_ptr<WebKitApplicationInfo, application_info_deleter>;

// Every message from this file goes through the default log sink, so it shares one destination
// with the rest of the shell.
void log_line(log_level level, const std::string& line) { default_log_sink().write(level, line); }

// "<label> <monotonic ns> <page URI>": the URI tells which screen the figure belongs to.
void print_monotonic_time(const char* label, const char* uri) {
    // CLOCK_MONOTONIC ignores wall-clock changes, so two runs give comparable start-up figures.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds and nanoseconds are folded into one count: 2 s and 500 ns print as 2000000500.
    std::printf("%s %lld %s\n", label,
                static_cast<long long>(now.tv_sec) * 1000000000LL + static_cast<long long>(now.tv_nsec),
                uri != nullptr ? uri : "");
    // Flushing puts the line out at once, ahead of the window close and loop exit that follow it.
    std::fflush(stdout);
}

// Settings for every view: what this app uses, nothing that only costs memory or start-up time.
g_object_ptr<WebKitSettings> make_settings(bool automation) {
    auto settings = adopt(webkit_settings_new());
    WebKitSettings* s = settings.get();
    // Without this, a script's window.open does not reach the view's create signal, so no popup
    // window would be made.
    webkit_settings_set_javascript_can_open_windows_automatically(s, TRUE);
    webkit_settings_set_enable_page_cache(s, FALSE);  // no back-forward page cache: one single-page app
    webkit_settings_set_enable_webgl(s, FALSE);
    webkit_settings_set_enable_webaudio(s, FALSE);
    webkit_settings_set_enable_media_stream(s, FALSE);
    // The inspector is on only under automation.
    webkit_settings_set_enable_developer_extras(s, automation ? TRUE : FALSE);
    webkit_settings_set_enable_back_forward_navigation_gestures(s, FALSE);
    // Drawing without the GPU saves about a fifth of the process tree's memory. WebKitGTK's WebDriver
    // screenshots never complete in that mode, so automation sessions keep WebKit's default.
    if (!automation) {
        webkit_settings_set_hardware_acceleration_policy(s, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
    return settings;
}

// Implements the public window_shell and, privately, the window_host interface that each
// app_window calls back through.
class gtk_window_shell final : public app::window_shell, private window_host {
  public:
    gtk_window_shell(app::application_context context, app::launch_options options,
                     app::command_dispatcher dispatch, app::setup_hook setup)
        : m_context(std::move(context)), m_options(options), m_dispatch(dispatch), m_setup(setup) {}

    // The pending idle source is removed first, so on_cleanup can never run against a destroyed
    // shell. Windows are freed before the context's handlers that carry this pointer are
    // disconnected.
    ~gtk_window_shell() override {
        if (m_cleanup_source != 0) {
            g_source_remove(m_cleanup_source);
        }
        m_windows.clear();
        if (m_web_context) {
            g_signal_handlers_disconnect_by_data(m_web_context.get(), this);
        }
    }

    gtk_window_shell(const gtk_window_shell&) = delete;
    gtk_window_shell& operator=(const gtk_window_shell&) = delete;

    // The program name and class are set before gtk_init_check, so the display connection and
    // window grouping use the identifier.
    result<std::monostate> run(int argc, char** argv) override {
        // The desktop entry's name: docks group the windows under it (WM_CLASS, Wayland app id).
        const std::string id(m_context.config->identifier);
        g_set_prgname(id.c_str());
        gdk_set_program_class(id.c_str());
        if (gtk_init_check(&argc, &argv) == FALSE) {
            return make_error("cannot open the display");
        }
        create_web_context();
        // A window that fails to be created ends run with its error before the event loop starts.
        if (auto main = open_main_window(); !main) {
            return make_error(main.error_message());
        }
        // The setup hook runs after the main window has been created and its load started. If it
        // fails, run returns without entering the loop.
        if (auto ready = m_setup(); !ready) {
            return make_error("setup failed: " + ready.error_message());
        }
        gtk_main();
        return std::monostate{};
    }

  private:
    [[nodiscard]] std::string_view app_origin() const override { return m_context.config->app_origin; }
    [[nodiscard]] std::string_view start_url() const override { return m_context.config->start_url; }
    // Takes the first configured window without a check, so the config must list at least one
    // window.
    [[nodiscard]] const app::window_config& main_config() const { return m_context.config->windows[0]; }

    void create_web_context() {
        const std::string id(m_context.config->identifier);
        // The directories are the user data and cache directories plus the identifier, for example
        // $XDG_DATA_HOME/<identifier>.
        const g_char_ptr data_dir(g_build_filename(g_get_user_data_dir(), id.c_str(), nullptr));
        const g_char_ptr cache_dir(g_build_filename(g_get_user_cache_dir(), id.c_str(), nullptr));
        const auto data_manager = adopt(webkit_website_data_manager_new(
            "base-data-directory", data_dir.get(), "base-cache-directory", cache_dir.get(), nullptr));
        m_web_context = adopt(webkit_web_context_new_with_website_data_manager(data_manager.get()));
        register_app_scheme(m_web_context.get(), *m_context.assets, app_origin());
        // This is connected before any view exists, so the permissions are set up before a page
        // can query them.
        g_signal_connect(m_web_context.get(), "initialize-notification-permissions",
                         G_CALLBACK(&gtk_window_shell::on_initialize_notification_permissions), this);
        if (m_options.automation) {
            // The log paths are read once here and handed to every window through environment().
            m_automation_logs = automation_logs{app::print_request_log_from_environment(),
                                                app::notification_log_from_environment()};
            webkit_web_context_set_automation_allowed(m_web_context.get(), TRUE);
            g_signal_connect(m_web_context.get(), "automation-started",
                             G_CALLBACK(&gtk_window_shell::on_automation_started), this);
        }
        // One settings object is created and shared by every view.
        m_settings = make_settings(m_options.automation);
        m_icon = window_icon();
    }

    // Built anew for each window, so each one gets its own copy of the automation log paths.
    [[nodiscard]] window_environment environment() const {
        return {m_web_context.get(), m_settings.get(), m_automation_logs,
                m_dispatch,          &main_config(),   m_icon.get()};
    }

    result<app_window*> open_main_window() {
        // The main window has no related view, so it does not share a web process with an existing
        // page.
        auto created = app_window::create(*this, environment(), window_role::main, nullptr);
        if (!created) {
            return make_error(created.error_message());
        }
        // A std::list keeps each element's address stable, so m_main_window stays valid until
        // on_cleanup erases that node.
        app_window& main = *m_windows.emplace_back(std::move(created).value());
        m_main_window = &main;
        // The measurement hooks are connected before load(), so a fast first load cannot finish
        // unobserved.
        if (m_options.print_load_time) {
            g_signal_connect(main.view(), "load-changed", G_CALLBACK(&gtk_window_shell::on_load_changed),
                             this);
        }
        if (m_options.print_ready_time) {
            g_signal_connect(main.content(), "script-message-received::clinoraReady",
                             G_CALLBACK(&gtk_window_shell::on_first_screen_ready), this);
            // The handler is registered before the page loads, so the bridge script sees
            // handlers.clinoraReady at document start and listens for the ready event.
            webkit_user_content_manager_register_script_message_handler(main.content(), k_ready_handler_name);
        }
        main.load(std::string(m_context.config->start_url));
        main.show();
        return &main;
    }

    WebKitWebView* open_popup(WebKitWebView* opener) override {
        auto created = app_window::create(*this, environment(), window_role::popup, opener);
        if (!created) {
            log_line(log_level::error, "cannot open a window: " + created.error_message());
            return nullptr;
        }
        // The popup stays owned by m_windows; WebKit only receives its view.
        return m_windows.emplace_back(std::move(created).value())->view();
    }

    void open_externally(const std::string& uri) override {
        if (auto opened = app::open_in_system_browser(uri); !opened) {
            log_line(log_level::error,
                     "cannot open " + uri + " in the system browser: " + opened.error_message());
        }
    }

    void window_closed() override {
        // Several closes in one loop iteration share a single idle pass, and windows are never
        // freed inside their own signal emission.
        if (m_cleanup_source == 0) {
            m_cleanup_source = g_idle_add(&gtk_window_shell::on_cleanup, this);
        }
    }

    // The window icon is the embedded favicon; a missing or unreadable picture leaves GTK's default.
    [[nodiscard]] g_object_ptr<GdkPixbuf> window_icon() const {
        const auto picture = m_context.assets->get("/favicon.png");
        // Both a missing asset and an empty one fall back to GTK's default icon.
        if (!picture || picture->empty()) {
            return {};
        }
        const auto loader = adopt(gdk_pixbuf_loader_new());
        g_error_slot error;
        const bool loaded =
            gdk_pixbuf_loader_write(loader.get(), picture->data(), picture->size(), error.out()) == TRUE &&
            gdk_pixbuf_loader_close(loader.get(), error.out()) == TRUE;
        // When the write fails, && skips the close, so the loader is closed here with no second
        // error reported. The message comes from the first failure.
        if (!loaded) {
            gdk_pixbuf_loader_close(loader.get(), nullptr);
            const auto failure = error.take();
            log_line(log_level::error, std::string("cannot read the window icon: ") +
                                           (failure ? failure->message : "unknown error"));
            return {};
        }
        // The pixbuf belongs to the loader, so an added reference keeps it alive after the loader
        // is released.
        return retain(gdk_pixbuf_loader_get_pixbuf(loader.get()));
    }

    void finish_measurement(const char* label) {
        // Load-finished and the ready message can both fire; only the first prints.
        if (m_measured) {
            return;
        }
        m_measured = true;
        print_monotonic_time(
            label, m_main_window != nullptr ? webkit_web_view_get_uri(m_main_window->view()) : nullptr);
        if (m_main_window != nullptr) {
            // Closing the main window leads through window_closed and on_cleanup to gtk_main_quit
            // once no other window is left.
            m_main_window->close();
        }
    }

    // Drops closed windows outside their own signal emission; quits when none is left.
    static gboolean on_cleanup(gpointer data) {
        auto* self = static_cast<gtk_window_shell*>(data);
        // Cleared before the sweep, so a close during or after it schedules a new pass.
        self->m_cleanup_source = 0;
        self->m_windows.remove_if([self](const std::unique_ptr<app_window>& w) {
            if (!w->closed()) {
                return false;
            }
            // Reset here so finish_measurement and on_automation_create_web_view never follow a
            // freed window.
            if (self->m_main_window == w.get()) {
                self->m_main_window = nullptr;
            }
            return true;
        });
        // Quitting also happens when the main window is dropped while popups remain open? No: the
        // loop keeps running until every window, popups included, is gone.
        if (self->m_windows.empty()) {
            gtk_main_quit();
        }
        return G_SOURCE_REMOVE;
    }

    static void on_load_changed(WebKitWebView* /*view*/, WebKitLoadEvent event, gpointer data) {
        if (event == WEBKIT_LOAD_FINISHED) {
            static_cast<gtk_window_shell*>(data)->finish_measurement("load-event-monotonic-ns");
        }
    }

    static void on_first_screen_ready(WebKitUserContentManager* /*manager*/, JSCValue* /*value*/,
                                      gpointer data) {
        static_cast<gtk_window_shell*>(data)->finish_measurement("ready-monotonic-ns");
    }

    // The app's pages start with the notification permission granted, so Notification.permission
    // reads "granted" there without a request; no other origin is allowed (see app_window).
    static void on_initialize_notification_permissions(WebKitWebContext* web_context, gpointer data) {
        const auto* self = static_cast<const gtk_window_shell*>(data);
        const security_origin_ptr origin(
            webkit_security_origin_new_for_uri(std::string(self->app_origin()).c_str()));
        // A one-node list built on the stack: the app origin is allowed and no origin is listed as
        // denied.
        GList allowed{origin.get(), nullptr, nullptr};
        webkit_web_context_initialize_notification_permissions(web_context, &allowed, nullptr);
    }

    static void on_automation_started(WebKitWebContext* /*web_context*/, WebKitAutomationSession* session,
                                      gpointer data) {
        auto* self = static_cast<gtk_window_shell*>(data);
        const application_info_ptr info(webkit_application_info_new());
        webkit_application_info_set_name(info.get(),
                                         std::string(self->m_context.config->product_name).c_str());
        // The session is told version 0.1.0 along with the product name.
        webkit_application_info_set_version(info.get(), 0, 1, 0);
        webkit_automation_session_set_application_info(session, info.get());
        g_signal_connect(session, "create-web-view",
                         G_CALLBACK(&gtk_window_shell::on_automation_create_web_view), self);
    }

    // The session drives the main window; it gets a fresh one if the user closed it.
    static WebKitWebView* on_automation_create_web_view(WebKitAutomationSession* /*session*/, gpointer data) {
        auto* self = static_cast<gtk_window_shell*>(data);
        // A main window the user closed may still be in the list until the idle pass, so closed()
        // is checked as well as null.
        if (self->m_main_window == nullptr || self->m_main_window->closed()) {
            if (auto opened = self->open_main_window(); !opened) {
                log_line(log_level::error, "cannot open the main window: " + opened.error_message());
                return nullptr;
            }
        }
        return self->m_main_window->view();
    }

    app::application_context m_context;
    app::launch_options m_options;
    app::command_dispatcher m_dispatch;
    app::setup_hook m_setup;
    g_object_ptr<WebKitWebContext> m_web_context;
    g_object_ptr<WebKitSettings> m_settings;
    g_object_ptr<GdkPixbuf> m_icon;
    std::optional<automation_logs> m_automation_logs;  // only under automation
    // Owns every open window; the first emplaced is the main one.
    std::list<std::unique_ptr<app_window>> m_windows;
    app_window* m_main_window = nullptr;
    bool m_measured = false;
    // Non-zero while an idle cleanup is queued.
    guint m_cleanup_source = 0;
};

}  // namespace
}  // namespace clinora::platform::gtk

namespace clinora::app {

// Builds the GTK shell behind the toolkit-neutral window_shell interface and forwards every
// argument unchanged.
std::unique_ptr<window_shell> make_window_shell(application_context context, launch_options options,
                                                command_dispatcher dispatch, setup_hook setup) {
    return std::make_unique<platform::gtk::gtk_window_shell>(std::move(context), options, dispatch, setup);
}

}  // namespace clinora::app
