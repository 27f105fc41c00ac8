#pragma once

// window.print() under automation. WebKit drops window.print() in a page that a WebDriver session
// controls before it reaches the view's "print" signal, so a test could not see a print request at
// all. With --automation only, this script routes the page's window.print() to a message handler
// of the shell with the page's address, and the shell records the request as it does for the
// signal under automation (app/print_requests) — no modal dialog, no printing.

namespace clinora::platform::gtk {

inline constexpr const char* k_print_handler_name = "clinoraPrint";

inline constexpr const char* k_automation_print_script = R"JS((() => {
  'use strict';
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.clinoraPrint;
  if (!channel) return;
  const post = channel.postMessage.bind(channel);
  Object.defineProperty(window, 'print', {
    value: function print() { post(String(location.href)); }, writable: true, configurable: true, enumerable: true,
  });
})();)JS";

}  // namespace clinora::platform::gtk
