/*
 * Checks a state object that keeps one slot per type, made on first use and destroyed with the
 * state. Slots are watched through their addresses, their values and a log that their destructors
 * write. The last test follows newest() while states end out of order.
 */
#include "rt/classes/ClassWideState.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using rt::classes::ClassWideState;

struct Counter {
    int count;
};

// A slot that says when it goes.
struct Ending {
    std::shared_ptr<std::vector<int>> ended;
    int id = 0;
    ~Ending() {
        // ended is null in a slot that no test has filled in, such as the one made in the first
        // test.
        if (ended) ended->push_back(id);
    }
};
template <int Id>
struct EndingSlot : Ending {};

TEST(ClassWideStateTest, ASlotStartsValueInitialisedAndIsOnePerTypeAndPerState) {
    ClassWideState state;
    ClassWideState other;
    Counter& counter = state.slot<Counter>();
    // Counter gives count no initialiser, so the 0 comes from value initialisation.
    EXPECT_EQ(counter.count, 0);
    ++counter.count;
    state.slot<EndingSlot<1>>();  // a later slot leaves the first one where it is
    EXPECT_EQ(&state.slot<Counter>(), &counter);
    EXPECT_EQ(state.slot<Counter>().count, 1);
    EXPECT_EQ(other.slot<Counter>().count, 0);
}

TEST(ClassWideStateTest, SlotsGoInTheReverseOrderOfTheirFirstUse) {
    auto ended = std::make_shared<std::vector<int>>();
    {
        ClassWideState state;
        const auto use = [&ended](Ending& slot, int id) {
            slot.ended = ended;
            slot.id = id;
        };
        use(state.slot<EndingSlot<2>>(), 2);
        use(state.slot<EndingSlot<1>>(), 1);
        use(state.slot<EndingSlot<3>>(), 3);
        state.slot<EndingSlot<2>>();  // a later use is no first use
    }
    // First uses came as 2, 1, 3, so the slots end as 3, 1, 2.
    EXPECT_EQ(*ended, (std::vector<int>{3, 1, 2}));
}

TEST(ClassWideStateTest, TheNewestLiveStateIsFoundAgainWhateverOrderTheyEndIn) {
    // A state may already be live here, so the end is compared with this one and not with null.
    ClassWideState* before = ClassWideState::newest();
    auto a = std::make_unique<ClassWideState>();
    EXPECT_EQ(ClassWideState::newest(), a.get());
    auto b = std::make_unique<ClassWideState>();
    EXPECT_EQ(ClassWideState::newest(), b.get());
    auto c = std::make_unique<ClassWideState>();
    b.reset();  // one in the middle ends first
    EXPECT_EQ(ClassWideState::newest(), c.get());
    c.reset();
    EXPECT_EQ(ClassWideState::newest(), a.get());
    a.reset();
    EXPECT_EQ(ClassWideState::newest(), before);
}

}  // namespace
