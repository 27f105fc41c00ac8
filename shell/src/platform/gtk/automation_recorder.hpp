#pragma once

// What a window records instead of showing under automation: print requests (no modal print dialog
// may open in a page a WebDriver session controls) and the desktop notifications shown, each written
// to its log file for the tests to read (see app/print_requests and app/desktop_notifications).

#include <webkit2/webkit2.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/gtk/glib_ptr.hpp"

namespace clinora::platform::gtk {

struct automation_logs {
    // Where print requests are recorded; none: only the shell's log says so.
    std::optional<std::filesystem::path> print_requests;
    // Where the desktop notifications shown are recorded; none: only the shell's log says so.
    std::optional<std::filesystem::path> notifications;
};

class automation_recorder {
  public:
    // Routes the page's window.print() of every page that `content` serves to this recorder.
    automation_recorder(WebKitUserContentManager* content, automation_logs logs);
    ~automation_recorder();
    automation_recorder(const automation_recorder&) = delete;
    automation_recorder& operator=(const automation_recorder&) = delete;

    void record_print_request(const std::string& uri) const;
    void record_notification(const char* title, const char* body) const;

  private:
    static void on_print_message(WebKitUserContentManager* manager, WebKitJavascriptResult* message,
                                 gpointer data);

    g_object_ptr<WebKitUserContentManager> m_content;
    automation_logs m_logs;
};

}  // namespace clinora::platform::gtk
