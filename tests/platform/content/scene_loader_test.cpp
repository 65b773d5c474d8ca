// Scene and prefab files: references, validation of broken content, prefabs as assets.
#include "platform/content/scene_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/content/type_registry.h"
#include "platform/engine/engine.h"
#include "support/log_capture.h"
#include "support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::Component;
using platform::CompRef;
using platform::ContentReport;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::ObjectRef;
using platform::Vec2;
using platform::Vec3;
using platform::World;

// Checks that scene and prefab files turn into objects, and that broken content costs an error
// line and as little of the file as possible. The fixture writes JSON into a scratch content
// folder, loads it through loadSceneFile or loadPrefabFile, and compares the objects, the
// ContentReport and the captured log. The component types give the loader fields, references and
// operations to fill, and are registered before a file names them. Loading a file alone runs no
// creation hooks; gAwakes counts them, which separates a plain load from engine.loadSceneNow or
// instantiate.
enum class TestMode : std::int8_t { Calm = 0, Busy = 1 };

// Counts the awake calls of both component types in the whole process, so the fixture's
// constructor sets it back to 0 before each test.
int gAwakes = 0;

// The target for references and bindings. Its operation is named "Ping" with a capital, and that
// string, not the method's name, is what an onClick has to match.
struct TestContentTarget : Component {
  int value = 0;
  void awake() override { ++gAwakes; }
  void ping() {}
  template <class B>
  static void describe(B& c) {
    c.field("value", &TestContentTarget::value).op("Ping", &TestContentTarget::ping);
  }
};

// A field of every kind content can set.
struct TestContentFields : Component {
  // The defaults below matter: when a value is refused, tests check that the field still holds its
  // default.
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Vec2 size;
  Vec3 offset;
  Color tint;
  // Stored in eight bits, so the loader has to check the range of the underlying type: 300 is
  // refused although it fits an int.
  TestMode mode = TestMode::Calm;
  ObjectRef target;
  CompRef<TestContentTarget> targetComp;
  platform::SpriteRef sprite;
  platform::SoundRef sound;
  platform::PrefabName prefab;
  std::vector<int> steps;
  std::vector<ObjectRef> targets;
  std::string onClick;
  void awake() override { ++gAwakes; }
  // The names given here are the keys a component may use in the JSON, besides "type" and
  // "enabled"; a misspelt one such as "spirte" is reported as an unknown field.
  template <class B>
  static void describe(B& c) {
    c.field("flag", &TestContentFields::flag).field("count", &TestContentFields::count);
    c.field("speed", &TestContentFields::speed).field("label", &TestContentFields::label);
    c.field("size", &TestContentFields::size).field("offset", &TestContentFields::offset);
    c.field("tint", &TestContentFields::tint).field("mode", &TestContentFields::mode);
    c.field("target", &TestContentFields::target).field("targetComp", &TestContentFields::targetComp);
    c.field("sprite", &TestContentFields::sprite).field("sound", &TestContentFields::sound);
    c.field("prefab", &TestContentFields::prefab).field("steps", &TestContentFields::steps);
    c.field("targets", &TestContentFields::targets).field("onClick", &TestContentFields::onClick);
    // Ties the two fields together, so that the loader checks that the object in target has the
    // operation named in onClick. With target "Keeper" and onClick "Jump" it reports an error,
    // since no component there has Jump.
    c.binding("target", &TestContentFields::target, "onClick", &TestContentFields::onClick);
  }
};

struct TestContentSingle : Component {
  template <class B>
  static void describe(B& c) {
    c.onePerObject();
  }
};

// Registers into the process-wide registry. It runs again for every fixture, so the registry has
// to accept the same type under the same name more than once.
void registerTestTypes() {
  auto& types = platform::TypeRegistry::global();
  types.add<TestContentTarget>("TestContentTarget");
  types.add<TestContentFields>("TestContentFields");
  types.add<TestContentSingle>("TestContentSingle");
}

using testsupport::LogCapture;

// A throwaway folder "<tmp>/.../content" with a sprite, a sound and a prefab.
class ContentDir {
 public:
  // The assets a good scene can name: sprite "dot" of 50 x 200 pixels, which is 0.5 x 2 world
  // units, sound "pop" and prefab "card". They are on disk before the engine is built on this
  // folder.
  ContentDir() {
    write("sprites/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="200"></svg>)");
    write("sounds/pop.wav", "RIFF");
    write("prefabs/card.json", R"({"object": {"name": "Card"}})");
  }
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;

  void write(const std::string& rel, const std::string& text) const {
    fs::create_directories((dir_ / rel).parent_path());
    // Opening the stream empties an existing file, which the damage test relies on when it reuses
    // one name for each round.
    std::ofstream(dir_ / rel, std::ios::binary) << text;
  }
  std::string path(const std::string& rel) const { return (dir_ / rel).string(); }
  std::string dir() const { return dir_.string(); }

 private:
  testsupport::ScratchDir root_;
  // Must come after root_, as members are built in this order. The folder is named content so that
  // error lines start with "content/".
  fs::path dir_ = root_.path() / "content";
};

