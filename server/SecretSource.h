#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace farmserver {

// Where a secret of the server comes from: the command line, else an environment variable, else a
// file beside the database ("<db>" + suffix, mode 0600) made with a fresh random secret at the first
// start and read at later ones. The database secret uses FARM_DB_SECRET and ".secret", the
// developer credential of the remoting gateway FARM_DEVELOPER_CREDENTIAL and ".developer".
// Failures throw std::runtime_error; messages never hold the secret.
class SecretSource {
public:
    static constexpr const char* DATABASE_ENVIRONMENT = "FARM_DB_SECRET";
    static constexpr const char* DATABASE_SUFFIX = ".secret";
    static constexpr const char* DEVELOPER_ENVIRONMENT = "FARM_DEVELOPER_CREDENTIAL";
    static constexpr const char* DEVELOPER_SUFFIX = ".developer";

    static std::string resolve(const std::optional<std::string>& fromCommandLine, const char* environmentVariable,
                               const std::string& file);

private:
    static std::string readOrCreate(const std::string& secretFile);
    static std::string generate();
};

}  // namespace farmserver
