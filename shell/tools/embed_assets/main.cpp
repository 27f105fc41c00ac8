// embed_assets --dist <dir> --out <dir>
// Packs every file of the front-end build output into embedded_assets.bin and writes the
// assembler and C++ sources that link it into the shell, plus a size summary.

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "asset_pack.hpp"

namespace {

// Opens with truncation and reports success only if the stream is still good after the write, so
// an open failure and a write failure both return false.
bool write_file(const std::filesystem::path& path, std::string_view contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return static_cast<bool>(out);
}

int fail(const std::string& message) {
    std::fprintf(stderr, "embed_assets: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dist;
    std::filesystem::path out_dir;
    // Arguments are read as flag/value pairs; a repeated flag overrides its earlier value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--dist") {
            dist = argv[i + 1];
        } else if (flag == "--out") {
            out_dir = argv[i + 1];
        } else {
            return fail("unknown option " + std::string(flag));
        }
    }
    if (dist.empty() || out_dir.empty()) {
        return fail("usage: embed_assets --dist <dir> --out <dir>");
    }

    auto files = clinora::embed::read_directory(dist);
    if (!files) {
        return fail(files.error_message() + " (build the front end first: make build)");
    }
    // A readable but empty directory is still an error, since there would be nothing to embed.
    if (files.value().empty()) {
        return fail("no files under " + dist.string() + " (build the front end first: make build)");
    }
    // The count is taken here because the file list is moved into pack_assets next.
    const std::size_t count = files.value().size();
    auto table = clinora::embed::pack_assets(std::move(files).value());
    if (!table) {
        return fail(table.error_message());
    }

    // Directory-creation errors are not checked here; they surface as a write failure below.
    std::error_code ec;
    std::filesystem::create_directories(out_dir, ec);
    // Made absolute because this path is written into the assembly source, so the assembler finds
    // the blob from any working directory.
    const auto blob_path = std::filesystem::absolute(out_dir / "embedded_assets.bin");
    const auto& packed = table.value();
    const std::string blob(packed.blob.begin(), packed.blob.end());
    const std::string summary = "files " + std::to_string(count) + "\nraw_bytes " +
                                std::to_string(packed.raw_bytes) + "\ncompressed_bytes " +
                                std::to_string(packed.blob.size()) + "\n";
    // The || chain stops at the first failed write, so files written before it are left in place.
    if (!write_file(blob_path, blob) ||
        !write_file(out_dir / "embedded_assets_blob.S", clinora::embed::render_blob_assembly(blob_path)) ||
        !write_file(out_dir / "embedded_assets_index.cpp", clinora::embed::render_index_source(packed)) ||
        !write_file(out_dir / "embedded_assets_summary.txt", summary)) {
        return fail("cannot write to " + out_dir.string());
    }
    return 0;
}