EngineOptions optionsFor(const ContentDir& content) {
  EngineOptions options;
  options.contentDir = content.dir();
  return options;
}

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    registerTestTypes();
    gAwakes = 0;
  }
  // Writes the text as a scene file and loads it straight into the world as scene 1, without the
  // creation hooks that engine.loadSceneNow runs. Errors come back in the report and also go to
  // the log.
  ContentReport load(const std::string& name, const std::string& text) {
    content.write("scenes/" + name + ".json", text);
    return platform::loadSceneFile(world, content.path("scenes/" + name + ".json"), 1);
  }
  // Null stands both for a missing object and for an object without the component.
  template <class T>
  T* comp(const char* objectName) const {
    GameObject* o = world.findAny(objectName);
    return o ? o->getComponent<T>() : nullptr;
  }

  // Order matters here: the folder must be filled before the engine gets its path, and world
  // refers into engine. log comes last, so it holds nothing logged while the engine was built.
  ContentDir content;
  Engine engine{optionsFor(content)};
  World& world = engine.world();
  LogCapture log;
};

TEST_F(SceneLoaderTest, GoodSceneBuildsObjectsFieldsAndReferencesWithoutHooks) {
  // Left and Right both have a child named Button, so a Button can be named only by path, whereas
  // Right is unique and needs only its name. The references point to objects that come later in
  // the file, so they can be resolved only once those objects exist.
  const ContentReport report = load("good", R"({"objects": [
    {"name": "Root", "tag": "Board", "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2],
     "components": [{"type": "TestContentFields", "flag": true, "count": -4, "speed": 2.5, "label": "hi",
                     "size": [1, 2], "offset": [3, 4, 5], "tint": "#ff000080", "mode": 1,
                     "target": "Root/Left/Button", "targetComp": "Right", "sprite": "dot", "sound": "pop",
                     "prefab": "card", "steps": [3, 1, 2], "targets": ["Left", "Right/Button", null],
                     "onClick": "Ping"}],
     "children": [
       {"name": "Left", "children": [{"name": "Button", "components": [{"type": "TestContentTarget", "value": 1}]}]},
       {"name": "Right", "active": false,
        "components": [{"type": "TestContentTarget", "enabled": false, "value": 2}],
        "children": [{"name": "Button"}]}]}]})");
  EXPECT_TRUE(report.parsed);
  EXPECT_TRUE(report.errors.empty()) << report.errors.front();
  EXPECT_TRUE(log.errors.empty());

  GameObject* root = world.findAny("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->scene(), 1);
  EXPECT_EQ(root->tag(), "Board");
  EXPECT_EQ(root->localPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(root->localEulerAngles(), (Vec3{0, 0, 90}));
  // Two numbers were given for the scale; z stays at 1.
  EXPECT_EQ(root->localScale(), (Vec3{2, 2, 1}));
  ASSERT_EQ(root->childCount(), 2);
  GameObject* left = root->child(0);
  GameObject* right = root->child(1);
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->scene(), 1);
  EXPECT_FALSE(right->activeSelf());
  GameObject* leftButton = left->child(0);
  GameObject* rightButton = right->child(0);
  ASSERT_TRUE(leftButton && rightButton);

  auto* f = root->getComponent<TestContentFields>();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->flag);
  EXPECT_EQ(f->count, -4);
  EXPECT_FLOAT_EQ(f->speed, 2.5f);
  EXPECT_EQ(f->label, "hi");
  EXPECT_EQ(f->size, (Vec2{1, 2}));
  EXPECT_EQ(f->offset, (Vec3{3, 4, 5}));
  // The last byte is alpha: hex 80 is 128, hence 128/255, while the red ff becomes 1.
  EXPECT_EQ(f->tint, (Color{1, 0, 0, 128 / 255.f}));
  EXPECT_EQ(f->mode, TestMode::Busy);
  EXPECT_EQ(f->target.get(), leftButton);  // by path: two objects are named "Button"
  EXPECT_EQ(f->targetComp.get(), right->getComponent<TestContentTarget>());
  ASSERT_NE(f->sprite, nullptr);
  EXPECT_EQ(f->sprite->name, "dot");
  EXPECT_FLOAT_EQ(f->sprite->width, 0.5f);
  EXPECT_FLOAT_EQ(f->sprite->height, 2.0f);
  ASSERT_NE(f->sound, nullptr);
  EXPECT_EQ(f->sound->name, "pop");
  EXPECT_EQ(f->prefab.name, "card");
  EXPECT_EQ(f->steps, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(f->targets.size(), 3u);
  EXPECT_EQ(f->targets[0].get(), left);
  EXPECT_EQ(f->targets[1].get(), rightButton);
  // null in a list is a valid empty reference, and it keeps its place.
  EXPECT_EQ(f->targets[2].get(), nullptr);
  EXPECT_FALSE(right->getComponent<TestContentTarget>()->enabled());
  EXPECT_TRUE(leftButton->getComponent<TestContentTarget>()->enabled());
  EXPECT_EQ(gAwakes, 0) << "loading must not run hooks";
}

