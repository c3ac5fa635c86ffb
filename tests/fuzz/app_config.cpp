// The start-up configuration file on any bytes, read from a file as the game reads it, then
// applied and checked as --check-assets checks the template: nothing crashes, the warnings
// stay bounded, and every problem of the check names the file and its line.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "support/AppConfig.h"
#include "support/AppConfigCheck.h"
#include "support/InitConfig.h"
#include "support/LoggerHelper.h"

namespace {

const std::filesystem::path& File() {
    static const std::filesystem::path file = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quadrix-fuzz-config-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data())) / "AppConfig.txt";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int warnings = 0;
    static const bool quiet = [] {
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        Support::LoggerHelper::SetOnLog([](const std::string&, Support::LogLevel level) {
            warnings += level == Support::LogLevel::WARNING ? 1 : 0;
        });
        return true;
    }();
    (void)quiet;
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string problem;
    const std::optional<std::string> text = Support::InitConfig::ReadBounded(File(), problem);
    if (!text)
        return 0;
    if (*text != AsText(data, size))
        std::abort();  // a small regular file is read whole, byte for byte

    Support::AppConfig::ResetToDefaults();
    warnings = 0;
    Support::InitConfig config;
    config.ApplyConfigText(*text, "AppConfig.txt");
    if (warnings > Support::InitConfig::kMaxWarnings + 1)
        std::abort();
    for (const std::string& p : Support::CheckAppConfigText(*text, "AppConfig.txt")) {
        if (p.rfind("AppConfig.txt line ", 0) != 0 && p.rfind("AppConfig.txt:", 0) != 0)
            std::abort();
    }
    return 0;
}
