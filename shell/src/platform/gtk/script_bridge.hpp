#pragma once

// The script bridge of one app window: the injected bridge script with the window's token, and the
// message handler that turns each page call into a command call with exactly one reply. Reading and
// checking a call is app::read_bridge_call; this only moves bytes between WebKit and it.

#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/platform.hpp"
#include "common/result.hpp"
#include "platform/gtk/glib_ptr.hpp"

namespace clinora::platform::gtk {

class script_bridge {
  public:
    // Adds the bridge script and its handler to `content`. Calls are answered only while `view`
    // shows a page of `app_origin`.
    [[nodiscard]] static result<std::unique_ptr<script_bridge>> attach(WebKitUserContentManager* content,
                                                                       std::string_view app_origin,
                                                                       app::command_dispatcher dispatch);
    ~script_bridge();
    script_bridge(const script_bridge&) = delete;
    script_bridge& operator=(const script_bridge&) = delete;

    // The web view whose page may call; set once the view exists.
    void serve(WebKitWebView* view) noexcept { m_view = view; }

  private:
    script_bridge(WebKitUserContentManager* content, std::string_view app_origin,
                  app::command_dispatcher dispatch, std::string token);
    static gboolean on_message(WebKitUserContentManager* manager, JSCValue* value,
                               WebKitScriptMessageReply* reply, gpointer data);

    g_object_ptr<WebKitUserContentManager> m_content;
    WebKitWebView* m_view = nullptr;
    std::string_view m_app_origin;
    app::command_dispatcher m_dispatch;
    std::string m_token;
};

}  // namespace clinora::platform::gtk
