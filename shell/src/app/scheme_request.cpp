/*
 * Answers one custom-scheme request. A URI outside the app origin is refused with a logged 404;
 * otherwise the path is resolved through the asset store, and the result is its bytes and MIME
 * type, or a 404 carrying the resolver's error text.
 */
#include "app/scheme_request.hpp"

#include "app/navigation_policy.hpp"
#include "assets/request_resolver.hpp"

namespace clinora::app {
namespace {

scheme_response not_found(std::string_view text) {
    return {404, "Not Found", "text/plain; charset=utf-8", assets::bytes(text.begin(), text.end())};
}

}  // namespace

scheme_response answer_scheme_request(const assets::asset_store& assets, std::string_view uri,
                                      std::string_view path, std::string_view app_origin, log_sink& log) {
    if (!is_same_origin(uri, app_origin)) {
        log.write(log_level::error, std::string("request outside the app origin: ").append(uri));
        return not_found("not found");
    }
    // An empty path means the origin's root, so it resolves as "/".
    auto served = assets::resolve_request(assets, path.empty() ? std::string_view("/") : path, log);
    if (!served) {
        return not_found(served.error_message());
    }
    auto& asset = served.value();
    return {200, "OK", std::move(asset.mime_type), std::move(asset.contents)};
}

}  // namespace clinora::app
