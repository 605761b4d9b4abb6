#include "tutorial/StepRegistry.h"

#include <algorithm>
#include <iterator>

#include "tutorial/TFunc.h"
#include "tutorial/steps/TF_1.h"
#include "tutorial/steps/TF_3.h"
#include "tutorial/steps/TF_8.h"
#include "tutorial/steps/TF_10.h"
#include "tutorial/steps/TF_12.h"
#include "tutorial/steps/TF_14.h"
#include "tutorial/steps/TF_27.h"
#include "tutorial/steps/TF_37.h"
#include "tutorial/steps/TF_48.h"
#include "tutorial/steps/TF_50.h"
#include "tutorial/steps/TF_51.h"
#include "tutorial/steps/TF_54.h"
#include "tutorial/steps/TF_56.h"
#include "tutorial/steps/TF_57.h"
#include "tutorial/steps/TF_58.h"
#include "tutorial/steps/TF_59.h"
#include "tutorial/steps/TF_60.h"
#include "tutorial/steps/TF_63.h"
#include "tutorial/steps/TF_64.h"
#include "tutorial/steps/TF_66.h"
#include "tutorial/steps/TF_67.h"
#include "tutorial/steps/TF_68.h"
#include "tutorial/steps/TF_69.h"
#include "tutorial/steps/TF_70.h"
#include "tutorial/steps/TF_81.h"
#include "tutorial/steps/TF_82.h"
#include "tutorial/steps/TF_83.h"
#include "tutorial/steps/TF_84.h"
#include "tutorial/steps/TF_85.h"
#include "tutorial/steps/TF_86.h"
#include "tutorial/steps/TF_115.h"
#include "tutorial/steps/TF_129.h"
#include "tutorial/steps/TF_131.h"
#include "tutorial/steps/TF_139.h"
#include "tutorial/steps/TF_147.h"
#include "tutorial/steps/TF_148.h"
#include "tutorial/steps/TF_152.h"
#include "tutorial/steps/TF_153.h"
#include "tutorial/steps/TF_156.h"
#include "tutorial/steps/TF_157.h"
#include "tutorial/steps/TF_158.h"
#include "tutorial/steps/TF_162.h"
#include "tutorial/steps/TF_173.h"
#include "tutorial/steps/TF_174.h"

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
    {1, makeStep<TF_1>},
    {3, makeStep<TF_3>},
    {8, makeStep<TF_8>},
    {10, makeStep<TF_10>},
    {12, makeStep<TF_12>},
    {14, makeStep<TF_14>},
    {27, makeStep<TF_27>},
    {37, makeStep<TF_37>},
    {48, makeStep<TF_48>},
    {50, makeStep<TF_50>},
    {51, makeStep<TF_51>},
    {54, makeStep<TF_54>},
    {55, makeStep<TFunc>},
    {56, makeStep<TF_56>},
    {57, makeStep<TF_57>},
    {58, makeStep<TF_58>},
    {59, makeStep<TF_59>},
    {60, makeStep<TF_60>},
    {63, makeStep<TF_63>},
    {64, makeStep<TF_64>},
    {66, makeStep<TF_66>},
    {67, makeStep<TF_67>},
    {68, makeStep<TF_68>},
    {69, makeStep<TF_69>},
    {70, makeStep<TF_70>},
    {71, makeStep<TFunc>},
    {72, makeStep<TFunc>},
    {81, makeStep<TF_81>},
    {82, makeStep<TF_82>},
    {83, makeStep<TF_83>},
    {84, makeStep<TF_84>},
    {85, makeStep<TF_85>},
    {86, makeStep<TF_86>},
    {88, makeStep<TFunc>},
    {89, makeStep<TFunc>},
    {90, makeStep<TFunc>},
    {94, makeStep<TFunc>},
    {97, makeStep<TFunc>},
    {112, makeStep<TFunc>},
    {114, makeStep<TFunc>},
    {115, makeStep<TF_115>},
    {117, makeStep<TFunc>},
    {118, makeStep<TFunc>},
    {120, makeStep<TFunc>},
    {121, makeStep<TFunc>},
    {129, makeStep<TF_129>},
    {131, makeStep<TF_131>},
    {132, makeStep<TFunc>},
    {135, makeStep<TFunc>},
    {136, makeStep<TFunc>},
    {137, makeStep<TFunc>},
    {138, makeStep<TFunc>},
    {139, makeStep<TF_139>},
    {140, makeStep<TFunc>},
    {141, makeStep<TFunc>},
    {143, makeStep<TFunc>},
    {147, makeStep<TF_147>},
    {148, makeStep<TF_148>},
    {150, makeStep<TFunc>},
    {151, makeStep<TFunc>},
    {152, makeStep<TF_152>},
    {153, makeStep<TF_153>},
    {155, makeStep<TFunc>},
    {156, makeStep<TF_156>},
    {157, makeStep<TF_157>},
    {158, makeStep<TF_158>},
    {159, makeStep<TFunc>},
    {160, makeStep<TFunc>},
    {161, makeStep<TFunc>},
    {162, makeStep<TF_162>},
    {163, makeStep<TFunc>},
    {164, makeStep<TFunc>},
    {165, makeStep<TFunc>},
    {167, makeStep<TFunc>},
    {169, makeStep<TFunc>},
    {170, makeStep<TFunc>},
    {171, makeStep<TFunc>},
    {172, makeStep<TFunc>},
    {173, makeStep<TF_173>},
    {174, makeStep<TF_174>},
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
    {246, makeStep<TFunc>},
    {247, makeStep<TFunc>},
    {248, makeStep<TFunc>},
    {249, makeStep<TFunc>},
    {250, makeStep<TFunc>},
    {251, makeStep<TFunc>},
    {253, makeStep<TFunc>},
    {254, makeStep<TFunc>},
    {255, makeStep<TFunc>},
    {256, makeStep<TFunc>},
    {257, makeStep<TFunc>},
    {258, makeStep<TFunc>},
    {259, makeStep<TFunc>},
    {260, makeStep<TFunc>},
    {265, makeStep<TFunc>},
    {266, makeStep<TFunc>},
    {267, makeStep<TFunc>},
    {268, makeStep<TFunc>},
    {269, makeStep<TFunc>},
    {270, makeStep<TFunc>},
    {271, makeStep<TFunc>},
    {272, makeStep<TFunc>},
    {273, makeStep<TFunc>},
    {274, makeStep<TFunc>},
    {275, makeStep<TFunc>},
    {276, makeStep<TFunc>},
    {277, makeStep<TFunc>},
    {279, makeStep<TFunc>},
    {280, makeStep<TFunc>},
    {281, makeStep<TFunc>},
    {284, makeStep<TFunc>},
    {285, makeStep<TFunc>},
    {286, makeStep<TFunc>},
    {287, makeStep<TFunc>},
    {288, makeStep<TFunc>},
    {289, makeStep<TFunc>},
    {290, makeStep<TFunc>},
    {291, makeStep<TFunc>},
    {292, makeStep<TFunc>},
    {293, makeStep<TFunc>},
    {294, makeStep<TFunc>},
    {295, makeStep<TFunc>},
    {296, makeStep<TFunc>},
    {1010, makeStep<TFunc>},
    {1011, makeStep<TFunc>},
    {1012, makeStep<TFunc>},
    {1040, makeStep<TFunc>},
    {10394, makeStep<TFunc>},
    {10395, makeStep<TFunc>},
    {10397, makeStep<TFunc>},
    {10701, makeStep<TFunc>},
    {10702, makeStep<TFunc>},
    {10705, makeStep<TFunc>},
    {10707, makeStep<TFunc>},
    {10708, makeStep<TFunc>},
    {10802, makeStep<TFunc>},
    {10803, makeStep<TFunc>},
    {10804, makeStep<TFunc>},
    {10806, makeStep<TFunc>},
    {10807, makeStep<TFunc>},
    {11004, makeStep<TFunc>},
    {11005, makeStep<TFunc>},
    {15000, makeStep<TFunc>},
    {15001, makeStep<TFunc>},
    {15100, makeStep<TFunc>},
    {15101, makeStep<TFunc>},
    {16000, makeStep<TFunc>},
    {16001, makeStep<TFunc>},
    {17000, makeStep<TFunc>},
    {17001, makeStep<TFunc>},
    {19500, makeStep<TFunc>},
    {19501, makeStep<TFunc>},
    {19700, makeStep<TFunc>},
    {19701, makeStep<TFunc>},
    {100626, makeStep<TFunc>},
    {100705, makeStep<TFunc>},
    {102061, makeStep<TFunc>},
    {107011, makeStep<TFunc>},
    {108021, makeStep<TFunc>},
    {1007055, makeStep<TFunc>},
    {1020610, makeStep<TFunc>},
    {1020611, makeStep<TFunc>},
    {1020613, makeStep<TFunc>},
    {1020614, makeStep<TFunc>},
    {1020615, makeStep<TFunc>},
    {1020616, makeStep<TFunc>},
    {1020617, makeStep<TFunc>},
    {10206101, makeStep<TFunc>},
    {10206171, makeStep<TFunc>},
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
