#include "platform/gtk/app_window.hpp"

#include <memory>
#include <optional>

#include "app/desktop_notifications.hpp"
#include "app/navigation_policy.hpp"
#include "app/window_geometry.hpp"
#include "common/log.hpp"

namespace clinora::platform::gtk {
namespace {

void log_line(log_level level, const std::string& line) { default_log_sink().write(level, line); }

std::string request_uri(WebKitNavigationAction* action) {
    const char* raw = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    return raw != nullptr ? raw : "";
}

app::navigation_request describe(WebKitNavigationAction* action, const std::string& uri,
                                 app::navigation_kind kind) {
    return {uri, kind, webkit_navigation_action_is_user_gesture(action) == TRUE,
            webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED};
}

void on_print_failed(WebKitPrintOperation* /*operation*/, GError* error, gpointer /*data*/) {
    log_line(log_level::error,
             std::string("printing failed: ") + (error != nullptr ? error->message : "unknown error"));
}

void on_print_finished(WebKitPrintOperation* operation, gpointer /*data*/) { g_object_unref(operation); }

// A click on a desktop notification brings its window forward; WebKit runs the page's own onclick,
// which opens the notification's target. A view that has left its window has nothing to raise.
void on_notification_clicked(WebKitNotification* /*notification*/, gpointer view) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
    if (gtk_widget_is_toplevel(toplevel) == TRUE && GTK_IS_WINDOW(toplevel)) {
        gtk_window_present(GTK_WINDOW(toplevel));
    }
}

}  // namespace

app_window::app_window(window_host& host, window_role role) : m_host(host), m_role(role) {}

result<std::unique_ptr<app_window>> app_window::create(window_host& host, const window_environment& env,
                                                       window_role role, WebKitWebView* related) {
    std::unique_ptr<app_window> w(new app_window(host, role));
    w->m_main_config = env.main_config;
    w->m_content = adopt(webkit_user_content_manager_new());
    auto bridge = script_bridge::attach(w->m_content.get(), host.app_origin(), env.dispatch);
    if (!bridge) {
        return make_error(bridge.error_message());
    }
    w->m_bridge = std::move(bridge).value();
    if (env.automation) {
        w->m_recorder = std::make_unique<automation_recorder>(w->m_content.get(), *env.automation);
    }

    gpointer view = nullptr;
    if (related != nullptr) {
        // A related view shares its opener's web process, web context and automation state.
        view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related, "user-content-manager",
                            w->m_content.get(), "settings", env.settings, nullptr);
    } else {
        view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", env.web_context, "user-content-manager",
                            w->m_content.get(), "settings", env.settings, "is-controlled-by-automation",
                            env.automation.has_value() ? TRUE : FALSE, nullptr);
    }
    w->m_view = adopt(WEBKIT_WEB_VIEW(g_object_ref_sink(view)));
    w->m_bridge->serve(w->m_view.get());
    g_signal_connect(w->m_view.get(), "decide-policy", G_CALLBACK(&app_window::on_decide_policy), w.get());
    g_signal_connect(w->m_view.get(), "create", G_CALLBACK(&app_window::on_create), w.get());
    g_signal_connect(w->m_view.get(), "ready-to-show", G_CALLBACK(&app_window::on_ready_to_show), w.get());
    g_signal_connect(w->m_view.get(), "load-changed", G_CALLBACK(&app_window::on_load_changed), w.get());
    g_signal_connect(w->m_view.get(), "close", G_CALLBACK(&app_window::on_view_close), w.get());
    g_signal_connect(w->m_view.get(), "print", G_CALLBACK(&app_window::on_print), w.get());
    g_signal_connect(w->m_view.get(), "permission-request", G_CALLBACK(&app_window::on_permission_request),
                     w.get());
    g_signal_connect(w->m_view.get(), "show-notification", G_CALLBACK(&app_window::on_show_notification),
                     w.get());

    // A toplevel belongs to GTK; we hold a reference of our own until the window is dropped.
    w->m_window = retain(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    GtkWindow* window = GTK_WINDOW(w->m_window.get());
    const app::window_config& config = *env.main_config;
    gtk_window_set_title(window, std::string(config.title).c_str());
    if (env.icon != nullptr) {
        gtk_window_set_icon(window, env.icon);
    }
    GdkGeometry limits{};
    if (role == window_role::main) {
        gtk_window_set_default_size(window, config.width, config.height);
        limits.min_width = config.min_width;
        limits.min_height = config.min_height;
    } else {
        limits.min_width = app::k_min_popup_size.width;
        limits.min_height = app::k_min_popup_size.height;
    }
    gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(w->m_view.get()));
    g_signal_connect(w->m_window.get(), "destroy", G_CALLBACK(&app_window::on_destroy), w.get());
    return w;
}

