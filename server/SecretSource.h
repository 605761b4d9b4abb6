#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace farmserver {

// Where the database secret comes from: the command line, else FARM_DB_SECRET, else a file beside
// the database ("<db>.secret", mode 0600) made with a fresh random secret at the first start and
// read at later ones. Failures throw std::runtime_error; messages never hold the secret.
class SecretSource {
public:
    static std::string resolve(const std::optional<std::string>& fromCommandLine, const std::string& dbFile);

private:
    static std::string readOrCreate(const std::string& secretFile);
    static std::string generate();
};

}  // namespace farmserver
