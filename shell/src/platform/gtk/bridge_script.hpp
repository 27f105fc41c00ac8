#pragma once

// Injected at document start into the top frame of every app window. Defines the page's bridge
// object and the desktop flag. Each call carries the window's token, which lives only in this
// script's closure: other frames of the page reach the message handler but cannot make a call the
// native side accepts. The native side always resolves the message with a JSON envelope
// {ok, value|error}; the script turns it into a resolved or rejected promise.
//
// When the shell measures its start, the script also reports the front end's
// "clinora:first-screen-ready" event to the ready handler.

#include <string>
#include <string_view>

namespace clinora::platform::gtk {

inline constexpr const char* k_bridge_handler_name = "clinora";
inline constexpr const char* k_ready_handler_name = "clinoraReady";
inline constexpr std::string_view k_bridge_token_placeholder = "@TOKEN@";

inline constexpr std::string_view k_bridge_script_template = R"JS((() => {
  'use strict';
  if (window.clinoraShell) return;
  const token = '@TOKEN@';
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.clinora;
  const post = channel ? channel.postMessage.bind(channel) : null;
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const invoke = (cmd, args, options) => {
    if (!post) return Promise.reject('bridge unavailable');
    let payload;
    try {
      payload = '{"token":"' + token + '","cmd":' + stringify(String(cmd)) +
        ',"args":' + (stringify(args === undefined ? {} : args) ?? '{}') +
        ',"options":' + (stringify(options === undefined ? {} : options) ?? '{}') + '}';
    } catch (error) {
      return Promise.reject(String(error));
    }
    return post(payload).then((raw) => {
      const reply = parse(raw);
      if (reply.ok) return reply.value;
      throw reply.error;
    });
  };
  Object.defineProperty(window, 'clinoraShell', {
    value: Object.freeze({ invoke }), writable: false, configurable: false, enumerable: false,
  });
  Object.defineProperty(window, 'isClinoraDesktop', {
    value: true, writable: false, configurable: false, enumerable: false,
  });
  const ready = handlers && handlers.clinoraReady;
  if (ready) {
    window.addEventListener('clinora:first-screen-ready', () => ready.postMessage(''), { once: true });
  }
})();)JS";

// The script for one window. `token` is URL-safe Base64, so it needs no quoting.
[[nodiscard]] inline std::string bridge_script(std::string_view token) {
    std::string script(k_bridge_script_template);
    script.replace(script.find(k_bridge_token_placeholder), k_bridge_token_placeholder.size(), token);
    return script;
}

}  // namespace clinora::platform::gtk
