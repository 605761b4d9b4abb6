/*
 * Supplies the gathered test: 1 fruit left passes, 2 do not.
 */
#include "tutorial/steps/TF_232.h"

#include "log/object/FruitTreeLog.h"

namespace orvo {

TF_232::TF_232() : FruitTreeToolStep(0, [](const FruitTreeLog& tree) { return tree.qty() < GATHERED_BELOW; }, "229") {}

}  // namespace orvo
