// Calls by name: sendMessage reaches every component of an object that has the operation.
#include "platform/content/calls_by_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/content/type_registry.h"
#include "platform/core/sequence.h"
#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"
#include "support/recording_component.h"
#include "support/test_callee.h"

namespace {

using platform::CallArg;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::Sequence;
using platform::World;
using testsupport::addCallee;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::TestCallee;
using Lines = std::vector<std::string>;

// Checks platform::sendMessage on the world owned by an Engine: the call reaches the components of
// the target object that have the named operation, in the order they were added, and no other
// object. A HookLog collects the callees' lines, stamped with frame 0 because no frame is run, and
// a LogCapture collects errors. The tests compare the lines exactly, so a missed receiver, an
// extra one or a changed argument shows up as a different list.
struct MessageCase {
  const char* name;
  const char* op;
  CallArg arg;
  Lines calls;
};

class SendMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(SendMessage, ReachesEveryComponentOfTheTargetThatHasTheOperation) {
  const MessageCase& c = GetParam();
  LogCapture logs;
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& target = w.createObject("Target");
  addCallee(target, "one");
  addRecorder(target, "recorder");
  TestCallee& two = addCallee(target, "two");
  two.setEnabled(false);  // disabled components still answer calls by name
  addCallee(w.createObject("Bystander"), "bystander");
  // Building the objects may log lines too; dropping them leaves only what the message causes.
  log.lines.clear();

  EXPECT_TRUE(platform::sendMessage(target, c.op, c.arg));
  EXPECT_EQ(log.lines, c.calls);
  EXPECT_TRUE(logs.errors.empty());
}

// Arguments bend to the method that receives them: 7 is dropped by noArg, nothing becomes 0 for
// withInt, 5 becomes "5" for withText. The recorder alone has mark, so that message gives one line
// and no error for the two callees without it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendMessage,
    testing::Values(
        MessageCase{"NoArgument", "noArg", CallArg::none(), {"one:noArg@0", "two:noArg@0"}},
        MessageCase{"Integer", "withInt", CallArg::integer(7), {"one:withInt(7)@0", "two:withInt(7)@0"}},
        MessageCase{"IntegerToNoArgument", "noArg", CallArg::integer(7), {"one:noArg@0", "two:noArg@0"}},
        MessageCase{"NothingToInteger", "withInt", CallArg::none(), {"one:withInt(0)@0", "two:withInt(0)@0"}},
        MessageCase{"Text", "withText", CallArg::textual("hi"), {"one:withText(hi)@0", "two:withText(hi)@0"}},
        MessageCase{"IntegerToText", "withText", CallArg::integer(5), {"one:withText(5)@0", "two:withText(5)@0"}},
        MessageCase{"OnlyTheClassThatHasIt", "mark", CallArg::none(), {"recorder.mark"}},
        MessageCase{"SequenceOperation", "later", CallArg::none(), {"one:later begins@0", "two:later begins@0"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SendMessage, AMissingOperationLogsOneErrorNamingObjectAndOperation) {
  LogCapture logs;
  HookLog log;
  Engine engine{EngineOptions{}};
  GameObject& target = engine.world().createObject("Lonely Target");
  addCallee(target, "one");
  addCallee(target, "two");
  // False means that no component answered, and this is one error for the message although two
  // components were asked.
  EXPECT_FALSE(platform::sendMessage(target, "noSuchOp", CallArg::integer(3)));
  ASSERT_EQ(logs.errors.size(), 1u);
  EXPECT_EQ(logs.errorsMentioning({"Lonely Target", "noSuchOp"}), 1u);
  EXPECT_TRUE(log.lines.empty());
}

TEST(SendMessage, AReceiverDestroyedByAnEarlierOneIsSkipped) {
  LogCapture logs;
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& target = w.createObject("Target");
  TestCallee& first = addCallee(target, "first");
  TestCallee& second = addCallee(target, "second");
  // Removes second after the message has started but before its turn; the true result comes from
  // first alone.
  first.whenCalled = [&] { w.destroyNow(second); };
  EXPECT_TRUE(platform::sendMessage(target, "noArg"));
  EXPECT_EQ(log.lines, Lines{"first:noArg@0"});
}

}  // namespace
