#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Logging on named channels ("prefs", "scene", "map", ...). Messages go to
// stderr by default; tests install a sink to capture them.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view channel, std::string_view message)>;

    static void Write(LogLevel level, std::string_view channel, std::string_view message);
    static void Debug(std::string_view channel, std::string_view message) {
        Write(LogLevel::Debug, channel, message);
    }
    static void Info(std::string_view channel, std::string_view message) {
        Write(LogLevel::Info, channel, message);
    }
    static void Warning(std::string_view channel, std::string_view message) {
        Write(LogLevel::Warning, channel, message);
    }
    static void Error(std::string_view channel, std::string_view message) {
        Write(LogLevel::Error, channel, message);
    }

    // Replaces the sink; returns the previous one so a scope can restore it.
    static Sink SetSink(Sink sink);
    // Messages below this level are dropped (default Info).
    static void SetMinimumLevel(LogLevel level);
};

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string channel;
        std::string message;
    };
    const std::vector<Line>& lines() const { return lines_; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace engine
