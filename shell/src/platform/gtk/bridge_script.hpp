#pragma once

// Injected at document start into the top frame of every app window. Defines the page's bridge
// object and the desktop flag. The native side always resolves the message with a JSON envelope
// {ok, value|error}; the script turns it into a resolved or rejected promise.

namespace clinora::platform::gtk {

inline constexpr const char* k_bridge_handler_name = "clinora";

inline constexpr const char* k_bridge_script = R"JS((() => {
  'use strict';
  if (window.clinoraShell) return;
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.clinora;
  const invoke = (cmd, args, options) => {
    if (!channel) return Promise.reject('bridge unavailable');
    let payload;
    try {
      payload = JSON.stringify({ cmd: String(cmd), args: args === undefined ? {} : args,
                                 options: options === undefined ? {} : options });
    } catch (error) {
      return Promise.reject(String(error));
    }
    return channel.postMessage(payload).then((raw) => {
      const reply = JSON.parse(raw);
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
})();)JS";

}  // namespace clinora::platform::gtk
