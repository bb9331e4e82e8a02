// Any bytes as a store file: opening it either gives a store of ours (the file as it was, or a fresh
// one with the bad file moved aside byte for byte) or throws StoreError; every key reads back with
// its type, and a fresh store commits.
#include "engine/core/Log.h"
#include "engine/store/Store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path& workDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("umbravale-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    umbra::log().setEcho(false);
    const fs::path& dir = workDir();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "save.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    try {
        umbra::Store s(file);
        if (auto aside = s.movedAside(); aside && readAll(*aside) != bytes) std::abort();
        for (const auto& [key, value] : s.entries())
            if (!s.get(key) || umbra::describe(*s.get(key)) != umbra::describe(value)) std::abort();
        s.setInt("LevelSave", 1);
        if (!s.readOnly() && !s.commit()) std::abort();
    } catch (const umbra::StoreError&) {
    }
    umbra::log().clear();
    return 0;
}
