#pragma once
// The engine log: lines are written exactly as given, the severity travels beside them.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>
#include <cstdio>

namespace engine {

enum class Severity { Info, Warning, Error };

const char* SeverityName(Severity severity);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(Severity severity, std::string_view text) = 0;
};

// Process-wide fan-out to the installed sinks. Safe to call from any thread: one line is written whole.
class Logger {
public:
    static void Write(Severity severity, std::string_view text);
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
    static void Info(std::string_view text) { Write(Severity::Info, text); }
    static void Warning(std::string_view text) { Write(Severity::Warning, text); }
    static void Error(std::string_view text) { Write(Severity::Error, text); }
};

// stderr; warnings and errors carry a short marker so a terminal reader can tell them apart.
class StderrSink final : public LogSink {
public:
    void Write(Severity severity, std::string_view text) override;
};

// Appends to a file (the data folder's log). Opened once, flushed per line so a crash keeps the tail.
class FileSink final : public LogSink {
public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    bool IsOpen() const { return m_File != nullptr; }
    void Write(Severity severity, std::string_view text) override;

private:
    std::FILE* m_File = nullptr;
};

struct LogLine {
    Severity severity;
    std::string text;
};

// Collects lines for tests. Install with CaptureSink::Install(); it removes itself when destroyed.
class CaptureSink final : public LogSink {
public:
    static std::shared_ptr<CaptureSink> Install();
    void Write(Severity severity, std::string_view text) override;
    std::vector<LogLine> Lines() const;
    size_t Count(std::string_view text) const;
    size_t CountContaining(std::string_view fragment) const;
    size_t CountSeverity(Severity severity) const;
    bool Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<LogLine> m_Lines;
};

// Removes a capture sink from the logger at scope end.
class ScopedCapture {
public:
    ScopedCapture() : m_Sink(CaptureSink::Install()) {}
    ~ScopedCapture() { Logger::RemoveSink(m_Sink); }
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;
    CaptureSink* operator->() const { return m_Sink.get(); }
    CaptureSink& operator*() const { return *m_Sink; }

private:
    std::shared_ptr<CaptureSink> m_Sink;
};

} // namespace engine
