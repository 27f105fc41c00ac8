// The OAuth client and endpoints of this build. The browser opener is the caller's: the
// application hands in its platform's.

#include "clinora/build_config.hpp"
#include "oauth/google_oauth.hpp"

namespace google_oauth {

settings default_settings() {
    settings values;
    values.client_id = std::string(clinora::build_config::oauth_client_id);
    values.client_secret = std::string(clinora::build_config::oauth_client_secret);
    values.authorization_endpoint = std::string(clinora::build_config::oauth_auth_url);
    values.token_endpoint = std::string(clinora::build_config::oauth_token_url);
    return values;
}

}  // namespace google_oauth
