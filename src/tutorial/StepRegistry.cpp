/*
 * Maps a tutorial id to a freshly made step object through one constant table, sorted by id and
 * checked at compile time. A lookup halves its way through the table to the line with that id and
 * calls the factory stored there; an id without a line gets a plain TFunc instead of a failure.
 * Some lines name TFunc themselves, so an id can be registered and still have no step class of its
 * own. Nothing here changes at run time, so calls need no set-up and no order. A new step class
 * needs its include, a table line in its sorted place and a higher count in the size check.
 */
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
#include "tutorial/steps/TF_88.h"
#include "tutorial/steps/TF_89.h"
#include "tutorial/steps/TF_90.h"
#include "tutorial/steps/TF_94.h"
#include "tutorial/steps/TF_97.h"
#include "tutorial/steps/TF_112.h"
#include "tutorial/steps/TF_114.h"
#include "tutorial/steps/TF_115.h"
#include "tutorial/steps/TF_117.h"
#include "tutorial/steps/TF_118.h"
#include "tutorial/steps/TF_120.h"
#include "tutorial/steps/TF_121.h"
#include "tutorial/steps/TF_129.h"
#include "tutorial/steps/TF_131.h"
#include "tutorial/steps/TF_132.h"
#include "tutorial/steps/TF_135.h"
#include "tutorial/steps/TF_136.h"
#include "tutorial/steps/TF_137.h"
#include "tutorial/steps/TF_138.h"
#include "tutorial/steps/TF_139.h"
#include "tutorial/steps/TF_140.h"
#include "tutorial/steps/TF_141.h"
#include "tutorial/steps/TF_143.h"
#include "tutorial/steps/TF_147.h"
#include "tutorial/steps/TF_148.h"
#include "tutorial/steps/TF_150.h"
#include "tutorial/steps/TF_151.h"
#include "tutorial/steps/TF_152.h"
#include "tutorial/steps/TF_153.h"
#include "tutorial/steps/TF_155.h"
#include "tutorial/steps/TF_156.h"
#include "tutorial/steps/TF_157.h"
#include "tutorial/steps/TF_158.h"
#include "tutorial/steps/TF_159.h"
#include "tutorial/steps/TF_160.h"
#include "tutorial/steps/TF_161.h"
#include "tutorial/steps/TF_162.h"
#include "tutorial/steps/TF_163.h"
#include "tutorial/steps/TF_164.h"
#include "tutorial/steps/TF_165.h"
#include "tutorial/steps/TF_167.h"
#include "tutorial/steps/TF_170.h"
#include "tutorial/steps/TF_171.h"
#include "tutorial/steps/TF_172.h"
#include "tutorial/steps/TF_173.h"
#include "tutorial/steps/TF_174.h"
#include "tutorial/steps/TF_185.h"
#include "tutorial/steps/TF_194.h"
#include "tutorial/steps/TF_195.h"
#include "tutorial/steps/TF_196.h"
#include "tutorial/steps/TF_198.h"
#include "tutorial/steps/TF_199.h"
#include "tutorial/steps/TF_200.h"
#include "tutorial/steps/TF_201.h"
#include "tutorial/steps/TF_202.h"
#include "tutorial/steps/TF_203.h"
#include "tutorial/steps/TF_205.h"
#include "tutorial/steps/TF_206.h"
#include "tutorial/steps/TF_221.h"
#include "tutorial/steps/TF_223.h"
#include "tutorial/steps/TF_224.h"
#include "tutorial/steps/TF_226.h"
#include "tutorial/steps/TF_228.h"
#include "tutorial/steps/TF_229.h"
#include "tutorial/steps/TF_232.h"
#include "tutorial/steps/TF_235.h"
#include "tutorial/steps/TF_236.h"
#include "tutorial/steps/TF_237.h"
#include "tutorial/steps/TF_238.h"
#include "tutorial/steps/TF_239.h"
#include "tutorial/steps/TF_240.h"
#include "tutorial/steps/TF_241.h"
#include "tutorial/steps/TF_242.h"
#include "tutorial/steps/TF_243.h"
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
#include "tutorial/steps/TF_280.h"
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

// One instantiation per step class gives the table a set of plain functions with the same
// signature, although each builds a different type. Step must be constructible without arguments,
// and a shared pointer to it must convert to TutorialStepPtr; a class that breaks either rule
// stops the build at its table line.
template <class Step>
TutorialStepPtr makeStep() {
    // Each call allocates a new object, so two requests for the same id never share a step's
    // state.
    return std::make_shared<Step>();
}

