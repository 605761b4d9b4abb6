/*
 * Checks a request's secret by folding each byte difference into one value instead of stopping at
 * the first mismatch; an empty stored secret matches nothing.
 */
#include "Credential.h"

namespace farmserver {

bool Credential::matches(const std::string& candidate) const {
    unsigned char difference = candidate.size() == secret_.size() ? 0 : 1;
    const std::size_t length = secret_.size();
    for (std::size_t i = 0; i < length; ++i) {
        const char given = i < candidate.size() ? candidate[i] : '\0';
        difference |= static_cast<unsigned char>(given ^ secret_[i]);
    }
    return difference == 0 && !secret_.empty();
}

}  // namespace farmserver