TEST_F(SceneLoaderTest, WorldRunsCreationHooksAfterTheFileLoaded) {
  content.write("scenes/hooks.json", R"({"objects": [
    {"name": "A", "components": [{"type": "TestContentTarget"}]},
    {"name": "B", "active": false, "components": [{"type": "TestContentTarget"}]}]})");
  // Takes a scene name and not a path. Unlike load(), this ends with the creation hooks, so A's
  // component counts one awake.
  engine.loadSceneNow("hooks");
  EXPECT_EQ(gAwakes, 1);  // B is inactive
  EXPECT_NE(world.find("A"), nullptr);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(SceneLoaderTest, DuplicateNamedReferenceTargetIsAnErrorAndAPathResolvesIt) {
  // "Twin" fits two objects, so the loader leaves the reference empty and reports it instead of
  // picking one. "A/Twin" starts from A, which is unique, and finds A's child.
  const ContentReport report = load("twins", R"({"objects": [
    {"name": "Holder", "components": [{"type": "TestContentFields", "target": "Twin", "targets": ["A/Twin"]}]},
    {"name": "A", "children": [{"name": "Twin"}]},
    {"name": "B", "children": [{"name": "Twin"}]}]})");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0],
            "content/scenes/twins.json: /objects/0/components/0/target: 2 objects are named \"Twin\"; a reference "
            "needs a unique name or a path");
  EXPECT_EQ(report.errors, log.errors);
  auto* f = comp<TestContentFields>("Holder");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->target.get(), nullptr);
  ASSERT_EQ(f->targets.size(), 1u);
  EXPECT_EQ(f->targets[0].get(), world.findAny("A")->child(0));
}

// One mistake in an object and what should come of it. The error text is searched for inside the
// line, so it may leave out the file name and the tail; rest stays empty where nothing more is
// checked.
struct BrokenCase {
  const char* label;
  const char* broken;                     // objects[0]; objects[1] is a good object "Keeper"
  const char* error;                      // the important part of the one error line
  std::function<void(World&)> rest = {};  // what of the broken object still loaded
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.label; }

// Like comp(), but takes the world as an argument, because the table below holds free lambdas that
// have no fixture.
TestContentFields* fieldsOf(World& w, const char* name) {
  GameObject* o = w.findAny(name);
  return o ? o->getComponent<TestContentFields>() : nullptr;
}