// A line of the table. It stays a simple aggregate of constant values so that the whole table can
// be constexpr, which the compile-time checks below depend on.
struct Entry {
    // The search key. It is written out separately from the class in the same line, and nothing
    // compares the two: a line pairing 57 with the class for 58 would compile and pass both
    // checks.
    int id;
    // A bare function pointer rather than a std::function, which could not be part of a constexpr
    // table. It is called without a null check, so each line has to supply a factory; leaving it
    // out would still compile, as the member would be null.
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
    {88, makeStep<TF_88>},
    {89, makeStep<TF_89>},
    {90, makeStep<TF_90>},
    {94, makeStep<TF_94>},
    {97, makeStep<TF_97>},
    {112, makeStep<TF_112>},
    {114, makeStep<TF_114>},
    {115, makeStep<TF_115>},
    {117, makeStep<TF_117>},
    {118, makeStep<TF_118>},
    {120, makeStep<TF_120>},
    {121, makeStep<TF_121>},
    {129, makeStep<TF_129>},
    {131, makeStep<TF_131>},
    {132, makeStep<TF_132>},
    {135, makeStep<TF_135>},
    {136, makeStep<TF_136>},
    {137, makeStep<TF_137>},
    {138, makeStep<TF_138>},
    {139, makeStep<TF_139>},
    {140, makeStep<TF_140>},
    {141, makeStep<TF_141>},
    {143, makeStep<TF_143>},
    {147, makeStep<TF_147>},
    {148, makeStep<TF_148>},
    {150, makeStep<TF_150>},
    {151, makeStep<TF_151>},
    {152, makeStep<TF_152>},
    {153, makeStep<TF_153>},
    {155, makeStep<TF_155>},
    {156, makeStep<TF_156>},
    {157, makeStep<TF_157>},
    {158, makeStep<TF_158>},
    {159, makeStep<TF_159>},
    {160, makeStep<TF_160>},
    {161, makeStep<TF_161>},
    {162, makeStep<TF_162>},
    {163, makeStep<TF_163>},
    {164, makeStep<TF_164>},
    {165, makeStep<TF_165>},
    {167, makeStep<TF_167>},
    {169, makeStep<TFunc>},
    {170, makeStep<TF_170>},
    {171, makeStep<TF_171>},
    {172, makeStep<TF_172>},
    {173, makeStep<TF_173>},
    {174, makeStep<TF_174>},
    {182, makeStep<TFunc>},
    {185, makeStep<TF_185>},
    {194, makeStep<TF_194>},
    {195, makeStep<TF_195>},
    {196, makeStep<TF_196>},
    {197, makeStep<TFunc>},
    {198, makeStep<TF_198>},
    {199, makeStep<TF_199>},
    {200, makeStep<TF_200>},
    {201, makeStep<TF_201>},
    {202, makeStep<TF_202>},
    {203, makeStep<TF_203>},
    {205, makeStep<TF_205>},
    {206, makeStep<TF_206>},
    {221, makeStep<TF_221>},
    {223, makeStep<TF_223>},
    {224, makeStep<TF_224>},
    {226, makeStep<TF_226>},
    {228, makeStep<TF_228>},
    {229, makeStep<TF_229>},
    {232, makeStep<TF_232>},
    {235, makeStep<TF_235>},
    {236, makeStep<TF_236>},
    {237, makeStep<TF_237>},
    {238, makeStep<TF_238>},
    {239, makeStep<TF_239>},
    {240, makeStep<TF_240>},
    {241, makeStep<TF_241>},
    {242, makeStep<TF_242>},
    {243, makeStep<TF_243>},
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
    {280, makeStep<TF_280>},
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

// Tells whether each id is strictly greater than the one before it. Being constexpr, it can run
// inside the static_assert below, so a misplaced line stops the build rather than making some ids
// impossible to find at run time.
constexpr bool ascending() {
    // Starts at 1 because each round looks back at the line before; the first round compares ids 1
    // and 3.
    for (std::size_t i = 1; i < std::size(STEPS); ++i) {
        // Equal neighbours fail as well as falling ones: two lines for 55 give 55 >= 55 and the
        // answer is false. With a plain > the duplicate would pass, and the search would then
        // reach only the first of the two.
        if (STEPS[i - 1].id >= STEPS[i].id) return false;
    }
    return true;
}
// The binary search relies on this order. If 60 stood before 59, the halving could turn to the
// wrong side and report a listed id as not registered.
static_assert(ascending(), "the step table is looked up by halving: keep it ascending, one line per id");
// Catches what the order check cannot: with the line for 3 deleted, 1 and 8 are still ascending,
// yet id 3 would silently fall back to a plain TFunc. Adding or removing a line on purpose means
// changing this number too.
static_assert(std::size(STEPS) == 199, "the tutorial has 199 registered ids");

// Gives the table line for an id, or null when there is none. The pointer leads into the constant
// table, so it stays valid for the whole run and the caller owns nothing. Both the factory and the
// registration test go through here, so they cannot disagree about which ids are listed.
const Entry* find(int tutorialId) {
    // Finds the first line whose id is not below the one asked for, in about eight comparisons for
    // 199 lines. The comparison takes an entry on the left and a bare id on the right, the
    // argument order std::lower_bound uses, so no dummy entry has to be built for the search.
    const auto found = std::lower_bound(std::begin(STEPS), std::end(STEPS), tutorialId,
                                        [](const Entry& entry, int id) { return entry.id < id; });
    // The search returns a position even for an id that is not listed, so the id is compared
    // again: 55 lands on its own line, while 52 lands on 54 and gives null. The end test has to
    // come first, since an id above 10206171 lands past the last line, where there is nothing to
    // read.
    return found != std::end(STEPS) && found->id == tutorialId ? found : nullptr;
}

}  // namespace

// Accepts any int, zero and negative ones included, and hands back a new step each time.
TutorialStepPtr StepRegistry::make(int tutorialId) {
    const Entry* entry = find(tutorialId);
    // An unlisted id such as 2 and a listed one such as 55 both come out as a plain TFunc, so the
    // result does not show whether the id was known; isRegistered() does.
    return entry ? entry->make() : makeStep<TFunc>();
}

// True also for the ids whose line names TFunc, such as 71, so a true answer does not promise a
// step class of its own.
bool StepRegistry::isRegistered(int tutorialId) { return find(tutorialId) != nullptr; }

// Copies the ids out in table order, hence ascending and without repeats. The caller gets its own
// vector and may change it without touching the registry.
std::vector<int> StepRegistry::ids() {
    std::vector<int> ids;
    // The final size is known, so the vector allocates once and does not regrow while it is
    // filled.
    ids.reserve(std::size(STEPS));
    for (const Entry& entry : STEPS) ids.push_back(entry.id);
    return ids;
}

}  // namespace orvo
