/*
 * Finds a secret in order of precedence: the command line, then an environment variable, then a
 * file, which is created with a random secret on first use. Later starts read the same file, so
 * the secret stays the same across restarts.
 */
#include "SecretSource.h"

#include "FileWriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

namespace farmserver {

namespace {

constexpr std::size_t generatedLength = 40;
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string trimmed(std::string text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && isSpace(text.back())) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start])) {
        ++start;
    }
    return text.substr(start);
}

}  // namespace

std::string SecretSource::generate() {
    std::random_device device;
    // sizeof counts the terminating zero, so for 62 characters it is 63 and the last valid index
    // is 61. Both ends of the distribution are inclusive.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    std::string secret;
    for (std::size_t i = 0; i < generatedLength; ++i) {
        secret += alphabet[pick(device)];
    }
    return secret;
}

std::string SecretSource::readOrCreate(const std::string& secretFile) {
    // O_EXCL: two servers starting at once cannot both write, and an existing file is never replaced.
    const int fd = ::open(secretFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const std::string secret = generate();
        // A partly written file must not stay behind: the next start would find it existing and
        // take the fragment as the secret.
        try {
            writeAll(fd, secret + "\n", "the secret file " + secretFile);
        } catch (...) {
            ::close(fd);
            ::unlink(secretFile.c_str());
            throw;
        }
        ::fsync(fd);
        ::close(fd);
        return secret;
    }
    // An existing file is the normal case after the first start and goes on to be read; other
    // errors end here.
    if (errno != EEXIST) {
        throw std::runtime_error("cannot create the secret file " + secretFile + ": " + std::strerror(errno));
    }
    struct stat info {};
    // The mask 077 covers the permission bits of group and others: 0644 leaves 044 and warns, 0600
    // leaves 0. The file is still used.
    if (::stat(secretFile.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        std::cerr << "farm-server: warning: " << secretFile << " can be read by other users; chmod 600 it\n";
    }
    std::ifstream in(secretFile, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read the secret file " + secretFile);
    }
    // Trimming removes the newline written after a generated secret, and stray spaces around one
    // entered by hand.
    std::string secret = trimmed(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    if (secret.empty()) {
        throw std::runtime_error("the secret file " + secretFile + " is empty; remove it to have a new secret made");
    }
    return secret;
}

std::string SecretSource::resolve(const std::optional<std::string>& fromCommandLine, const char* environmentVariable,
                                  const std::string& file) {
    // A command-line value is taken as it is given, whereas an environment variable set to nothing
    // counts as unset and falls through to the file.
    if (fromCommandLine) {
        return *fromCommandLine;
    }
    if (const char* fromEnv = std::getenv(environmentVariable); fromEnv != nullptr && *fromEnv != '\0') {
        return fromEnv;
    }
    return readOrCreate(file);
}

}  // namespace farmserver
