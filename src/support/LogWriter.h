#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

#include "platform/LocalDateTime.h"

namespace Support {

/// The daily log files under the data folder: log/log_yyyyMMdd.txt (every line) and
/// runlog/runlog_yyyyMMdd.txt (opened, written by nobody yet). A line of a new day goes to a
/// new file. Creating the writer prunes old logs and cached files first (DeleteLogs).
/// Writes are serialised by one lock, so lines from any thread stay whole.
class LogWriter {
public:
    using Clock = std::function<Engine::LocalDateTime()>;

    /// Log files older than this many days are deleted.
    static constexpr double kLogMaxAgeDays = 1.0;
    static constexpr double kCacheMaxAgeDays = 1.0;
    static constexpr double kDownloadMaxAgeDays = 0.5;

    /// Opens today's files; `prune` first deletes the old ones (once per run is enough).
    LogWriter(std::filesystem::path dataFolder, Clock clock, bool prune = true);

    void Write(const std::string& line);
    const std::filesystem::path& LogPath() const { return m_logPath; }
    std::filesystem::path CurrentLogFile() const;
    /// "success", or what went wrong opening the last file.
    std::string Error() const;

    /// Deletes, inside the data folder only, log/**.txt and runlog/**.txt older than a day,
    /// cache/** older than a day and Download/** older than half a day. Links are never
    /// followed nor deleted, and a folder that is itself a link is left alone.
    static void DeleteLogs(const std::filesystem::path& dataFolder);

    /// "yyyyMMdd" of a local time.
    static std::string DayText(const Engine::LocalDateTime& t);

private:
    void OpenFor(const std::string& day);

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_logPath;
    std::filesystem::path m_runlogPath;
    Clock m_clock;
    mutable std::mutex m_locker;
    std::ofstream m_sw;
    std::ofstream m_sw1;
    std::string m_day;
    std::string error = "success";
};

}  // namespace Support