app_window::~app_window() {
    m_bridge.reset();
    m_recorder.reset();
    for (gpointer instance : {static_cast<gpointer>(m_view.get()), static_cast<gpointer>(m_window.get())}) {
        if (instance != nullptr) {
            g_signal_handlers_disconnect_by_data(instance, this);
        }
    }
    if (m_window && !m_closed) {
        gtk_widget_destroy(m_window.get());
    }
}

void app_window::load(const std::string& uri) { webkit_web_view_load_uri(m_view.get(), uri.c_str()); }

void app_window::show() { gtk_widget_show_all(m_window.get()); }

void app_window::close() {
    if (!m_closed) {
        gtk_widget_destroy(m_window.get());
    }
}

gboolean app_window::on_decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                      WebKitPolicyDecisionType type, gpointer data) {
    auto* self = static_cast<app_window*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        auto* response_decision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        const char* raw =
            webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response_decision));
        const std::string uri = raw != nullptr ? raw : "";
        const bool main_frame =
            webkit_response_policy_decision_is_main_frame_main_resource(response_decision) == TRUE;
        if (!app::may_show_document(uri, main_frame, self->m_host.app_origin())) {
            log_line(log_level::info, std::string(main_frame ? "blocked document " : "blocked frame ") + uri);
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        return FALSE;
    }
    const auto kind = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? app::navigation_kind::new_window
                                                                            : app::navigation_kind::in_place;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string uri = request_uri(action);
    switch (app::decide_navigation(describe(action, uri, kind), self->m_host.app_origin())) {
        case app::navigation_decision::load:
            return FALSE;
        case app::navigation_decision::open_in_browser:
            self->m_host.open_externally(uri);
            webkit_policy_decision_ignore(decision);
            return TRUE;
        case app::navigation_decision::ignore:
            log_line(log_level::info, "blocked navigation to " + uri);
            webkit_policy_decision_ignore(decision);
            return TRUE;
    }
    return FALSE;
}

GtkWidget* app_window::on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer data) {
    auto* self = static_cast<app_window*>(data);
    const std::string uri = request_uri(action);
    switch (app::decide_navigation(describe(action, uri, app::navigation_kind::new_window),
                                   self->m_host.app_origin())) {
        case app::navigation_decision::load: {
            WebKitWebView* popup = self->m_host.open_popup(view);
            return popup != nullptr ? GTK_WIDGET(popup) : nullptr;
        }
        case app::navigation_decision::open_in_browser:
            self->m_host.open_externally(uri);
            return nullptr;
        case app::navigation_decision::ignore:
            log_line(log_level::info, "blocked window for " + uri);
            return nullptr;
    }
    return nullptr;
}

void app_window::on_ready_to_show(WebKitWebView* view, gpointer data) {
    auto* self = static_cast<app_window*>(data);
    if (self->m_role == window_role::popup) {
        GdkRectangle requested{};
        webkit_window_properties_get_geometry(webkit_web_view_get_window_properties(view), &requested);
        const auto size = app::popup_size(
            requested.width > 0 ? std::optional<int>(requested.width) : std::nullopt,
            requested.height > 0 ? std::optional<int>(requested.height) : std::nullopt, *self->m_main_config);
        gtk_window_set_default_size(GTK_WINDOW(self->m_window.get()), size.width, size.height);
    }
    self->show();
}

