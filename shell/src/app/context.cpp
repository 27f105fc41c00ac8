/*
 * Builds the application context. For each configured window it requires the embedded assets to
 * hold that window's start page, unless a dev server serves pages, and then grants the default
 * permission set.
 */
#include "app/context.hpp"

#include <string>

namespace clinora::app {

result<application_context> build_context(const app_config& config, const assets::asset_store& assets) {
    application_context context{&config, &assets, {}};
    for (const window_config& window : config.windows) {
        // The start page "index.html" is looked up as "/index.html"; the first missing page
        // returns an error and no context.
        if (!config.use_dev_server && !assets.get("/" + std::string(window.start_page))) {
            return make_error("the embedded assets have no start document \"" +
                              std::string(window.start_page) + "\"");
        }
        context.permissions.push_back(permission_grant{window.label, k_default_permissions});
    }
    return context;
}

}  // namespace clinora::app
