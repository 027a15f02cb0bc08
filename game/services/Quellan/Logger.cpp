#include "game/services/Quellan/Logger.h"

#include <string>

#include "engine/Log.h"

namespace dw::Quellan {

namespace {

void Write(engine::LogLevel level, std::string_view prefix, std::string_view message) {
    std::string line(prefix);
    line += message;
    engine::Log::Write(level, Logger::kChannel, line);
}

}  // namespace

// Debug lines are information lines too, so they show at the default level.
void Logger::info(std::string_view message) {
    Write(engine::LogLevel::Info, PREFIX_INFO, message);
}
void Logger::debug(std::string_view message) {
    Write(engine::LogLevel::Info, PREFIX_DEBUG, message);
}
void Logger::warning(std::string_view message) {
    Write(engine::LogLevel::Warning, PREFIX_WARNING, message);
}
void Logger::error(std::string_view message) {
    Write(engine::LogLevel::Error, PREFIX_ERROR, message);
}

}  // namespace dw::Quellan
