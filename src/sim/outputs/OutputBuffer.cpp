/*
 * Collects text in a fixed block of memory and passes it to a sink, here a stdio stream, when the
 * block is full or Flush is called. Stream failures become exceptions that carry the output's
 * name.
 */
#include "sim/outputs/OutputBuffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace junction::sim {

namespace {

[[noreturn]] void Fail(const std::string& name)
{
    // errno is saved first, because building the message may change it.
    const int error = errno;
    std::string message =
        "cannot write " + name + (error != 0 ? ": " + std::string(std::strerror(error)) : std::string());
    if (error == EPIPE)
        throw EBrokenPipe(message);
    throw EOutputError(message);
}

}  // namespace

void TStreamSink::Write(const char* data, std::size_t size)
{
    // Cleared so that a failure which sets no errno is not reported with an older call's reason.
    errno = 0;
    if (std::fwrite(data, 1, size, Stream) != size)
        Fail(Name);
}

void WriteAll(std::FILE* stream, const std::string& name, std::string_view text)
{
    TStreamSink sink(stream, name);
    sink.Write(text.data(), text.size());
    sink.Flush();
}

void TStreamSink::Flush()
{
    errno = 0;
    if (std::fflush(Stream) != 0 || std::ferror(Stream))
        Fail(Name);
}

void TOutputBuffer::Put(std::string_view text)
{
    while (!text.empty()) {
        if (Used == Capacity)
            Drain();
        // A text of 100000 bytes put into an empty buffer is copied as 65536 bytes, then, after a
        // drain, as the other 34464.
        const std::size_t part = std::min(text.size(), Capacity - Used);
        std::memcpy(Data.get() + Used, text.data(), part);
        Used += part;
        text.remove_prefix(part);
    }
}

void TOutputBuffer::Drain()
{
    if (Used > 0) {
        const std::size_t size = Used;
        // Used is reset before the write, so when the sink throws, the same bytes are not sent
        // again by a later drain.
        Used = 0;
        Sink.Write(Data.get(), size);
    }
}

void TOutputBuffer::Flush()
{
    Drain();
    Sink.Flush();
}

}  // namespace junction::sim
