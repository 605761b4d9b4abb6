#include "tutorial/StepRegistry.h"

#include <algorithm>
#include <iterator>

#include "tutorial/TFunc.h"
#include "tutorial/steps/TF_246.h"
#include "tutorial/steps/TF_247.h"
#include "tutorial/steps/TF_248.h"
#include "tutorial/steps/TF_250.h"
#include "tutorial/steps/TF_251.h"
#include "tutorial/steps/TF_253.h"
#include "tutorial/steps/TF_254.h"
#include "tutorial/steps/TF_255.h"
#include "tutorial/steps/TF_256.h"
#include "tutorial/steps/TF_257.h"
#include "tutorial/steps/TF_258.h"
#include "tutorial/steps/TF_259.h"
#include "tutorial/steps/TF_260.h"
#include "tutorial/steps/TF_265.h"
#include "tutorial/steps/TF_266.h"
#include "tutorial/steps/TF_267.h"
#include "tutorial/steps/TF_268.h"
#include "tutorial/steps/TF_269.h"
#include "tutorial/steps/TF_270.h"
#include "tutorial/steps/TF_271.h"
#include "tutorial/steps/TF_272.h"
#include "tutorial/steps/TF_273.h"
#include "tutorial/steps/TF_275.h"
#include "tutorial/steps/TF_276.h"
#include "tutorial/steps/TF_277.h"
#include "tutorial/steps/TF_279.h"
#include "tutorial/steps/TF_281.h"
#include "tutorial/steps/TF_284.h"
#include "tutorial/steps/TF_285.h"
#include "tutorial/steps/TF_286.h"
#include "tutorial/steps/TF_287.h"
#include "tutorial/steps/TF_288.h"
#include "tutorial/steps/TF_289.h"
#include "tutorial/steps/TF_290.h"
#include "tutorial/steps/TF_291.h"
#include "tutorial/steps/TF_292.h"
#include "tutorial/steps/TF_293.h"
#include "tutorial/steps/TF_294.h"
#include "tutorial/steps/TF_295.h"
#include "tutorial/steps/TF_296.h"
#include "tutorial/steps/TF_1010.h"
#include "tutorial/steps/TF_1011.h"
#include "tutorial/steps/TF_1012.h"
#include "tutorial/steps/TF_1040.h"
#include "tutorial/steps/TF_10394.h"
#include "tutorial/steps/TF_10395.h"
#include "tutorial/steps/TF_10702.h"
#include "tutorial/steps/TF_10707.h"
#include "tutorial/steps/TF_10802.h"
#include "tutorial/steps/TF_10803.h"
#include "tutorial/steps/TF_15000.h"
#include "tutorial/steps/TF_15100.h"
#include "tutorial/steps/TF_16000.h"
#include "tutorial/steps/TF_17000.h"
#include "tutorial/steps/TF_19500.h"
#include "tutorial/steps/TF_19700.h"
#include "tutorial/steps/TF_100626.h"
#include "tutorial/steps/TF_100705.h"
#include "tutorial/steps/TF_102061.h"
#include "tutorial/steps/TF_107011.h"
#include "tutorial/steps/TF_108021.h"
#include "tutorial/steps/TF_1007055.h"
#include "tutorial/steps/TF_1020611.h"
#include "tutorial/steps/TF_1020613.h"
#include "tutorial/steps/TF_1020614.h"
#include "tutorial/steps/TF_1020615.h"
#include "tutorial/steps/TF_1020616.h"
#include "tutorial/steps/TF_1020617.h"
#include "tutorial/steps/TF_10206171.h"

