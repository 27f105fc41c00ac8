/*
 * Turns a print request into one "print <address>" line through print_request_line and appends it
 * to the file named by k_print_request_log_variable, leaving the environment lookup and file
 * writing to the automation log helpers.
 */
#include "app/print_requests.hpp"

#include <string>

#include "app/automation_log.hpp"

namespace clinora::app {

std::optional<std::filesystem::path> print_request_log_from_environment() {
    return automation_log_from_environment(k_print_request_log_variable);
}

std::string print_request_line(std::string_view page_uri) {
    std::string line = "print ";
    append_printable(line, page_uri);
    line.push_back('\n');
    return line;
}

result<std::monostate> record_print_request(const std::filesystem::path& log, std::string_view page_uri) {
    return append_log_line(log, print_request_line(page_uri));
}

}  // namespace clinora::app
