/*
 * Gives the inherited tree tool step isFertilized as its test.
 */
#include "tutorial/steps/TF_228.h"

#include "log/object/FruitTreeLog.h"

namespace orvo {

TF_228::TF_228() : FruitTreeToolStep(1, [](const FruitTreeLog& tree) { return tree.isFertilized(); }, "129") {}

}  // namespace orvo
