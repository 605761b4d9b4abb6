#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Scheduler;
}

namespace orvo {

class ParseManager;
class Player;

// The Parse client's self-test on the class "Player", in seven steps:
//   1. create: POST of a new, empty player's saved game as "json" with "lv" 1; the answer's
//      objectId becomes the player's;
//   2. update: PUT of "lv" (a random whole number from 1 to 100), "type" "str", "nick" "nick";
//   3. read: GET of the object; then, one second later on the scheduler,
//   4. delete: DELETE of the object;
//   5. read again: GET of the deleted object (an error is expected);
//   6. query: GET of the class where "nick" exists; the number of results is traced;
//   7. failing read: GET of the missing object "adf" of the class "PlayerA".
// An error answer ends the chain at steps 1, 2, 3 and 6; steps 4 and 5 go on whatever they get.
// The chain holds itself through its requests and holds the manager weakly.
class ParseSelfTest : public std::enable_shared_from_this<ParseSelfTest> {
public:
    using Done = std::function<void(int lastStep)>;

    static void run(std::weak_ptr<ParseManager> manager, platform::Scheduler& scheduler, Done done);

    ParseSelfTest(std::weak_ptr<ParseManager> manager, platform::Scheduler& scheduler, Done done);
    ~ParseSelfTest();

private:
    void create();
    void update();
    void read();
    void remove();
    void readAgain();
    void query();
    void failingRead();
    // Ends the chain after this step, telling done.
    void stopAfter(int step);
    std::shared_ptr<ParseManager> lockManager(int step);

    std::weak_ptr<ParseManager> manager_;
    platform::Scheduler& scheduler_;
    Done done_;
    std::shared_ptr<Player> player_;
};

}  // namespace orvo
