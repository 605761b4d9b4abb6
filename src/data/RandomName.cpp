/*
 * Builds a name from a word, a joining particle and a second word, taking one word from the
 * creature list and the other from the fruit list. Each choice uses one draw, which indexFor turns
 * into a list position. The two word lists live in this file, are filled together on the first
 * name and are not replaced afterwards, so pointers from names() and familyNames() stay good once
 * they are not null.
 */
#include "data/RandomName.h"

#include "helper/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvo {

namespace {

std::unique_ptr<std::vector<std::string>> creatureWords;
std::unique_ptr<std::vector<std::string>> fruitWords;

double nextDraw() { return RandomGenerator::current().random(); }

// An index of floor(draw * size), kept inside the list even for a draw source that answers 1.
std::size_t indexFor(double draw, std::size_t size) {
    if (size == 0) {
        // Returning here keeps size - 1 below from wrapping round to a huge index.
        return 0;
    }
    const double scaled = std::floor(draw * static_cast<double>(size));
    // Written as a negated test so that NaN, which fails every comparison, also ends at index 0
    // along with negative draws.
    if (!(scaled >= 0.0)) {
        return 0;
    }
    // With three words, a draw of 0.5 gives floor(1.5) = 1, and a draw of 1 gives 3, which is cut
    // back to 2.
    return std::min(static_cast<std::size_t>(scaled), size - 1);
}

}  // namespace

void RandomName::fillWordLists() {
    // Testing one list is enough, because both are filled in the same call.
    if (creatureWords) {
        return;
    }
    creatureWords = std::make_unique<std::vector<std::string>>(std::vector<std::string>{
        "호랑이", "사자", "표범", "치타", "늑대", "여우", "곰", "판다", "너구리", "오소리",
        "수달", "족제비", "담비", "다람쥐", "청설모", "토끼", "산토끼", "고슴도치", "두더지", "박쥐",
        "원숭이", "고릴라", "침팬지", "코끼리", "기린", "얼룩말", "하마", "코뿔소", "낙타", "라마",
        "알파카", "캥거루", "코알라", "나무늘보", "미어캣", "하이에나", "재규어", "퓨마", "스컹크", "비버",
        "햄스터", "친칠라", "생쥐", "들쥐", "고양이", "강아지", "송아지", "망아지", "염소", "양",
        "돼지", "멧돼지", "사슴", "노루", "고라니", "순록", "조랑말", "당나귀", "황소", "물소",
        "들소", "젖소", "흑염소", "삵", "스라소니", "물개", "바다표범", "바다사자", "해달", "고래",
        "돌고래", "범고래", "듀공", "참새", "까치", "까마귀", "비둘기", "독수리", "매", "부엉이",
        "올빼미", "제비", "종달새", "꾀꼬리", "뻐꾸기", "딱따구리", "두루미", "백로", "왜가리", "황새",
        "펭귄", "타조", "앵무새", "공작", "꿩", "메추라기", "오리", "거위", "백조", "갈매기",
        "펠리컨", "홍학", "물총새", "박새", "동박새", "직박구리", "소쩍새", "수탉", "병아리", "칠면조",
        "기러기", "원앙", "거북이", "자라", "악어", "도마뱀", "카멜레온", "이구아나", "구렁이", "개구리",
        "두꺼비", "청개구리", "올챙이", "도롱뇽", "고등어", "꽁치", "연어", "송어", "잉어", "붕어",
        "메기", "미꾸라지", "피라미", "금붕어", "상어", "가오리", "복어", "참치", "멸치", "갈치",
        "광어", "우럭", "문어", "오징어", "낙지", "쭈꾸미", "해파리", "불가사리", "성게", "해마",
        "새우", "꽃게", "가재", "소라", "전복", "나비", "잠자리", "메뚜기", "귀뚜라미", "여치",
        "매미", "반딧불이", "무당벌레", "사슴벌레", "장수풍뎅이", "꿀벌", "호박벌", "개미", "베짱이", "사마귀",
        "소금쟁이", "달팽이", "지렁이", "거미", "용", "해태", "불사조", "유니콘", "도깨비", "구미호",
        "요정", "인어", "청룡", "백호", "봉황", "수리부엉이", "물까치", "산양", "코요테", "가마우지",
        "저어새", "뜸부기", "쇠똥구리", "하늘소", "방아깨비", "북극곰", "반달곰", "날다람쥐", "황조롱이",
    });
    // Apple and strawberry are listed twice on purpose: they come up twice as often.
    fruitWords = std::make_unique<std::vector<std::string>>(std::vector<std::string>{
        "사과", "배", "포도", "딸기", "수박", "참외", "복숭아", "자두", "살구", "감", "귤",
        "오렌지", "레몬", "바나나", "파인애플", "망고", "키위", "체리", "블루베리", "앵두", "석류", "무화과",
        "대추", "밤", "유자", "한라봉", "매실", "오디", "모과", "멜론", "라임", "사과", "딸기",
    });
}

const std::vector<std::string>* RandomName::names() { return creatureWords.get(); }

const std::vector<std::string>* RandomName::familyNames() { return fruitWords.get(); }

const std::vector<std::string>& RandomName::particles() {
    static const std::vector<std::string> joiners{"은", "는", "의"};
    return joiners;
}

// The list must not be empty, since indexFor answers 0 for an empty one. The result refers into
// the list and is not a copy.
const std::string& RandomName::pick(const std::vector<std::string>& words, double draw) {
    return words[indexFor(draw, words.size())];
}

// Takes four draws in a fixed order: particle, which list leads, first word, second word. Changing
// that order changes the names a repeatable draw source yields. Draws of 0.5, 0.4, 0 and 0 pick
// "는", put the creature first, then take the head of each list, giving "호랑이는 사과".
std::string RandomName::makeRandomName() {
    fillWordLists();
    const std::string& particle = pick(particles(), nextDraw());
    // The particle is not matched to the last syllable of the first word; the odd pairing is part
    // of the charm of the proposals.
    const bool creatureFirst = indexFor(nextDraw(), 2) == 0;
    // The second list is the opposite of the first, so a name never joins two words from the same
    // list.
    const std::vector<std::string>& firstList = creatureFirst ? *creatureWords : *fruitWords;
    const std::vector<std::string>& secondList = creatureFirst ? *fruitWords : *creatureWords;
    const std::string& first = pick(firstList, nextDraw());
    const std::string& second = pick(secondList, nextDraw());
    return first + particle + " " + second;
}

}  // namespace orvo