// Each entry makes exactly one error, whose JSON pointer leads to the broken part: /steps/1 for a
// wrong list element, /components/0/type for an unknown type. That part is skipped and the rest is
// kept, which the lambdas check. Numbers meet several limits: 99999999999 is too big for an int,
// 18446744073709551615 for a signed 64-bit integer, and 1e300 is a valid double that no float can
// hold. Mismatched types are not converted, so 1 is no boolean and "3" no integer.
const BrokenCase kBroken[] = {
    {"UnknownObjectKey", R"({"name": "Broken", "colour": 1, "tag": "T"})", "/objects/0/colour: unknown key \"colour\"",
     [](World& w) { EXPECT_EQ(w.findAny("Broken")->tag(), "T"); }},
    {"MissingName", R"({"tag": "Nameless", "components": [{"type": "TestContentFields", "count": 3}]})",
     "/objects/0: an object needs a \"name\"", [](World& w) { EXPECT_EQ(w.findAllWithTag("Nameless").size(), 1u); }},
    {"NameNotText", R"({"name": 5})", "/objects/0/name: expected a text, got an integer"},
    {"ObjectIsText", R"("Broken")", "/objects/0: expected an object, got a text"},
    {"TagNotText", R"({"name": "Broken", "tag": ["x"]})", "/objects/0/tag: expected a text, got a list"},
    {"ActiveNotBool", R"({"name": "Broken", "active": "no"})", "/objects/0/active: expected true or false, got a text",
     [](World& w) { EXPECT_TRUE(w.findAny("Broken")->activeSelf()); }},
    {"PositionTooLong", R"({"name": "Broken", "position": [1, 2, 3, 4], "scale": [3, 3, 3]})",
     "/objects/0/position: expected a list of 2 to 3 numbers, got 4",
     [](World& w) {
       // Four numbers refuse the whole list; the first three are not used. The scale beside it
       // still applies.
       EXPECT_EQ(w.findAny("Broken")->localPosition(), (Vec3{}));
       EXPECT_EQ(w.findAny("Broken")->localScale(), (Vec3{3, 3, 3}));
     }},
    {"RotationOfTexts", R"({"name": "Broken", "rotation": ["a", "b"]})",
     "/objects/0/rotation: expected numbers in the list, got a text"},
    {"ComponentsNotList", R"({"name": "Broken", "components": {"type": "TestContentFields"}})",
     "/objects/0/components: expected a list of components, got an object"},
    {"ChildrenNotList", R"({"name": "Broken", "children": "Kid"})",
     "/objects/0/children: expected a list of objects, got a text"},
    {"ComponentNotObject", R"({"name": "Broken", "components": [7, {"type": "TestContentFields", "count": 2}]})",
     "/objects/0/components/0: expected a component {\"type\": ...}, got an integer",
     [](World& w) { EXPECT_EQ(fieldsOf(w, "Broken")->count, 2); }},
    {"ComponentWithoutType", R"({"name": "Broken", "components": [{"count": 2}]})",
     "/objects/0/components/0: a component needs a \"type\""},
    {"UnknownComponentType", R"({"name": "Broken", "components": [{"type": "Nope"}, {"type": "TestContentTarget"}]})",
     "/objects/0/components/0/type: no component type named \"Nope\"",
     [](World& w) { EXPECT_EQ(w.findAny("Broken")->components().size(), 1u); }},
    {"UnknownField",
     R"({"name": "Broken", "components": [{"type": "TestContentFields", "spirte": "dot", "count": 3}]})",
     "/objects/0/components/0/spirte: TestContentFields has no field \"spirte\"",
     [](World& w) { EXPECT_EQ(fieldsOf(w, "Broken")->count, 3); }},
    {"IntegerAsText",
     R"({"name": "Broken", "components": [{"type": "TestContentFields", "count": "3", "label": "x"}]})",
     "/objects/0/components/0/count: expected an integer, got a text",
     [](World& w) {
       // The text "3" is not turned into a number, so the default stays, and the next field is
       // still read.
       EXPECT_EQ(fieldsOf(w, "Broken")->count, 0);
       EXPECT_EQ(fieldsOf(w, "Broken")->label, "x");
     }},
    {"IntegerAsFraction", R"({"name": "Broken", "components": [{"type": "TestContentFields", "count": 2.5}]})",
     "/objects/0/components/0/count: expected an integer, got a number"},
    {"IntegerTooBig", R"({"name": "Broken", "components": [{"type": "TestContentFields", "count": 99999999999}]})",
     "/objects/0/components/0/count: integer out of range"},
    {"IntegerBeyondInt64",
     R"({"name": "Broken", "components": [{"type": "TestContentFields", "count": 18446744073709551615}]})",
     "/objects/0/components/0/count: integer out of range"},
    {"EnumOutOfRange", R"({"name": "Broken", "components": [{"type": "TestContentFields", "mode": 300}]})",
     "/objects/0/components/0/mode: integer out of range"},
    {"FloatBeyondFloat", R"({"name": "Broken", "components": [{"type": "TestContentFields", "speed": 1e300}]})",
     "/objects/0/components/0/speed: number out of range",
     [](World& w) { EXPECT_EQ(fieldsOf(w, "Broken")->speed, 0.0f); }},
    {"FloatAsBool", R"({"name": "Broken", "components": [{"type": "TestContentFields", "speed": true}]})",
     "/objects/0/components/0/speed: expected a number, got a boolean"},
    {"BoolAsNumber", R"({"name": "Broken", "components": [{"type": "TestContentFields", "flag": 1}]})",
     "/objects/0/components/0/flag: expected true or false, got an integer"},
    {"TextAsObject", R"({"name": "Broken", "components": [{"type": "TestContentFields", "label": {"a": 1}}]})",
     "/objects/0/components/0/label: expected a text, got an object"},
    {"ColourNotHex", R"({"name": "Broken", "components": [{"type": "TestContentFields", "tint": "#12345g"}]})",
     "/objects/0/components/0/tint: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"#12345g\"",
     [](World& w) { EXPECT_EQ(fieldsOf(w, "Broken")->tint, (Color{})); }},
    {"ColourTooShort", R"({"name": "Broken", "components": [{"type": "TestContentFields", "tint": [1, 0]}]})",
     "/objects/0/components/0/tint: expected a colour"},
    {"ListElementWrong", R"({"name": "Broken", "components": [{"type": "TestContentFields", "steps": [1, "x", 3]}]})",
     "/objects/0/components/0/steps/1: expected an integer, got a text",
     [](World& w) {
       // The bad element becomes 0 in its own place, so the elements after it keep their index.
       EXPECT_EQ(fieldsOf(w, "Broken")->steps, (std::vector<int>{1, 0, 3}));
     }},
    {"EnabledNotBool", R"({"name": "Broken", "components": [{"type": "TestContentFields", "enabled": "yes"}]})",
     "/objects/0/components/0/enabled: expected true or false, got a text",
     [](World& w) { EXPECT_TRUE(fieldsOf(w, "Broken")->enabled()); }},
    {"SecondSingleComponent",
     R"({"name": "Broken", "components": [{"type": "TestContentSingle"}, {"type": "TestContentSingle"}, {"type": "TestContentFields"}]})",
     "/objects/0/components/1: \"Broken\" already has a TestContentSingle and can have only one",
     [](World& w) {
       // The refused component does not end the list: the TestContentFields after it is still
       // added.
       EXPECT_EQ(w.findAny("Broken")->getComponents<TestContentSingle>().size(), 1u);
       EXPECT_NE(fieldsOf(w, "Broken"), nullptr);
     }},
    {"MissingObject",
     R"({"name": "Broken", "components": [{"type": "TestContentFields", "target": "Ghost", "count": 1}]})",
     "/objects/0/components/0/target: no object named \"Ghost\" in this file",
     [](World& w) { EXPECT_EQ(fieldsOf(w, "Broken")->count, 1); }},
    {"ReferenceNotText", R"({"name": "Broken", "components": [{"type": "TestContentFields", "target": 3}]})",
     "/objects/0/components/0/target: expected an object name, got an integer"},
    {"PathStepMissing", R"({"name": "Broken", "components": [{"type": "TestContentFields", "target": "Keeper/Hand"}]})",
     "/objects/0/components/0/target: \"Keeper\" has no child named \"Hand\" (path \"Keeper/Hand\")"},
    {"EmptyPathStep", R"({"name": "Broken", "components": [{"type": "TestContentFields", "target": "Keeper//x"}]})",
     "/objects/0/components/0/target: \"Keeper//x\" is not a path of object names"},
    {"ComponentRefWithoutComponent",
     R"({"name": "Broken", "components": [{"type": "TestContentFields", "targetComp": "Broken"}]})",
     "/objects/0/components/0/targetComp: object \"Broken\" has no TestContentTarget"},
    {"ReferenceInList",
     R"({"name": "Broken", "components": [{"type": "TestContentFields", "targets": ["Keeper", "Ghost"]}]})",
     "/objects/0/components/0/targets/1: no object named \"Ghost\"",
     [](World& w) { EXPECT_EQ(fieldsOf(w, "Broken")->targets[0].get(), w.findAny("Keeper")); }},
    {"MissingSprite", R"({"name": "Broken", "components": [{"type": "TestContentFields", "sprite": "dott"}]})",
     "/objects/0/components/0/sprite: no sprite named \"dott\""},
    {"SpriteNotText", R"({"name": "Broken", "components": [{"type": "TestContentFields", "sprite": ["dot"]}]})",
     "/objects/0/components/0/sprite: expected a sprite name, got a list"},
    {"MissingSound", R"({"name": "Broken", "components": [{"type": "TestContentFields", "sound": "boom"}]})",
     "/objects/0/components/0/sound: no sound named \"boom\""},
    {"MissingPrefab", R"({"name": "Broken", "components": [{"type": "TestContentFields", "prefab": "crad"}]})",
     "/objects/0/components/0/prefab: no prefab named \"crad\""},
    {"PrefabNameIsAPath",
     R"({"name": "Broken", "components": [{"type": "TestContentFields", "prefab": "../scenes/broken"}]})",
     "/objects/0/components/0/prefab: \"../scenes/broken\" is not a prefab name"},
    {"BindingToMissingOperation",
     R"({"name": "Broken", "components": [{"type": "TestContentFields", "target": "Keeper", "onClick": "Jump"}]})",
     "/objects/0/components/0/onClick: \"Keeper\" (target) has no component with an operation \"Jump\"",
     [](World& w) { EXPECT_EQ(fieldsOf(w, "Broken")->target.get(), w.findAny("Keeper")); }},
    {"ChildBrokenDeepInside",
     R"({"name": "Broken", "children": [{"name": "Kid", "children": [{"name": "Grandkid", "components": [{"type": "TestContentFields", "count": "x"}]}]}]})",
     "/objects/0/children/0/children/0/components/0/count: expected an integer, got a text",
     [](World& w) { EXPECT_NE(fieldsOf(w, "Grandkid"), nullptr); }},
};

