/*
 * Carries page calls to app commands and their answers back. attach makes a token for the window,
 * injects the bridge script carrying it into the top frame at document start, and connects
 * on_message to the reply-capable message handler. Each message builds a pending_answer holding a
 * reply reference and the JS context, wrapped in a script_reply_sink behind an app::reply_channel.
 * app::read_bridge_call checks the text against the shown page, the origin and the token, then
 * hands it to the dispatcher. The sink posts one JSON envelope to the main loop, from deliver or,
 * if that never ran, from its destructor.
 */
#include "platform/gtk/script_bridge.hpp"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/bridge_call.hpp"
#include "app/reply_channel.hpp"
#include "platform/gtk/bridge_script.hpp"

namespace clinora::platform::gtk {
namespace {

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

// An answer on its way to the page. Only ever touched (and released) on the main loop.
struct pending_answer {
    script_reply_ptr reply;
    // Kept alive so the reply value can be built in this context later, on the main loop.
    g_object_ptr<JSCContext> js_context;
    std::string envelope;
};

// Builds {"ok":true,"value":v} or {"ok":false,"error":v}. The replace handler turns invalid UTF-8
// into replacement characters instead of letting dump throw.
std::string envelope_for(const app::command_outcome& outcome) {
    nlohmann::json envelope = nlohmann::json::object();
    envelope["ok"] = outcome.ok;
    envelope[outcome.ok ? "value" : "error"] = outcome.value;
    return envelope.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Runs once (G_SOURCE_REMOVE) and returns the envelope to the page as a JS string. The answer
// itself is freed afterwards by release_answer.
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
    // The raw pointer now belongs to the idle source, and release_answer deletes it when the
    // source is destroyed, whether or not the callback ran.
    g_idle_add_full(G_PRIORITY_DEFAULT, &answer_on_main_loop, answer.release(), &release_answer);
}

class script_reply_sink final : public app::reply_sink {
  public:
    explicit script_reply_sink(std::unique_ptr<pending_answer> answer) noexcept
        : m_answer(std::move(answer)) {}
    script_reply_sink(const script_reply_sink&) = delete;
    script_reply_sink& operator=(const script_reply_sink&) = delete;
    // A sink dropped without deliver still answers the page with the unanswered-command error, so
    // each call gets a reply.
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

}  // namespace

result<std::unique_ptr<script_bridge>> script_bridge::attach(WebKitUserContentManager* content,
                                                             std::string_view app_origin,
                                                             app::command_dispatcher dispatch) {
    auto token = app::make_bridge_token();
    if (!token) {
        return make_error("cannot make the bridge token: " + token.error_message());
    }
    std::unique_ptr<script_bridge> bridge(
        new script_bridge(content, app_origin, dispatch, std::move(token).value()));
    const std::string source = bridge_script(bridge->m_token);
    const user_script_ptr script(webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr,
                                                        nullptr));
    webkit_user_content_manager_add_script(content, script.get());
    // The bridge pointer is the signal's user data, and the destructor disconnects by that pointer
    // before the bridge goes away.
    g_signal_connect(content, "script-message-with-reply-received::clinora",
                     G_CALLBACK(&script_bridge::on_message), bridge.get());
    webkit_user_content_manager_register_script_message_handler_with_reply(content, k_bridge_handler_name,
                                                                           nullptr);
    return bridge;
}

script_bridge::script_bridge(WebKitUserContentManager* content, std::string_view app_origin,
                             app::command_dispatcher dispatch, std::string token)
    : m_content(retain(content)), m_app_origin(app_origin), m_dispatch(dispatch), m_token(std::move(token)) {}

script_bridge::~script_bridge() {
    g_signal_handlers_disconnect_by_data(m_content.get(), this);
    webkit_user_content_manager_unregister_script_message_handler(m_content.get(), k_bridge_handler_name);
}

gboolean script_bridge::on_message(WebKitUserContentManager* /*manager*/, JSCValue* value,
                                   WebKitScriptMessageReply* reply, gpointer data) {
    const auto* self = static_cast<const script_bridge*>(data);
    auto answer = std::make_unique<pending_answer>();
    // The reply is referenced because answering happens later on the main loop, after this handler
    // has returned.
    answer->reply.reset(webkit_script_message_reply_ref(reply));
    answer->js_context = retain(jsc_value_get_context(value));
    app::reply_channel channel(std::make_unique<script_reply_sink>(std::move(answer)));
    try {
        if (!jsc_value_is_string(value)) {
            channel.reject(std::string(app::k_bridge_malformed_text));
            // Returning TRUE on every path tells WebKit that the reply will be answered; the
            // channel's sink does that.
            return TRUE;
        }
        // Until serve sets a view, the page URI is empty, which read_bridge_call rejects as a
        // foreign page.
        const char* page_uri = self->m_view != nullptr ? webkit_web_view_get_uri(self->m_view) : nullptr;
        const g_char_ptr text(jsc_value_to_string(value));
        auto call = app::read_bridge_call(page_uri != nullptr ? page_uri : "", text ? text.get() : "",
                                          {self->m_app_origin, self->m_token});
        if (!call) {
            channel.reject(call.error_message());
            return TRUE;
        }
        app::bridge_call& read = call.value();
        // A false return means there is no command of that name, and the channel then carries the
        // not-found error.
        if (!self->m_dispatch(read.command, read.args, channel)) {
            channel.reject("command " + read.command + " not found");
        }
    } catch (const std::exception& e) {
        channel.reject(std::string("command failed: ") + e.what());
    }
    return TRUE;
}

}  // namespace clinora::platform::gtk
