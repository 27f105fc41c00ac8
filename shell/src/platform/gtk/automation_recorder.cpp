#include "platform/gtk/automation_recorder.hpp"

#include <memory>
#include <utility>

#include "app/desktop_notifications.hpp"
#include "app/print_requests.hpp"
#include "common/log.hpp"
#include "platform/gtk/automation_print.hpp"

namespace clinora::platform::gtk {
namespace {

struct user_script_deleter {
    void operator()(WebKitUserScript* script) const noexcept { webkit_user_script_unref(script); }
};
using user_script_ptr = std::unique_ptr<WebKitUserScript, user_script_deleter>;

void log_line(log_level level, const std::string& line) { default_log_sink().write(level, line); }

}  // namespace

// WebKit drops window.print() in an automated page before the view's "print" signal, so the page's
// own print function is replaced by a message to this recorder (see automation_print.hpp).
automation_recorder::automation_recorder(WebKitUserContentManager* content, automation_logs logs)
    : m_content(retain(content)), m_logs(std::move(logs)) {
    const user_script_ptr script(
        webkit_user_script_new(k_automation_print_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(m_content.get(), script.get());
    g_signal_connect(m_content.get(), "script-message-received::clinoraPrint",
                     G_CALLBACK(&automation_recorder::on_print_message), this);
    webkit_user_content_manager_register_script_message_handler(m_content.get(), k_print_handler_name);
}

automation_recorder::~automation_recorder() {
    g_signal_handlers_disconnect_by_data(m_content.get(), this);
    webkit_user_content_manager_unregister_script_message_handler(m_content.get(), k_print_handler_name);
}

// The page reports its own address: a window that another one opened shares its opener's script
// message handlers, so which content manager receives the message does not say which window sent it.
void automation_recorder::on_print_message(WebKitUserContentManager* /*manager*/,
                                           WebKitJavascriptResult* message, gpointer data) {
    const auto* self = static_cast<const automation_recorder*>(data);
    JSCValue* value = webkit_javascript_result_get_js_value(message);
    const g_char_ptr address(jsc_value_is_string(value) ? jsc_value_to_string(value) : nullptr);
    self->record_print_request(address ? address.get() : "");
}

void automation_recorder::record_print_request(const std::string& uri) const {
    log_line(log_level::info, "print request recorded instead of the print dialog (automation)");
    if (!m_logs.print_requests) {
        return;
    }
    if (auto recorded = app::record_print_request(*m_logs.print_requests, uri); !recorded) {
        log_line(log_level::error, "cannot record the print request: " + recorded.error_message());
    }
}

void automation_recorder::record_notification(const char* title, const char* body) const {
    log_line(log_level::info, "desktop notification shown (automation)");
    if (!m_logs.notifications) {
        return;
    }
    if (auto recorded = app::record_notification(*m_logs.notifications, title != nullptr ? title : "",
                                                 body != nullptr ? body : "");
        !recorded) {
        log_line(log_level::error, "cannot record the desktop notification: " + recorded.error_message());
    }
}

}  // namespace clinora::platform::gtk
