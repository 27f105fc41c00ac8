#pragma once

// Line-oriented logging behind a small sink so tests can capture what the shell reports.

#include <string_view>

namespace clinora {

enum class log_level { debug, info, error };

class log_sink {
  public:
    virtual ~log_sink() = default;
    virtual void write(log_level level, std::string_view line) = 0;
};

// Writes to standard error; debug lines only when CLINORA_LOG=debug.
class stderr_log_sink final : public log_sink {
  public:
    stderr_log_sink();
    explicit stderr_log_sink(bool debug_enabled) : m_debug_enabled(debug_enabled) {}
    void write(log_level level, std::string_view line) override;

  private:
    bool m_debug_enabled;
};

log_sink& default_log_sink();

}  // namespace clinora
