#include "app/google_login.hpp"

#include "oauth/google_oauth.hpp"

namespace clinora::app {

result<std::string> google_login() { return google_oauth::run_login_flow(google_oauth::default_settings()); }

}  // namespace clinora::app