namespace orvo {
namespace {

template <class Step>
TutorialStepPtr makeStep() {
    return std::make_shared<Step>();
}

struct Entry {
    int id;
    TutorialStepPtr (*make)();
};

// Ascending by id, one line per id.
constexpr Entry STEPS[] = {
    {1, makeStep<TFunc>},
    {3, makeStep<TFunc>},
    {8, makeStep<TFunc>},
    {10, makeStep<TFunc>},
    {12, makeStep<TFunc>},
    {14, makeStep<TFunc>},
    {27, makeStep<TFunc>},
    {37, makeStep<TFunc>},
    {48, makeStep<TFunc>},
    {50, makeStep<TFunc>},
    {51, makeStep<TFunc>},
    {54, makeStep<TFunc>},
    {55, makeStep<TFunc>},
    {56, makeStep<TFunc>},
    {57, makeStep<TFunc>},
    {58, makeStep<TFunc>},
    {59, makeStep<TFunc>},
    {60, makeStep<TFunc>},
    {63, makeStep<TFunc>},
    {64, makeStep<TFunc>},
    {66, makeStep<TFunc>},
    {67, makeStep<TFunc>},
    {68, makeStep<TFunc>},
    {69, makeStep<TFunc>},
    {70, makeStep<TFunc>},
    {71, makeStep<TFunc>},
    {72, makeStep<TFunc>},
    {81, makeStep<TFunc>},
    {82, makeStep<TFunc>},
    {83, makeStep<TFunc>},
    {84, makeStep<TFunc>},
    {85, makeStep<TFunc>},
    {86, makeStep<TFunc>},
    {88, makeStep<TFunc>},
    {89, makeStep<TFunc>},
    {90, makeStep<TFunc>},
    {94, makeStep<TFunc>},
    {97, makeStep<TFunc>},
    {112, makeStep<TFunc>},
    {114, makeStep<TFunc>},
    {115, makeStep<TFunc>},
    {117, makeStep<TFunc>},
    {118, makeStep<TFunc>},
    {120, makeStep<TFunc>},
    {121, makeStep<TFunc>},
    {129, makeStep<TFunc>},
    {131, makeStep<TFunc>},
    {132, makeStep<TFunc>},
    {135, makeStep<TFunc>},
    {136, makeStep<TFunc>},
    {137, makeStep<TFunc>},
    {138, makeStep<TFunc>},
    {139, makeStep<TFunc>},
    {140, makeStep<TFunc>},
    {141, makeStep<TFunc>},
    {143, makeStep<TFunc>},
    {147, makeStep<TFunc>},
    {148, makeStep<TFunc>},
    {150, makeStep<TFunc>},
    {151, makeStep<TFunc>},
    {152, makeStep<TFunc>},
    {153, makeStep<TFunc>},
    {155, makeStep<TFunc>},
    {156, makeStep<TFunc>},
    {157, makeStep<TFunc>},
    {158, makeStep<TFunc>},
    {159, makeStep<TFunc>},
    {160, makeStep<TFunc>},
    {161, makeStep<TFunc>},
    {162, makeStep<TFunc>},
    {163, makeStep<TFunc>},
    {164, makeStep<TFunc>},
    {165, makeStep<TFunc>},
    {167, makeStep<TFunc>},
    {169, makeStep<TFunc>},
    {170, makeStep<TFunc>},
    {171, makeStep<TFunc>},
    {172, makeStep<TFunc>},
    {173, makeStep<TFunc>},
    {174, makeStep<TFunc>},
    {182, makeStep<TFunc>},
    {185, makeStep<TFunc>},
    {194, makeStep<TFunc>},
    {195, makeStep<TFunc>},
    {196, makeStep<TFunc>},
    {197, makeStep<TFunc>},
    {198, makeStep<TFunc>},
    {199, makeStep<TFunc>},
    {200, makeStep<TFunc>},
    {201, makeStep<TFunc>},
    {202, makeStep<TFunc>},
    {203, makeStep<TFunc>},
    {205, makeStep<TFunc>},
    {206, makeStep<TFunc>},
    {221, makeStep<TFunc>},
    {223, makeStep<TFunc>},
    {224, makeStep<TFunc>},
    {226, makeStep<TFunc>},
    {228, makeStep<TFunc>},
    {229, makeStep<TFunc>},
    {232, makeStep<TFunc>},
    {235, makeStep<TFunc>},
    {236, makeStep<TFunc>},
    {237, makeStep<TFunc>},
    {238, makeStep<TFunc>},
    {239, makeStep<TFunc>},
    {240, makeStep<TFunc>},
    {241, makeStep<TFunc>},
    {242, makeStep<TFunc>},
    {243, makeStep<TFunc>},
    {246, makeStep<TF_246>},
    {247, makeStep<TF_247>},
    {248, makeStep<TF_248>},
    {249, makeStep<TFunc>},
    {250, makeStep<TF_250>},
    {251, makeStep<TF_251>},
    {253, makeStep<TF_253>},
    {254, makeStep<TF_254>},
    {255, makeStep<TF_255>},
    {256, makeStep<TF_256>},
    {257, makeStep<TF_257>},
    {258, makeStep<TF_258>},
    {259, makeStep<TF_259>},
    {260, makeStep<TF_260>},
    {265, makeStep<TF_265>},
    {266, makeStep<TF_266>},
    {267, makeStep<TF_267>},
    {268, makeStep<TF_268>},
    {269, makeStep<TF_269>},
    {270, makeStep<TF_270>},
    {271, makeStep<TF_271>},
    {272, makeStep<TF_272>},
    {273, makeStep<TF_273>},
    {274, makeStep<TFunc>},
    {275, makeStep<TF_275>},
    {276, makeStep<TF_276>},
    {277, makeStep<TF_277>},
    {279, makeStep<TF_279>},
    {280, makeStep<TFunc>},
    {281, makeStep<TF_281>},
    {284, makeStep<TF_284>},
    {285, makeStep<TF_285>},
    {286, makeStep<TF_286>},
    {287, makeStep<TF_287>},
    {288, makeStep<TF_288>},
    {289, makeStep<TF_289>},
    {290, makeStep<TF_290>},
    {291, makeStep<TF_291>},
    {292, makeStep<TF_292>},
    {293, makeStep<TF_293>},
    {294, makeStep<TF_294>},
    {295, makeStep<TF_295>},
    {296, makeStep<TF_296>},
    {1010, makeStep<TF_1010>},
    {1011, makeStep<TF_1011>},
    {1012, makeStep<TF_1012>},
    {1040, makeStep<TF_1040>},
    {10394, makeStep<TF_10394>},
    {10395, makeStep<TF_10395>},
    {10397, makeStep<TFunc>},
    {10701, makeStep<TFunc>},
    {10702, makeStep<TF_10702>},
    {10705, makeStep<TFunc>},
    {10707, makeStep<TF_10707>},
    {10708, makeStep<TFunc>},
    {10802, makeStep<TF_10802>},
    {10803, makeStep<TF_10803>},
    {10804, makeStep<TFunc>},
    {10806, makeStep<TFunc>},
    {10807, makeStep<TFunc>},
    {11004, makeStep<TFunc>},
    {11005, makeStep<TFunc>},
    {15000, makeStep<TF_15000>},
    {15001, makeStep<TFunc>},
    {15100, makeStep<TF_15100>},
    {15101, makeStep<TFunc>},
    {16000, makeStep<TF_16000>},
    {16001, makeStep<TFunc>},
    {17000, makeStep<TF_17000>},
    {17001, makeStep<TFunc>},
    {19500, makeStep<TF_19500>},
    {19501, makeStep<TFunc>},
    {19700, makeStep<TF_19700>},
    {19701, makeStep<TFunc>},
    {100626, makeStep<TF_100626>},
    {100705, makeStep<TF_100705>},
    {102061, makeStep<TF_102061>},
    {107011, makeStep<TF_107011>},
    {108021, makeStep<TF_108021>},
    {1007055, makeStep<TF_1007055>},
    {1020610, makeStep<TFunc>},
    {1020611, makeStep<TF_1020611>},
    {1020613, makeStep<TF_1020613>},
    {1020614, makeStep<TF_1020614>},
    {1020615, makeStep<TF_1020615>},
    {1020616, makeStep<TF_1020616>},
    {1020617, makeStep<TF_1020617>},
    {10206101, makeStep<TFunc>},
    {10206171, makeStep<TF_10206171>},
};

constexpr bool ascending() {
    for (std::size_t i = 1; i < std::size(STEPS); ++i) {
        if (STEPS[i - 1].id >= STEPS[i].id) return false;
    }
    return true;
}
static_assert(ascending(), "the step table is looked up by halving: keep it ascending, one line per id");
static_assert(std::size(STEPS) == 199, "the tutorial has 199 registered ids");

const Entry* find(int tutorialId) {
    const auto found = std::lower_bound(std::begin(STEPS), std::end(STEPS), tutorialId,
                                        [](const Entry& entry, int id) { return entry.id < id; });
    return found != std::end(STEPS) && found->id == tutorialId ? found : nullptr;
}

}  // namespace

TutorialStepPtr StepRegistry::make(int tutorialId) {
    const Entry* entry = find(tutorialId);
    return entry ? entry->make() : makeStep<TFunc>();
}

bool StepRegistry::isRegistered(int tutorialId) { return find(tutorialId) != nullptr; }

std::vector<int> StepRegistry::ids() {
    std::vector<int> ids;
    ids.reserve(std::size(STEPS));
    for (const Entry& entry : STEPS) ids.push_back(entry.id);
    return ids;
}

}  // namespace orvo
