/*
 * Turns a command line into output that tests can compare, by one of two routes. The in-memory
 * route runs the model inside the test with its writers pointed at strings, which are complete
 * only after the buffers are flushed. The other route starts the built program through the shell,
 * with both streams redirected into a scratch directory that is read before it is removed. CSV
 * from either route can then be split into rows by a strict reader that throws instead of
 * guessing.
 */
#include "SimTestSupport.h"

#include "sim/outputs/CsvWriters.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/outputs/StreamWriters.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace junction::sim::test {

// Each turn of the outer loop reads one field and the separator after it: a comma keeps the row
// open, a line break closes it. Empty text gives no rows, and an empty line gives a row with one
// empty field.
std::vector<TCsvRow> ParseCsv(std::string_view text)
{
    std::vector<TCsvRow> rows;
    TCsvRow row;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= text.size())
                    throw std::runtime_error("unterminated quoted field");
                // A quote followed by another stands for one quote character, so "a""b" reads as
                // a"b; a quote on its own ends the field.
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n')
                throw std::runtime_error("text after a closing quote");
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\n') {
                // Refusing the carriage return means that CRLF line ends fail too.
                if (text[i] == '"' || text[i] == '\r')
                    throw std::runtime_error("quote or carriage return in an unquoted field");
                field += text[i++];
            }
        }
        // This check also keeps the read of text[i] below inside the text.
        if (i >= text.size())
            throw std::runtime_error("no line break after the last record");
        row.push_back(std::move(field));
        // A moved-from string has an unspecified value, so it is cleared before the next field is
        // appended to it.
        field.clear();
        if (text[i++] == '\n') {
            rows.push_back(std::move(row));
            row.clear();
        }
    }
    return rows;
}

TRunOutput RunInMemory(const experiment::TRunOptions& options)
{
    TStringSink traceSink;
    TStringSink displaysSink;
    TOutputBuffer traceBuffer(traceSink);
    TOutputBuffer displaysBuffer(displaysSink);
    TTraceWriter trace(traceBuffer);
    TDisplaysWriter displays(displaysBuffer);

    // The error log writes to a C stream, not to a sink, so its text goes through a temporary
    // file.
    std::FILE* errors = std::tmpfile();
    if (errors == nullptr)
        throw std::runtime_error("no temporary file");
    TErrorLog errorLog(errors);

    TModelRun runner(experiment::RunSetup(options));
    runner.AddObserver(trace);
    runner.AddObserver(displays);
    runner.AddObserver(errorLog);
    runner.Run(options.Ticks);
    // Complete comes before the flush, so that whatever it may still put into the buffer reaches
    // the sink.
    trace.Complete();
    traceBuffer.Flush();
    displaysBuffer.Flush();

    TRunOutput output{traceSink.Text, displaysSink.Text, {}};
    // Switching a stream from writing to reading needs a repositioning call, and reading has to
    // begin at the start.
    std::rewind(errors);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, errors)) > 0;)
        output.Errors.append(buffer, n);
    std::fclose(errors);
    return output;
}

experiment::TRunOptions Options(std::vector<std::string_view> args) { return experiment::ParseOptions(args); }

TScratchDir::TScratchDir()
{
    std::random_device random;
    for (;;) {
        Dir = std::filesystem::temp_directory_path() / ("junction-sim-test-" + std::to_string(random()));
        // create_directory returns false when the name is already there, so another number is
        // drawn; other failures throw and end the loop.
        if (std::filesystem::create_directory(Dir))
            break;
    }
}

TScratchDir::~TScratchDir()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(Dir, ec);
}

std::vector<std::string> TScratchDir::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Dir))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// Nothing is special to the shell inside single quotes except the quote itself, which is written
// by closing, escaping and reopening: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& arg)
{
    std::string quoted = "'";
    for (char c : arg) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace

TProgramResult RunProgram(const std::vector<std::string>& args)
{
    TScratchDir capture;
    const auto outPath = capture.Path() / "out";
    const auto errPath = capture.Path() / "err";
    std::string command = ShellQuoted(JUNCTION_SIM_PATH);
    for (const std::string& arg : args)
        command += " " + ShellQuoted(arg);
    command += " >" + ShellQuoted(outPath.string()) + " 2>" + ShellQuoted(errPath.string());

    TProgramResult result;
    const int status = std::system(command.c_str());
    // -1 marks a shell that did not exit normally, which no real exit status can equal.
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadFile(outPath);
    result.Err = ReadFile(errPath);
    return result;
}

}  // namespace junction::sim::test
