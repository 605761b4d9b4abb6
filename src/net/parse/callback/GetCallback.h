#pragma once

#include "net/parse/callback/ParseCallback.h"

namespace orvo {

// The answer of a read: callers read result(), which for a query holds the found objects in its
// array "results".
class GetCallback : public ParseCallback {};

}  // namespace orvo
