/*
 * Runs the Google OAuth login flow with its default settings, opening the sign-in URL in the
 * system browser.
 */
#include "app/google_login.hpp"

#include "app/platform.hpp"
#include "oauth/google_oauth.hpp"

namespace clinora::app {

result<std::string> google_login() {
    google_oauth::settings settings = google_oauth::default_settings();
    // Replaces the browser opener in the default settings with the platform's system-browser
    // helper.
    settings.open_browser = [](const std::string& url) -> result<google_oauth::done> {
        return open_in_system_browser(url);
    };
    return google_oauth::run_login_flow(settings);
}

}  // namespace clinora::app
