#pragma once

// The answer to one request of the app's custom scheme: an embedded file (or the start document
// for a route), or a refusal. Plain C++; the platform back end only moves the bytes.

#include <string>
#include <string_view>

#include "assets/asset_table.hpp"
#include "common/log.hpp"

namespace clinora::app {

struct scheme_response {
    unsigned status = 0;  // 200 or 404
    std::string reason;   // "OK", "Not Found"
    std::string mime_type;
    assets::bytes body;
};

// `uri` is the request's whole URI, `path` its (still percent-encoded) path as the web view parsed
// it. URIs outside `app_origin` are refused; anything else is answered from `assets`.
[[nodiscard]] scheme_response answer_scheme_request(const assets::asset_store& assets, std::string_view uri,
                                                    std::string_view path, std::string_view app_origin,
                                                    log_sink& log);

}  // namespace clinora::app
