#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace junction::sim {

// A file, or standard output, that could not be written. what() names it.
class EOutputError : public std::runtime_error {
public:
    explicit EOutputError(const std::string& message) : std::runtime_error(message) {}
};

// A write to a pipe or socket whose reader has gone (EPIPE): the reader,
// such as head, has all it wants.
class EBrokenPipe : public EOutputError {
public:
    using EOutputError::EOutputError;
};

// Where an output buffer's bytes go.
class TByteSink {
public:
    virtual ~TByteSink() = default;
    // Writes all of the bytes or raises EOutputError (EBrokenPipe for EPIPE).
    virtual void Write(const char* data, std::size_t size) = 0;
    // Hands what was written on to the system; raises EOutputError.
    virtual void Flush() {}
};

// A sink onto an open stdio stream, which it does not own.
class TStreamSink final : public TByteSink {
public:
    TStreamSink(std::FILE* stream, std::string name) : Stream(stream), Name(std::move(name)) {}
    void Write(const char* data, std::size_t size) override;
    void Flush() override;

private:
    std::FILE* Stream;
    std::string Name;  // for the message
};

// Writes text to stream and flushes it; raises EOutputError naming the
// stream as name ("standard output").
void WriteAll(std::FILE* stream, const std::string& name, std::string_view text);

// A sink that keeps everything in a string.
class TStringSink final : public TByteSink {
public:
    void Write(const char* data, std::size_t size) override { Text.append(data, size); }
    std::string Text;
};

// Formats text into a large fixed buffer and passes it on to a sink in big
// blocks, so that writing a field costs a few stores and no allocation.
class TOutputBuffer {
public:
    static constexpr std::size_t Capacity = 1 << 16;

    explicit TOutputBuffer(TByteSink& sink) : Sink(sink), Data(new char[Capacity]) {}
    TOutputBuffer(const TOutputBuffer&) = delete;
    TOutputBuffer& operator=(const TOutputBuffer&) = delete;

    void Put(char c)
    {
        if (Used == Capacity)
            Drain();
        Data[Used++] = c;
    }
    void Put(std::string_view text);

    // A decimal integer.
    template <typename Integer>
    void PutInt(Integer value)
    {
        Reserve(24);
        Used =
            static_cast<std::size_t>(std::to_chars(Data.get() + Used, Data.get() + Capacity, value).ptr - Data.get());
    }

    // The shortest decimal form that reads back as the same double.
    void PutDouble(double value)
    {
        Reserve(32);
        Used =
            static_cast<std::size_t>(std::to_chars(Data.get() + Used, Data.get() + Capacity, value).ptr - Data.get());
    }

    // Room for size bytes (at most Capacity) at the end of the buffer, to be
    // written directly; Commit(n) then keeps the first n of them.
    char* Room(std::size_t size)
    {
        Reserve(size);
        return Data.get() + Used;
    }
    void Commit(std::size_t size) { Used += size; }

    // Passes everything buffered on to the sink and flushes it.
    void Flush();

private:
    void Reserve(std::size_t size)
    {
        if (Capacity - Used < size)
            Drain();
    }
    void Drain();

    TByteSink& Sink;
    std::unique_ptr<char[]> Data;
    std::size_t Used = 0;
};

}  // namespace junction::sim
