/*
 * Fans each log line out to a process-wide list of sinks and implements the sinks for stderr, a
 * file and in-memory capture. Logger::Write holds one mutex while the sinks run in the order they
 * were added, so lines from different threads do not interleave, and a sink's Write must not call
 * back into Logger. The capture sink has a mutex of its own because its readers are called
 * directly, not through Logger.
 */
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {
namespace {
std::mutex g_SinksMutex;
std::vector<std::shared_ptr<LogSink>>& Sinks()
{
    // Constructed on the first call, so a sink can be added while other sources' globals are still
    // being initialised.
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}
} // namespace

const char* SeverityName(Severity severity)
{
    switch (severity) {
    case Severity::Info: return "info";
    case Severity::Warning: return "warning";
    case Severity::Error: return "error";
    }
    // Reached only by a value outside the enum.
    return "info";
}

void Logger::Write(Severity severity, std::string_view text)
{
    std::lock_guard lock(g_SinksMutex);
    for (auto& sink : Sinks())
        sink->Write(severity, text);
}

void Logger::AddSink(std::shared_ptr<LogSink> sink)
{
    std::lock_guard lock(g_SinksMutex);
    Sinks().push_back(std::move(sink));
}

void Logger::RemoveSink(const std::shared_ptr<LogSink>& sink)
{
    std::lock_guard lock(g_SinksMutex);
    auto& sinks = Sinks();
    // Matches by pointer, not content: a sink added twice loses both entries, and one that was
    // never added changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Logger::ClearSinks()
{
    std::lock_guard lock(g_SinksMutex);
    Sinks().clear();
}

void StderrSink::Write(Severity severity, std::string_view text)
{
    const char* marker = severity == Severity::Error ? "E " : severity == Severity::Warning ? "W " : "  ";
    // A string_view need not end in a null, so the length goes in through the precision.
    std::fprintf(stderr, "%s%.*s\n", marker, static_cast<int>(text.size()), text.data());
}

FileSink::FileSink(const std::string& path) : m_File(std::fopen(path.c_str(), "a")) {}

FileSink::~FileSink()
{
    if (m_File)
        std::fclose(m_File);
}

void FileSink::Write(Severity severity, std::string_view text)
{
    // If the file could not be opened, lines are dropped silently.
    if (!m_File)
        return;
    std::fprintf(m_File, "[%s] %.*s\n", SeverityName(severity), static_cast<int>(text.size()), text.data());
    std::fflush(m_File);
}

std::shared_ptr<CaptureSink> CaptureSink::Install()
{
    auto sink = std::make_shared<CaptureSink>();
    Logger::AddSink(sink);
    return sink;
}

void CaptureSink::Write(Severity severity, std::string_view text)
{
    std::lock_guard lock(m_Mutex);
    m_Lines.push_back({severity, std::string(text)});
}

std::vector<LogLine> CaptureSink::Lines() const
{
    std::lock_guard lock(m_Mutex);
    // The copy is made under the lock, so the caller can walk it while other threads keep logging.
    return m_Lines;
}

size_t CaptureSink::Count(std::string_view text) const
{
    std::lock_guard lock(m_Mutex);
    return static_cast<size_t>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

size_t CaptureSink::CountContaining(std::string_view fragment) const
{
    std::lock_guard lock(m_Mutex);
    return static_cast<size_t>(std::count_if(m_Lines.begin(), m_Lines.end(),
        [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
}

size_t CaptureSink::CountSeverity(Severity severity) const
{
    std::lock_guard lock(m_Mutex);
    return static_cast<size_t>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const LogLine& l) { return l.severity == severity; }));
}

void CaptureSink::Clear()
{
    std::lock_guard lock(m_Mutex);
    m_Lines.clear();
}

} // namespace engine