class BrokenContentTest : public SceneLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentTest, OneErrorLineAndTheRestStillLoads) {
  const BrokenCase& c = GetParam();
  // Puts the broken text in as objects[0], ahead of Keeper, so Keeper shows that loading went on.
  // Keeper's target is Keeper itself, which proves that references are still resolved after an
  // error.
  const ContentReport report = load("broken", std::string(R"({"objects": [)") + c.broken + R"(,
      {"name": "Keeper", "components": [{"type": "TestContentFields", "count": 7, "target": "Keeper"},
                                        {"type": "TestContentTarget", "value": 8}]}]})");
  EXPECT_TRUE(report.parsed);
  ASSERT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
  EXPECT_EQ(report.errors, log.errors);
  // rfind with position 0 matches only at the start of the line, so this checks the file name and
  // that the error points into the object list.
  EXPECT_EQ(log.errors[0].rfind("content/scenes/broken.json: /objects/", 0), 0u) << log.errors[0];
  EXPECT_NE(log.errors[0].find(c.error), std::string::npos) << log.errors[0];

  auto* keeper = fieldsOf(world, "Keeper");
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->count, 7);
  EXPECT_EQ(keeper->target.get(), world.findAny("Keeper"));
  EXPECT_EQ(comp<TestContentTarget>("Keeper")->value, 8);
  // Calling an empty std::function would throw, and many entries have none.
  if (c.rest) c.rest(world);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentTest, ::testing::ValuesIn(kBroken),
                         [](const auto& param) { return std::string(param.param.label); });

