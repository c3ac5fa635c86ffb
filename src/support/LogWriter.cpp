#include "support/LogWriter.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/Log.h"

namespace Support {

namespace fs = std::filesystem;

namespace {

// Fractional days: 43200 seconds give 0.5. A time stamp in the future gives a negative age, so
// such a file is kept.
double AgeInDays(const fs::file_time_type& written) {
    const auto age = fs::file_time_type::clock::now() - written;
    return std::chrono::duration<double>(age).count() / 86400.0;
}

// Prunes one folder of the data folder; a failure ends this folder only.
void Prune(const fs::path& folder, double maxAgeDays, bool textOnly, const char* announce) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (ec || !fs::is_directory(status))
        return;  // absent, not a folder, or a link out of the data folder
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        // Separate from ec, which ends the loop: a file that fails here is only skipped.
        std::error_code fileEc;
        // Links are neither followed (the iterator does not descend into them) nor deleted.
        const fs::file_status s = entry.symlink_status(fileEc);
        if (fileEc || !fs::is_regular_file(s))
            continue;
        if (textOnly && entry.path().extension() != ".txt")
            continue;
        const fs::file_time_type written = entry.last_write_time(fileEc);
        if (fileEc)
            continue;
        const double days = AgeInDays(written);
        // A file exactly at the limit goes: with 0.5, one of 11 hours (0.458) stays and one of 12
        // hours is deleted.
        if (days < maxAgeDays)
            continue;
        if (fs::remove(entry.path(), fileEc) && announce != nullptr) {
            Engine::Log::Debug(std::string(announce) + entry.path().string() +
                               " TotalDays:" + std::to_string(days));
        }
    }
    if (ec)
        Engine::Log::Error("Log pruning stopped in " + folder.string() + ": " + ec.message());
}

}  // namespace

LogWriter::LogWriter(fs::path dataFolder, Clock clock, bool prune)
    : m_dataFolder(std::move(dataFolder)),
      m_logPath(m_dataFolder / "log"),
      m_runlogPath(m_dataFolder / "runlog"),
      m_clock(std::move(clock)) {
    if (prune)
        DeleteLogs(m_dataFolder);
    std::lock_guard lock(m_locker);
    OpenFor(DayText(m_clock()));
}

std::string LogWriter::DayText(const Engine::LocalDateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", t.Year(), t.Month(), t.Day());
    return text;
}

void LogWriter::OpenFor(const std::string& day) {
    m_day = day;
    m_sw.close();
    m_sw1.close();
    error = "success";
    const auto open = [this](std::ofstream& out, const fs::path& folder, const std::string& name) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        const fs::path file = folder / name;
        out.clear();
        // Only into a real folder of the data folder, and a real file there: a link would
        // write the day's log wherever it leads.
        const fs::file_status folderStatus = fs::symlink_status(folder, ec);
        const fs::file_status fileStatus = fs::symlink_status(file, ec);
        if (!fs::is_directory(folderStatus) ||
            (fs::exists(fileStatus) && !fs::is_regular_file(fileStatus))) {
            error = "the log file is not a file in a folder of the data folder,data dir:" +
                    m_dataFolder.string() + ",log path:" + file.string();
            Engine::Log::Error(error);
            return;
        }
        out.open(file, std::ios::app | std::ios::binary);
        if (!out) {
            error = "cannot open the log file,data dir:" + m_dataFolder.string() +
                    ",log path:" + file.string();
            Engine::Log::Error(error);
        }
    };
    open(m_sw, m_logPath, "log_" + day + ".txt");
    open(m_sw1, m_runlogPath, "runlog_" + day + ".txt");
}

void LogWriter::Write(const std::string& line) {
    std::lock_guard lock(m_locker);
    const std::string day = DayText(m_clock());
    if (day != m_day)
        OpenFor(day);
    // Without an open file the line is dropped silently. The flush after each line hands it to the
    // system at once.
    if (m_sw) {
        m_sw << line << '\n';
        m_sw.flush();
    }
}

fs::path LogWriter::CurrentLogFile() const {
    std::lock_guard lock(m_locker);
    return m_logPath / ("log_" + m_day + ".txt");
}

std::string LogWriter::Error() const {
    std::lock_guard lock(m_locker);
    return error;
}

void LogWriter::DeleteLogs(const fs::path& dataFolder) {
    // An empty path would turn the folders below into relative ones, and pruning would hit the
    // working directory.
    if (dataFolder.empty())
        return;
    Prune(dataFolder / "log", kLogMaxAgeDays, true, nullptr);
    Prune(dataFolder / "runlog", kLogMaxAgeDays, true, nullptr);
    Prune(dataFolder / "cache", kCacheMaxAgeDays, false, "DeleteCache:");
    Prune(dataFolder / "Download", kDownloadMaxAgeDays, false, "DeleteDownload:");
}

}  // namespace Support
