#pragma once

// Owning handles for GLib and GObject resources. Feature code never unrefs by hand.

#include <glib-object.h>
#include <glib.h>

#include <memory>
#include <utility>

namespace clinora::platform::gtk {

struct g_object_deleter {
    void operator()(gpointer object) const noexcept { g_object_unref(object); }
};
template <typename T>
using g_object_ptr = std::unique_ptr<T, g_object_deleter>;

// Takes over a reference the caller already owns (a "transfer full" return value).
template <typename T>
g_object_ptr<T> adopt(T* object) noexcept {
    return g_object_ptr<T>(object);
}

// Adds a reference of our own to a borrowed ("transfer none") object.
template <typename T>
g_object_ptr<T> retain(T* object) noexcept {
    return g_object_ptr<T>(object == nullptr ? nullptr : static_cast<T*>(g_object_ref(object)));
}

struct g_error_deleter {
    void operator()(GError* error) const noexcept { g_error_free(error); }
};
using g_error_ptr = std::unique_ptr<GError, g_error_deleter>;

struct g_free_deleter {
    void operator()(gpointer memory) const noexcept { g_free(memory); }
};
using g_char_ptr = std::unique_ptr<gchar, g_free_deleter>;

struct g_strv_deleter {
    void operator()(gchar** strings) const noexcept { g_strfreev(strings); }
};
using g_strv_ptr = std::unique_ptr<gchar*, g_strv_deleter>;

struct g_bytes_deleter {
    void operator()(GBytes* data) const noexcept { g_bytes_unref(data); }
};
using g_bytes_ptr = std::unique_ptr<GBytes, g_bytes_deleter>;

// Collects a GError out-parameter: `call(..., error.out())`.
class g_error_slot {
  public:
    GError** out() noexcept { return &m_raw; }
    [[nodiscard]] g_error_ptr take() noexcept { return g_error_ptr(std::exchange(m_raw, nullptr)); }
    ~g_error_slot() {
        if (m_raw != nullptr) {
            g_error_free(m_raw);
        }
    }
    g_error_slot() = default;
    g_error_slot(const g_error_slot&) = delete;
    g_error_slot& operator=(const g_error_slot&) = delete;

  private:
    GError* m_raw = nullptr;
};

}  // namespace clinora::platform::gtk
