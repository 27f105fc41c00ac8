/*
 * Maps a request path to an embedded asset by trying four names in order against the store,
 * logging each miss at debug level. The first hit comes back with its MIME type; if none hits, an
 * error is logged and returned with the decoded path.
 */
#include "assets/request_resolver.hpp"

#include <array>

#include "assets/mime.hpp"
#include "assets/percent_decode.hpp"

namespace clinora::assets {

result<served_asset> resolve_request(const asset_store& store, std::string_view request_path, log_sink& log) {
    std::string_view trimmed = request_path;
    if (!trimmed.empty() && trimmed.back() == '/') {
        trimmed.remove_suffix(1);
    }
    const std::string decoded = percent_decode_utf8_lossy(trimmed);
    // An empty decoded path means the root; otherwise the leading "/" goes, so "/customers/" gives
    // "customers", tried as "customers", "customers.html", "customers/index.html", then
    // "index.html".
    const std::string name = decoded.empty() ? std::string("index.html") : decoded.substr(1);

    const std::array<std::string, 4> candidates{name, name + ".html", name + "/index.html", "index.html"};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (auto contents = store.get("/" + candidates[i])) {
            const std::string_view mime = mime_type_for(candidates[i], *contents);
            return served_asset{candidates[i], std::move(*contents), std::string(mime)};
        }
        if (i + 1 < candidates.size()) {
            log.write(log_level::debug,
                      "asset `" + candidates[i] + "` not found; falling back to `" + candidates[i + 1] + "`");
        }
    }
    log.write(log_level::error, "asset not found: " + decoded);
    return make_error("asset not found: " + decoded);
}

}  // namespace clinora::assets
