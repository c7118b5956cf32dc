// The handler's stack size and title as a caller may set them.
#include <gtest/gtest.h>

#include "RecordingUi.h"
#include "engine/frame/CErr_Vexo.h"
#include "engine/frame/ProcedureScope.h"

namespace {

using engine::CErr_Vexo;
using engine::EngineError;
using frametest::RecordingUi;
using frametest::UiLog;

// Error display is off, and a counter shows whether handling ever reached BeforeHandlerCalled.
struct StackSize : ::testing::Test {
    UiLog log;
    RecordingUi ui{log};
    CErr_Vexo handler{ui};
    int events = 0;

    void SetUp() override {
        handler.setDisplayError(false);
        handler.BeforeHandlerCalled = [this](bool&) { ++events; };
    }
};

TEST_F(StackSize, ASmallerStackRefusesThePushBeyondIt) {
    // The stack holds 20 names by default.
    EXPECT_EQ(handler.MaxItems(), 20);
    handler.setMaxItems(3);
    EXPECT_EQ(handler.MaxItems(), 3);
    handler.Push("R1");
    handler.Push("R2");
    handler.Push("R3");
    try {
        // A push past MaxItems throws and leaves the stack as it was: depth 3, with R3 in slot 3.
        handler.Push("R4");
        ADD_FAILURE() << "a fourth name on a stack of three";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number(), engine::kErrSubscriptOutOfRange);
    }
    EXPECT_EQ(handler.depth(), 3);
    EXPECT_EQ(handler.slot(3), "R3");
}

TEST_F(StackSize, ANewSizeEmptiesTheStackButKeepsTheDepth) {
    handler.Push("Outer");
    handler.Push("Inner");
    // Setting a size clears every slot to empty text while depth stays at 2.
    handler.setMaxItems(5);
    EXPECT_EQ(handler.depth(), 2);
    EXPECT_EQ(handler.slot(1), "");
    EXPECT_EQ(handler.slot(2), "");
    EXPECT_EQ(handler.slot(7), "");  // slots run to MaxItems + 2
}

// Five routines deep, the stack cut to two names: slots 0 to 4 remain.
TEST_F(StackSize, BeyondTheLastSlotTheHandlerFailsWithError9BeforeAnyEvent) {
    for (const char* name : {"R1", "R2", "R3", "R4", "R5"})
        handler.Push(name);
    handler.setMaxItems(2);
    try {
        // Depth 5 lies past the last slot, 4 (MaxItems + 2). HandleError records the number,
        // description and line, then throws before the event fires.
        handler.HandleError({11, "Division by zero", 40});
        ADD_FAILURE() << "handled at a depth without a slot";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number(), engine::kErrSubscriptOutOfRange);
    }
    EXPECT_EQ(handler.ErrorNumber(), 11);
    EXPECT_EQ(handler.ErrorDescription(), "Division by zero");
    EXPECT_EQ(handler.ErrorLine(), 40);
    EXPECT_EQ(events, 0);

    handler.Pop();  // above MaxItems only the depth drops
    EXPECT_EQ(handler.depth(), 4);
    // Depth 4 has a slot, so handling proceeds and fires the event once. The procedure name is
    // empty because the cut cleared the slots.
    handler.HandleError({9, "Subscript out of range", 0});
    EXPECT_EQ(handler.ErrorProcedure(), "");
    EXPECT_EQ(events, 1);
}

// The stack is cut while Inner runs at depth 3, so its failure cannot be named there.
TEST_F(StackSize, TheFailingHandlerIsHandledByTheRoutineOutside) {
    handler.Push("R1");
    // Inner fails at depth 3, past slot 2, so its handler throws. Outer handles that error,
    // returns its fallback -1 with no procedure name and one event, and both guards leave depth at
    // 1.
    const int result = engine::guardedRoutine(handler, "Outer", -1, [&] {
        return engine::guardedRoutine(handler, "Inner", 0, [&]() -> int {
            handler.setMaxItems(0);  // slots 0 to 2 remain
            throw EngineError(engine::kErrTypeMismatch, "Type mismatch");
        });
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(handler.ErrorNumber(), engine::kErrSubscriptOutOfRange);
    EXPECT_EQ(handler.ErrorProcedure(), "");
    EXPECT_EQ(events, 1);
    EXPECT_EQ(handler.depth(), 1);
}

TEST(HandlerTitle, AGivenTitleIsKeptAndAnEmptyOneBecomesTheEngines) {
    struct Case { const char* given; const char* shown; };
    // An empty title is replaced by the engine's own; the shown title is the text before the
    // separator in the recorded message.
    for (const Case& c : {Case{"", "Tabrine5"}, Case{"Corvanel31", "Corvanel31"}}) {
        UiLog log;
        RecordingUi ui{log};
        CErr_Vexo handler{ui};
        handler.setAppTitle(c.given);
        handler.Push("Failing");
        handler.HandleError({5, "Invalid procedure call or argument", 0});
        EXPECT_EQ(handler.AppTitle(), c.shown);
        ASSERT_EQ(log.messages.size(), 1u);
        EXPECT_EQ(log.messages[0].substr(0, log.messages[0].find('|')), c.shown);
    }
}

}  // namespace