// A fault that leaves nothing to load. parsed is true when the text was valid JSON, even if its
// shape is wrong for a scene.
struct WholeFileCase {
  const char* label;
  const char* text;
  bool parsed;
  const char* error;
};

void PrintTo(const WholeFileCase& c, std::ostream* os) { *os << c.label; }

class WholeFileTest : public SceneLoaderTest, public ::testing::WithParamInterface<WholeFileCase> {};

TEST_P(WholeFileTest, OneErrorAndAnEmptyScene) {
  const WholeFileCase& c = GetParam();
  const ContentReport report = load("whole", c.text);
  EXPECT_EQ(report.parsed, c.parsed);
  ASSERT_EQ(log.errors.size(), 1u) << testing::PrintToString(log.errors);
  EXPECT_EQ(report.errors, log.errors);
  EXPECT_EQ(log.errors[0].rfind(std::string("content/scenes/whole.json: ") + c.error, 0), 0u) << log.errors[0];
  // In the NotJson case the object A is complete before the text breaks off, and still no object
  // may be left in the world.
  EXPECT_TRUE(world.allObjects().empty());
}

// 1e400 is too big for a double, so the parser itself refuses the file, unlike 1e300, which is
// read and then refused only for the float field it is meant for.
const WholeFileCase kWholeFile[] = {
    {"NotJson", R"({"objects": [ {"name": "A"} )", false, "not valid JSON: parse error at line 1"},
    {"Empty", "", false, "not valid JSON"},
    {"NumberOverflow", R"({"objects": [{"name": "A", "position": [1e400, 0]}]})", false, "not valid JSON"},
    {"TopLevelList", R"([{"name": "A"}])", true, "a scene file is an object with \"objects\" (a list), got a list"},
    {"NoObjects", R"({})", true, "a scene file needs \"objects\" (a list)"},
    {"ObjectsNotList", R"({"objects": {"name": "A"}})", true, "/objects: expected a list of objects, got an object"},
};

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileTest, ::testing::ValuesIn(kWholeFile),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(SceneLoaderTest, MissingFileIsOneErrorAndNothingLoads) {
  const ContentReport report = platform::loadSceneFile(world, content.path("scenes/absent.json"), 1);
  EXPECT_FALSE(report.parsed);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "content/scenes/absent.json: cannot read the file");
  EXPECT_TRUE(world.allObjects().empty());
}

TEST_F(SceneLoaderTest, UnknownTopLevelKeyStillLoadsTheObjects) {
  load("extra", R"({"objects": [{"name": "A"}], "lights": []})");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "content/scenes/extra.json: /lights: unknown key (a scene file has \"objects\")");
  EXPECT_NE(world.find("A"), nullptr);
}

TEST_F(SceneLoaderTest, ChildrenDeeperThanTheLimitAreLeftOutWithOneError) {
  std::string text = R"({"objects": [)";
  const int levels = 200;
  // Builds L0 with L1 inside it, down to L199. Each level leaves an object and a list open, so the
  // next loop adds one "]}" per level, and the line after it closes the objects list and the file.
  for (int i = 0; i < levels; ++i) text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
  for (int i = 0; i < levels; ++i) text += "]}";
  text += "]}";
  load("deep", text);
  ASSERT_EQ(log.errors.size(), 1u);
  std::string pointer = "/objects/0";
  // Leads to L63, the 64th level: /objects/0 is L0, and 63 steps follow. The error is put on the
  // children key of that object, and L64 with everything below it is left out.
  for (int i = 1; i < 64; ++i) pointer += "/children/0";
  EXPECT_EQ(
      log.errors[0].rfind("content/scenes/deep.json: " + pointer + "/children: objects are nested more than 64", 0), 0u)
      << log.errors[0];
  EXPECT_EQ(world.allObjects().size(), 64u);
  EXPECT_NE(world.findAny("L63"), nullptr);
  EXPECT_EQ(world.findAny("L64"), nullptr);
}

// Far deeper than the limit, in objects and in a field's lists: error lines, never a stack overflow.
TEST_F(SceneLoaderTest, ExtremeNestingIsReportedNotACrash) {
  std::string text = R"({"objects": [)";
  for (int i = 0; i < 20000; ++i) text += R"({"name": "L", "children": [)";
  for (int i = 0; i < 20000; ++i) text += "]}";
  // Lists inside one another, 100000 deep. For scale the error is on the field itself, and for
  // steps on element 0, which is a list where an integer belongs. Neither error repeats for the
  // deeper levels, so with the one for the children the total is 3.
  const std::string deepList = std::string(100000, '[') + std::string(100000, ']');
  text += R"(, {"name": "Lists", "scale": )" + deepList +
          R"(, "components": [{"type": "TestContentFields", "steps": )" + deepList + "}]}]}";
  load("deepest", text);
  ASSERT_EQ(log.errors.size(), 3u) << testing::PrintToString(log.errors);
  EXPECT_NE(log.errors[0].find("/children: objects are nested more than 64"), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[1].find("/objects/1/scale: "), std::string::npos) << log.errors[1];
  EXPECT_NE(log.errors[2].find("/objects/1/components/0/steps/0: "), std::string::npos) << log.errors[2];
  // 64 levels of the first tree and the object Lists, which loads in spite of its two bad values.
  EXPECT_EQ(world.allObjects().size(), 64u + 1u);
}

