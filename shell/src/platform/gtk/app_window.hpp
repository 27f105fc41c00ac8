#pragma once

// One app window: a GTK toplevel holding a web view with its own script bridge, and the policies
// that keep the view on the app's pages.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_config.hpp"
#include "app/platform.hpp"
#include "common/result.hpp"
#include "platform/gtk/automation_recorder.hpp"
#include "platform/gtk/glib_ptr.hpp"
#include "platform/gtk/script_bridge.hpp"

namespace clinora::platform::gtk {

// What a window needs from the application that owns it.
class window_host {
  public:
    [[nodiscard]] virtual std::string_view app_origin() const = 0;
    [[nodiscard]] virtual std::string_view start_url() const = 0;
    // Hands a URL the user asked for to the system browser.
    virtual void open_externally(const std::string& uri) = 0;
    // A second app window for a page's window.open; null when none can be made.
    virtual WebKitWebView* open_popup(WebKitWebView* opener) = 0;
    // The window's toplevel is gone; the host drops the window outside this call.
    virtual void window_closed() = 0;

  protected:
    ~window_host() = default;
};

// Shared by all windows of the application.
struct window_environment {
    WebKitWebContext* web_context;
    WebKitSettings* settings;
    // Set when a WebDriver session may control the windows: what they record instead of showing.
    std::optional<automation_logs> automation;
    app::command_dispatcher dispatch;
    const app::window_config* main_config;
    GdkPixbuf* icon;  // may be null
};

enum class window_role { main, popup };

class app_window {
  public:
    // `related`: the opener's view, whose web process a popup shares.
    [[nodiscard]] static result<std::unique_ptr<app_window>> create(window_host& host,
                                                                    const window_environment& env,
                                                                    window_role role, WebKitWebView* related);
    ~app_window();
    app_window(const app_window&) = delete;
    app_window& operator=(const app_window&) = delete;

    [[nodiscard]] WebKitWebView* view() const noexcept { return m_view.get(); }
    [[nodiscard]] GtkWidget* toplevel() const noexcept { return m_window.get(); }
    [[nodiscard]] WebKitUserContentManager* content() const noexcept { return m_content.get(); }
    [[nodiscard]] bool closed() const noexcept { return m_closed; }

    void load(const std::string& uri);
    void show();
    void close();

  private:
    app_window(window_host& host, window_role role);

    static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer data);
    static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer data);
    static void on_ready_to_show(WebKitWebView* view, gpointer data);
    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data);
    static void on_view_close(WebKitWebView* view, gpointer data);
    static gboolean on_print(WebKitWebView* view, WebKitPrintOperation* operation, gpointer data);
    static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request,
                                          gpointer data);
    static gboolean on_show_notification(WebKitWebView* view, WebKitNotification* notification,
                                         gpointer data);
    static void on_destroy(GtkWidget* widget, gpointer data);

    window_host& m_host;
    window_role m_role;
    const app::window_config* m_main_config = nullptr;
    g_object_ptr<WebKitUserContentManager> m_content;
    std::unique_ptr<automation_recorder> m_recorder;  // only under automation
    std::unique_ptr<script_bridge> m_bridge;
    g_object_ptr<WebKitWebView> m_view;
    g_object_ptr<GtkWidget> m_window;
    bool m_closed = false;
};

}  // namespace clinora::platform::gtk
