/*
 * Tests two ways of reaching a shared object through its class: method groups, which find the
 * whole object they are a base of or else a lone one, and ports, which answer with a silent
 * default until an implementation is attached.
 */
#include "engine/core/MethodGroup.h"
#include "engine/core/Port.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

class Wallet : public MethodGroup<Wallet> {
public:
    int coins = 0;
};
class Letters : public MethodGroup<Letters> {
public:
    int unread = 0;
};
class Manager : public Wallet, public Letters {};

// A group with virtual functions, as some of the game's are.
class Speaker : public MethodGroup<Speaker> {
public:
    virtual ~Speaker() = default;
    virtual int Volume() const { return 3; }
};
class LoudManager : public Letters, public Speaker {
public:
    int Volume() const override { return 11; }
};

// The base bodies are the silent answers given while nothing is attached.
class NoticePort : public Port<NoticePort> {
public:
    virtual void Notice(int) {}
    virtual bool IsBusy() const { return false; }
};
class RecordingNotices : public NoticePort {
public:
    int last = 0;
    void Notice(int value) override { last = value; }
    bool IsBusy() const override { return true; }
};

} // namespace

TEST(MethodGroup, GroupsAnswerTheWholeObjectOrALoneOne) {
    Wallet::Instance().coins = 3; // no manager yet: a lone wallet
    EXPECT_EQ(Wallet::Instance().coins, 3);
    {
        Manager manager;
        // The cast moves the pointer to the base part inside the manager. Letters does not start
        // where Manager does, so its Instance must return an adjusted address.
        EXPECT_EQ(&Wallet::Instance(), static_cast<Wallet*>(&manager));
        EXPECT_EQ(&Letters::Instance(), static_cast<Letters*>(&manager));
    }
    EXPECT_FALSE(Letters::Exists());
    {
        LoudManager loud;
        // Reaches the override through the second base, so the call only works if the Speaker
        // address is right.
        EXPECT_EQ(Speaker::Instance().Volume(), 11);
    }
    // The lone wallet outlives this test unless it is dropped, and would carry its 3 coins into
    // later ones.
    Wallet::ResetLone();
    Letters::ResetLone();
}

TEST(Port, SilentUntilAttachedAndAfterDetach) {
    // With nothing attached, the call must be harmless and return normally.
    NoticePort::Current().Notice(5);
    EXPECT_FALSE(NoticePort::Current().IsBusy());
    RecordingNotices recorder, old;
    NoticePort::Attach(&recorder);
    NoticePort::Current().Notice(7);
    EXPECT_EQ(recorder.last, 7);
    EXPECT_TRUE(NoticePort::Current().IsBusy());
    NoticePort::Detach(&old); // not the attached one: nothing changes
    EXPECT_TRUE(NoticePort::IsAttached());
    NoticePort::Detach(&recorder);
    EXPECT_FALSE(NoticePort::Current().IsBusy());
}