// Every field given every kind of wrong value: errors only, never a crash (this runs under the sanitizers too).
TEST_F(SceneLoaderTest, WrongValuesEverywhereNeverCrash) {
  // Values of each JSON kind, numbers past the integer and float limits, and texts that look like
  // paths. All are valid JSON, so the file parses and each error has to come from the loader's own
  // checks.
  const std::vector<std::string> values = {"null",
                                           "true",
                                           "-1",
                                           "1e300",
                                           "-1e300",
                                           "18446744073709551615",
                                           "\"x\"",
                                           "\"\"",
                                           "[]",
                                           "{}",
                                           "[[[[]]]]",
                                           "[1e300, 1e300, 1e300]",
                                           "[\"a\", {}, null]",
                                           "\"Keeper/Keeper/Keeper\"",
                                           "\"/\""};
  const std::vector<std::string> keys = {"flag",   "count", "speed",   "label",      "size",    "offset",
                                         "tint",   "mode",  "target",  "targetComp", "sprite",  "sound",
                                         "prefab", "steps", "targets", "onClick",    "enabled", "type"};
  std::string objects;
  int n = 0;
  // 15 values by 18 keys give 270 objects, O0 to O269, each trying one value under one key, so one
  // refusal does not hide another. The comma is left out before the first.
  for (auto& v : values) {
    for (auto& k : keys) {
      objects += std::string(n ? "," : "") + R"({"name": "O)" + std::to_string(n) + R"(", "components": [)" +
                 R"({"type": "TestContentFields", ")" + k + "\": " + v + "}]}";
      ++n;
    }
    // One more object per value, with the value under six object keys at once, even where a list
    // of components or children belongs.
    objects += R"(,{"name": )" + v + R"(, "tag": )" + v + R"(, "active": )" + v + R"(, "position": )" + v +
               R"(, "components": )" + v + R"(, "children": )" + v + "}";
  }
  const ContentReport report = load("garbage", R"({"objects": [)" + objects + R"(, {"name": "Keeper"}]})");
  EXPECT_TRUE(report.parsed);
  EXPECT_FALSE(report.errors.empty());
  // Some values are legal for some keys, such as true for flag, so the number of errors is not
  // fixed; report and log only have to agree on it.
  EXPECT_EQ(report.errors.size(), log.errors.size());
  for (auto& e : report.errors) EXPECT_EQ(e.rfind("content/scenes/garbage.json: /objects/", 0), 0u) << e;
  EXPECT_NE(world.findAny("Keeper"), nullptr);
  EXPECT_NE(world.findAny("O0"), nullptr);
}

// Random damage to a good file: whatever it turns into, loading ends with error lines, never a crash.
TEST_F(SceneLoaderTest, DamagedFilesNeverCrash) {
  const std::string good = R"({"objects": [{"name": "Root", "position": [1, 2, 3], "components": [
      {"type": "TestContentFields", "count": 2, "tint": [1, 0, 0], "target": "Root/Kid", "targetComp": "Kid",
       "targets": ["Kid", "Root"], "steps": [1, 2], "sprite": "dot", "prefab": "card", "onClick": "Ping"}],
      "children": [{"name": "Kid", "components": [{"type": "TestContentTarget", "value": 3}]}]}]})";
  // Fragments that break or reshape the JSON; the empty one makes the edit a pure deletion.
  const std::string pieces[] = {"{", "}", "[", "]", "\"", ",", ":", "null", "1e38", "-0", "\"Root\"", "[[", "{}", ""};
  // A fixed seed gives the same 300 texts on each run. The generator's output is used with % and
  // not through a standard distribution, whose results may differ between libraries.
  std::mt19937 rng(1234);
  for (int round = 0; round < 300; ++round) {
    // A new engine for each round, so objects from one damaged file cannot affect the next; only
    // the content folder is shared.
    Engine fresh(optionsFor(content));
    World& w = fresh.world();
    std::string text = good;
    // Three edits, each removing 0 to 3 characters and putting in one piece. At most 9 characters
    // go, so the text cannot become empty and the % below has no zero divisor.
    for (int k = 0; k < 3; ++k) {
      const size_t at = rng() % text.size();
      const size_t cut = rng() % 4;
      text.replace(at, std::min(cut, text.size() - at), pieces[rng() % std::size(pieces)]);
    }
    // Adds the damaged text to a failure message, as the file itself is overwritten in the next
    // round.
    SCOPED_TRACE("round " + std::to_string(round) + ": " + text);
    content.write("scenes/damaged.json", text);
    const ContentReport report = platform::loadSceneFile(w, content.path("scenes/damaged.json"), 1);
    // Broken JSON gives exactly one error. A file that still parses may give several, or none if
    // the damage left it well formed and valid.
    if (!report.parsed) {
      EXPECT_EQ(report.errors.size(), 1u);
    }
    for (auto& e : report.errors) EXPECT_EQ(e.rfind("content/scenes/damaged.json: ", 0), 0u) << e;
  }
}

