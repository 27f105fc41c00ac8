// libFuzzer target: any URI the web view may ask of the app's custom scheme ends in an answer.
// Requests of the app's origin are answered with embedded bytes (the file asked for, or the start
// document for a route); nothing else is ever served. The table is a real packed one (perfect hash,
// Brotli), so lookups of arbitrary keys go through the same code as in the program.

#include <boost/url/parse.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/navigation_policy.hpp"
#include "app/scheme_request.hpp"
#include "asset_pack.hpp"
#include "assets/percent_decode.hpp"
#include "common/percent_decoding.hpp"

namespace {

using namespace clinora;

constexpr std::string_view k_origin = "clinora://localhost";

using file_list = std::vector<std::pair<std::string, std::string>>;

const file_list& app_files() {
    static const file_list files{
        {"/index.html", "<!doctype html><div id=\"app\"></div>"},
        {"/customers/index.html", "customers page"},
        {"/records/new/index.html", "new record page"},
        {"/assets/app-1a2b.js", "export {};"},
        {"/assets/app-1a2b.css", "body{}"},
        {"/icon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
        {"/t\xC3\xA9st.txt", "accented name"},
    };
    return files;
}

struct packed_fixture {
    explicit packed_fixture(bool with_start_document) {
        std::vector<embed::source_file> sources;
        for (const auto& [key, contents] : app_files()) {
            if (with_start_document || key != "/index.html")
                sources.push_back({key, {contents.begin(), contents.end()}});
        }
        auto result = embed::pack_assets(std::move(sources));
        if (!result)
            __builtin_trap();
        packed = std::move(result).value();
        view = std::make_unique<embed::packed_table_view>(packed);
    }
    embed::packed_table packed;
    std::unique_ptr<embed::packed_table_view> view;
};

class silent_log final : public log_sink {
  public:
    void write(log_level, std::string_view) override {}
};

bool is_fixture_file(const assets::bytes& body) {
    for (const auto& [key, contents] : app_files()) {
        if (std::string_view(reinterpret_cast<const char*>(body.data()), body.size()) == contents)
            return true;
    }
    return false;
}

// The file a path names exactly (trailing "/" ignored), if the fixture has one.
const std::string* exact_file(std::string_view path) {
    if (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    const std::string decoded = assets::percent_decode_utf8_lossy(path);
    for (const auto& [key, contents] : app_files()) {
        if (decoded == key)
            return &contents;
    }
    return nullptr;
}

void check(const assets::asset_store& store, bool has_start_document, std::string_view uri,
           std::string_view path) {
    silent_log log;
    const auto answer = app::answer_scheme_request(store, uri, path, k_origin, log);
    const std::string_view body(reinterpret_cast<const char*>(answer.body.data()), answer.body.size());
    if (!app::is_same_origin(uri, k_origin)) {
        if (answer.status != 404 || body != "not found")
            __builtin_trap();
        return;
    }
    if (answer.status == 200) {
        if (answer.mime_type.empty() || !is_fixture_file(answer.body))
            __builtin_trap();
        // A path that names a file gets that file, never a fallback.
        if (const std::string* named = exact_file(path); named != nullptr && body != *named)
            __builtin_trap();
        return;
    }
    // Only a table without a start document may refuse a request of the app's origin, and the
    // refusal is text the page can show.
    if (answer.status != 404 || has_start_document || to_valid_utf8(body) != body ||
        !body.starts_with("asset not found: "))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const packed_fixture with_start(true);
    static const packed_fixture without_start(false);

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The web view hands over the URI and its parsed, still-encoded path. Inputs that are no URI at
    // all still exercise the resolver with arbitrary bytes as the path.
    std::string_view path = input;
    if (const auto parsed = boost::urls::parse_uri(input))
        path = parsed->encoded_path();
    check(with_start.view->table(), true, input, path);
    check(without_start.view->table(), false, input, path);
    return 0;
}