// The policy cannot tell the window's own navigations from a frame's, so documents that only frames
// may show (about:blank, about:srcdoc, a blob: of the app) are stopped here when the window itself
// starts loading one; one that got as far as committing is replaced by the previous app page.
void app_window::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<app_window*>(data);
    const char* raw = webkit_web_view_get_uri(view);
    const std::string uri = raw != nullptr ? raw : "";
    if (self->m_role == window_role::popup && (uri.empty() || uri == "about:blank")) {
        return;  // a page may open an empty window and write into it
    }
    if (app::may_show_document(uri, true, self->m_host.app_origin())) {
        return;
    }
    log_line(log_level::info, "blocked document " + uri);
    if (event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED) {
        webkit_web_view_stop_loading(view);
    } else if (event == WEBKIT_LOAD_COMMITTED) {
        if (webkit_web_view_can_go_back(view) == TRUE) {
            webkit_web_view_go_back(view);
        } else {
            webkit_web_view_load_uri(view, std::string(self->m_host.start_url()).c_str());
        }
    }
}

void app_window::on_view_close(WebKitWebView* /*view*/, gpointer data) {
    static_cast<app_window*>(data)->close();
}

// window.print(): the system print dialog over this window, then printing of the whole page. Under
// automation nothing modal may open, so the request is recorded instead (WebKit itself drops
// window.print() in automated pages before this signal; see automation_print.hpp).
gboolean app_window::on_print(WebKitWebView* view, WebKitPrintOperation* operation, gpointer data) {
    auto* self = static_cast<app_window*>(data);
    if (self->m_recorder) {
        const char* raw = webkit_web_view_get_uri(view);
        self->m_recorder->record_print_request(raw != nullptr ? raw : "");
        return TRUE;
    }
    g_signal_connect(operation, "failed", G_CALLBACK(&on_print_failed), nullptr);
    if (webkit_print_operation_run_dialog(operation, GTK_WINDOW(self->m_window.get())) ==
        WEBKIT_PRINT_OPERATION_RESPONSE_PRINT) {
        // Printing goes on after the dialog has closed; the operation lives until it has finished.
        g_object_ref(operation);
        g_signal_connect(operation, "finished", G_CALLBACK(&on_print_finished), nullptr);
    }
    return TRUE;
}

// Desktop notifications are for the app's own pages; every other permission keeps WebKit's answer,
// which is a refusal.
gboolean app_window::on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request,
                                           gpointer data) {
    if (!WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) {
        return FALSE;
    }
    const auto* self = static_cast<const app_window*>(data);
    const char* raw = webkit_web_view_get_uri(view);
    const std::string uri = raw != nullptr ? raw : "";
    if (app::may_show_notifications(uri, self->m_host.app_origin())) {
        webkit_permission_request_allow(request);
    } else {
        log_line(log_level::info, "refused desktop notifications to " + uri);
        webkit_permission_request_deny(request);
    }
    return TRUE;
}

// WebKit shows the notification as a system notification (the signal is left unhandled); the window
// only learns of clicks on it. Under automation the notification is also recorded for the test.
gboolean app_window::on_show_notification(WebKitWebView* view, WebKitNotification* notification,
                                          gpointer data) {
    const auto* self = static_cast<const app_window*>(data);
    if (self->m_recorder) {
        self->m_recorder->record_notification(webkit_notification_get_title(notification),
                                              webkit_notification_get_body(notification));
    }
    // Tied to the view: once the view is gone, a late click has no window to raise.
    g_signal_connect_object(notification, "clicked", G_CALLBACK(&on_notification_clicked), view,
                            static_cast<GConnectFlags>(0));
    return FALSE;
}

void app_window::on_destroy(GtkWidget* /*widget*/, gpointer data) {
    auto* self = static_cast<app_window*>(data);
    self->m_closed = true;
    self->m_host.window_closed();
}

}  // namespace clinora::platform::gtk