TEST_F(SceneLoaderTest, PrefabIsAnAssetAndItsCopiesAreLiveWithRemappedReferences) {
  content.write("prefabs/flower.json", R"({"object": {"name": "Flower", "position": [1, 1, 0],
      "components": [{"type": "TestContentFields", "count": 4, "label": "petal", "target": "Flower/Stem",
                      "targetComp": "Stem", "targets": ["Flower", "Stem"], "sprite": "dot"}],
      "children": [{"name": "Stem", "components": [{"type": "TestContentTarget", "value": 9}]}]}})");
  ContentReport report;
  GameObject* prefab = platform::loadPrefabFile(world, content.path("prefabs/flower.json"), &report);
  ASSERT_NE(prefab, nullptr);
  EXPECT_TRUE(report.parsed);
  EXPECT_TRUE(report.errors.empty());
  ASSERT_EQ(prefab->childCount(), 1);
  GameObject* stem = prefab->child(0);
  EXPECT_TRUE(prefab->isAsset());
  EXPECT_TRUE(stem->isAsset());
  EXPECT_FALSE(prefab->activeInHierarchy());
  EXPECT_FALSE(stem->activeInHierarchy());
  EXPECT_EQ(world.find("Flower"), nullptr);
  EXPECT_EQ(world.find("Stem"), nullptr);
  // Both lookups by name miss the prefab, so it cannot be taken for an object of the scene.
  EXPECT_EQ(world.findAny("Flower"), nullptr);
  EXPECT_EQ(gAwakes, 0);
  auto* original = prefab->getComponent<TestContentFields>();
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->target.get(), stem);

  // Copies the tree and turns it live. Each reference that pointed into the prefab has to point at
  // the matching object of the copy; otherwise the copy would act on the prefab.
  GameObject* copy = world.instantiate(*prefab);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isAsset());
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(world.find("Flower"), copy);
  EXPECT_EQ(copy->position(), (Vec3{1, 1, 0}));
  ASSERT_EQ(copy->childCount(), 1);
  GameObject* copyStem = copy->child(0);
  EXPECT_EQ(world.find("Stem"), copyStem);
  auto* f = copy->getComponent<TestContentFields>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->count, 4);
  EXPECT_EQ(f->label, "petal");
  // The copy shares the prefab's sprite, while references to objects inside the prefab are
  // remapped.
  EXPECT_EQ(f->sprite, original->sprite);
  EXPECT_EQ(f->target.get(), copyStem);
  EXPECT_EQ(f->targetComp.get(), copyStem->getComponent<TestContentTarget>());
  EXPECT_EQ(copyStem->getComponent<TestContentTarget>()->value, 9);
  ASSERT_EQ(f->targets.size(), 2u);
  EXPECT_EQ(f->targets[0].get(), copy);
  EXPECT_EQ(f->targets[1].get(), copyStem);
  // One awake for the fields component on the flower and one for the target on its stem.
  EXPECT_EQ(gAwakes, 2);  // the copy's components awoke; the prefab's never do
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(SceneLoaderTest, BrokenPrefabFiles) {
  content.write("prefabs/bad.json", R"({"object": )");
  content.write("prefabs/list.json", R"([{"name": "A"}])");
  content.write("prefabs/wrongkey.json", R"({"objects": [{"name": "A"}]})");
  // Passed to three loads in turn. The last check counts 2 errors and not 4, so each load starts
  // the report afresh.
  ContentReport report;
  EXPECT_EQ(platform::loadPrefabFile(world, content.path("prefabs/bad.json"), &report), nullptr);
  EXPECT_FALSE(report.parsed);
  EXPECT_EQ(platform::loadPrefabFile(world, content.path("prefabs/list.json"), &report), nullptr);
  // Valid JSON of the wrong shape: parsed is true and yet there is no prefab.
  EXPECT_TRUE(report.parsed);
  EXPECT_EQ(platform::loadPrefabFile(world, content.path("prefabs/wrongkey.json"), &report), nullptr);
  EXPECT_EQ(report.errors.size(), 2u);  // the unknown key and the missing "object"
  // One line for bad.json, one for list.json and two for wrongkey.json.
  ASSERT_EQ(log.errors.size(), 4u);
  EXPECT_EQ(log.errors[0].rfind("content/prefabs/bad.json: not valid JSON", 0), 0u);
  EXPECT_EQ(log.errors[1], "content/prefabs/list.json: a prefab file is an object with \"object\", got a list");
  EXPECT_EQ(log.errors[2], "content/prefabs/wrongkey.json: /objects: unknown key (a prefab file has \"object\")");
  EXPECT_EQ(log.errors[3], "content/prefabs/wrongkey.json: a prefab file needs \"object\"");
  EXPECT_TRUE(world.allObjects().empty());
}

}  // namespace
