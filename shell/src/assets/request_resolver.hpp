#pragma once

// Maps a request path of the app's origin to an embedded file and its MIME type.

#include <string>
#include <string_view>

#include "assets/asset_table.hpp"
#include "common/log.hpp"
#include "common/result.hpp"

namespace clinora::assets {

struct served_asset {
    std::string name;  // the asset that answered, without the leading "/" ("customers/index.html")
    bytes contents;
    std::string mime_type;
};

// Candidates, first found wins: the name, name + ".html", name + "/index.html", "index.html".
// Fails with "asset not found: <decoded path>" when none exists.
[[nodiscard]] result<served_asset> resolve_request(const asset_store& store, std::string_view request_path,
                                                   log_sink& log);

}  // namespace clinora::assets
