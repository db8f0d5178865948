#include "OutputFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace junction::sim {

namespace {

std::string Failure(const std::string& path, int error)
{
    return "cannot write " + path + (error != 0 ? ": " + std::string(std::strerror(error)) : std::string());
}

std::string RandomSuffix(std::mt19937& generator)
{
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix(8, '0');
    for (char& c : suffix)
        c = Digits[generator() % (sizeof Digits - 1)];
    return suffix;
}

}  // namespace

TOutputFile::TOutputFile(std::string path, std::FILE* standardOutput) : Path(std::move(path))
{
    if (Path == "-") {
        Stream = standardOutput;
        StreamSink.emplace(Stream, "standard output");
        return;
    }

    std::error_code ec;
    const auto status = std::filesystem::status(Path, ec);
    if (std::filesystem::is_directory(status))
        throw EOutputError(Failure(Path, EISDIR));
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        errno = 0;
        Stream = std::fopen(Path.c_str(), "wb");
        if (Stream == nullptr)
            throw EOutputError(Failure(Path, errno));
    }
    else {
        std::mt19937 generator{std::random_device{}()};
        for (int attempt = 0; Stream == nullptr; ++attempt) {
            TempPath = Path + ".tmp-" + RandomSuffix(generator);
            errno = 0;
            Stream = std::fopen(TempPath.c_str(), "wbx");
            if (Stream == nullptr && (errno != EEXIST || attempt == 100)) {
                const int error = errno;
                TempPath.clear();
                throw EOutputError(Failure(Path, error));
            }
        }
    }
    Owned = true;
    StreamSink.emplace(Stream, Path);
}

TOutputFile::~TOutputFile()
{
    Discard();
}

void TOutputFile::Commit()
{
    StreamSink->Flush();
    if (!Owned)
        return;
    Owned = false;
    errno = 0;
    const bool closed = std::fclose(Stream) == 0;
    Stream = nullptr;
    if (!closed) {
        const int error = errno;
        Discard();
        throw EOutputError(Failure(Path, error));
    }
    if (!TempPath.empty()) {
        std::error_code ec;
        std::filesystem::rename(TempPath, Path, ec);
        if (ec) {
            Discard();
            throw EOutputError("cannot write " + Path + ": " + ec.message());
        }
        TempPath.clear();
    }
}

void TOutputFile::Discard() noexcept
{
    if (Owned && Stream != nullptr)
        std::fclose(Stream);
    Owned = false;
    Stream = nullptr;
    if (!TempPath.empty()) {
        std::remove(TempPath.c_str());
        TempPath.clear();
    }
}

}  // namespace junction::sim
