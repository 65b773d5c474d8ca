/*
 * Builds scenes and prefabs from JSON in phases. An entry function parses the file if needed,
 * creates a FileLoader and passes it the object trees; finish then resolves the queued references
 * and runs the class checks. It must follow the last loadObject, since references are looked up
 * among the objects created so far. Mistakes are collected as error lines and loading goes on with
 * the next piece, so a report with errors can come with a partly filled world. While a FileLoader
 * lives, the world's scene for new objects is changed; its destructor puts it back.
 */
#include "platform/content/scene_loader.h"

#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_path.h"
#include "platform/content/json_file.h"
#include "platform/content/type_registry.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = kMaxObjectDepth;
// Rounds of deferred work; a resolver may queue more, but never without end.
constexpr int kMaxDeferredRounds = 8;

// Used only in the message for an unknown key. loadObject compares the keys itself, so a new key
// has to be added in both places.
constexpr const char* kObjectKeys = "name, tag, active, position, rotation, scale, components, children";

// Builds the objects of one content file: first every object and component with its plain fields, then
// the references between them, then the classes' own checks. No hook runs.
class FileLoader {
 public:
  // sceneBefore_ is read in the initializer list, before the body switches the scene. errors is
  // held by reference and must outlive the loader.
  FileLoader(World& world, std::string file, int scene, std::vector<std::string>& errors)
      : world_(world), file_(std::move(file)), sceneBefore_(world.currentScene()), errors_(errors) {
    // Every object of the file joins the scene (or the prefab resources).
    world_.setSceneForNewObjects(scene);
    // base_ points at this loader's queue and error list, and findObject captures this, so a
    // copied loader would still work on the first one; copying is therefore deleted.
    base_.assets = world.services().assetStore;
    base_.errors = &errors_;
    base_.deferred = &deferred_;
    base_.contentDir = world.services().contentDir;
    base_.findObject = [this](const std::string& ref, std::string& why) { return findObject(ref, why); };
  }
  // Runs on an exception too, so objects created later do not land in this file's scene.
  ~FileLoader() { world_.setSceneForNewObjects(sceneBefore_); }
  FileLoader(const FileLoader&) = delete;
  FileLoader& operator=(const FileLoader&) = delete;

  void error(const std::string& pointer, const std::string& why) {
    // With an empty pointer the line is "file: why", otherwise "file: /objects/0/name: why".
    errors_.push_back(file_ + (pointer.empty() ? "" : ": " + pointer) + ": " + why);
  }

  GameObject* loadObject(const json& j, const std::string& pointer, GameObject* parent, int depth);
  // References, then checks.
  void finish();

 private:
  // A component to check in finish, with its place in the file for messages. The raw pointers
  // require that the component stays alive until then.
  struct Loaded {
    Component* component;
    const ClassInfo* info;
    std::string pointer;
  };

  void readTransform(GameObject& o, const std::string& key, const json& value, const std::string& pointer);
  void loadComponent(GameObject& o, const json& c, const std::string& pointer);
  GameObject* findObject(const std::string& ref, std::string& why) const;
  GameObject* followPath(const std::string& ref, std::string& why) const;
  // Guards one piece of loading: a throwing field reader costs that piece only.
  template <class F>
  void guarded(const std::string& pointer, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      error(pointer, std::string("could not be loaded: ") + e.what());
    }
  }

  World& world_;
  std::string file_;
  int sceneBefore_;
  std::vector<std::string>& errors_;
  // Copied for each field, with where set on the copy.
  FieldLoad base_;
  std::vector<GameObject*> objects_;  // every object of the file, in file order
  // Objects created without a parent; a path reference tries these first for its first step.
  std::vector<GameObject*> roots_;
  std::vector<Loaded> components_;
  std::vector<std::function<void()>> deferred_;
};

// Only a value that is not a JSON object gives nullptr. With a missing or wrong name the object is
// still created, with an empty name, so its components and children are loaded and their mistakes
// reported as well. Parents are created before their children.
GameObject* FileLoader::loadObject(const json& j, const std::string& pointer, GameObject* parent, int depth) {
  if (!j.is_object()) {
    error(pointer, std::string("expected an object, got ") + jsonTypeName(j));
    return nullptr;
  }
  std::string name;
  if (auto it = j.find("name"); it == j.end()) {
    error(pointer, "an object needs a \"name\"");
  } else if (!it->is_string()) {
    error(pointer + "/name", std::string("expected a text, got ") + jsonTypeName(*it));
  } else {
    name = it->get<std::string>();
  }
  GameObject& o = world_.createObject(name, parent);
  objects_.push_back(&o);
  if (!parent) roots_.push_back(&o);

  // Only noted during the key loop and handled after it. The JSON object iterates in sorted key
  // order, where "children" precedes "components", yet an object's own components must be made
  // before its children. The pointers stay valid because the document is not changed.
  const json* components = nullptr;
  const json* children = nullptr;
  for (auto& [key, value] : j.items()) {
    const std::string at = pointer + "/" + jsonPointerToken(key);
    // Read above already; the empty branch keeps it from being reported as an unknown key.
    if (key == "name") {
    } else if (key == "tag") {
      if (value.is_string())
        o.setTag(value.get<std::string>());
      else
        error(at, std::string("expected a text, got ") + jsonTypeName(value));
    } else if (key == "active") {
      if (value.is_boolean())
        o.setActive(value.get<bool>());  // no hook runs: objects are made active
      else
        error(at, std::string("expected true or false, got ") + jsonTypeName(value));
    } else if (key == "position" || key == "rotation" || key == "scale") {
      readTransform(o, key, value, at);
    } else if (key == "components") {
      if (value.is_array())
        components = &value;
      else
        error(at, std::string("expected a list of components, got ") + jsonTypeName(value));
    } else if (key == "children") {
      if (value.is_array())
        children = &value;
      else
        error(at, std::string("expected a list of objects, got ") + jsonTypeName(value));
    } else {
      error(at, "unknown key \"" + key + "\" (an object has " + kObjectKeys + ")");
    }
  }
  if (components)
    for (size_t i = 0; i < components->size(); ++i) {
      const std::string at = pointer + "/components/" + std::to_string(i);
      // Guarded one by one, so an exception in one component does not stop those after it.
      guarded(at, [&] { loadComponent(o, (*components)[i], at); });
    }
  if (children && !children->empty()) {
    // Top-level objects have depth 1. With a limit of 3, a grandchild of a top-level object is
    // created but that grandchild's children are not. This also bounds the recursion.
    if (depth >= kMaxDepth) {
      error(pointer + "/children",
            "objects are nested more than " + std::to_string(kMaxDepth) + " levels deep; these children are left out");
    } else {
      for (size_t i = 0; i < children->size(); ++i)
        loadObject((*children)[i], pointer + "/children/" + std::to_string(i), &o, depth + 1);
    }
  }
  return &o;
}

// Each branch starts from the current value because a list of two numbers sets only x and y:
// position [1, 2] keeps the present z. The last branch takes the key to be "scale", so callers
// must pass one of the three keys.
void FileLoader::readTransform(GameObject& o, const std::string& key, const json& value, const std::string& at) {
  FieldLoad ctx = base_;
  ctx.where = file_ + ": " + at;
  if (key == "position") {
    Vec3 v = o.localPosition();
    if (FieldCodec<Vec3>::load(v, value, ctx)) o.setLocalPosition(v);
  } else if (key == "rotation") {
    Vec3 v = o.localEulerAngles();
    if (FieldCodec<Vec3>::load(v, value, ctx)) o.setLocalEulerAngles(v);
  } else {
    Vec3 v = o.localScale();
    if (FieldCodec<Vec3>::load(v, value, ctx)) o.setLocalScale(v);
  }
}

// Until the component is adopted, a mistake leaves the object without it. After that, a bad field
// is only reported and the component stays with its other fields loaded.
void FileLoader::loadComponent(GameObject& o, const json& c, const std::string& pointer) {
  if (!c.is_object())
    return error(pointer, std::string("expected a component {\"type\": ...}, got ") + jsonTypeName(c));
  auto typeIt = c.find("type");
  if (typeIt == c.end()) return error(pointer, "a component needs a \"type\"");
  if (!typeIt->is_string())
    return error(pointer + "/type", std::string("expected a component type name, got ") + jsonTypeName(*typeIt));
  const std::string typeName = typeIt->get<std::string>();
  const ClassInfo* info = TypeRegistry::global().byName(typeName);
  // A registered class without a make function is reported just like an unknown name.
  if (!info || !info->make) return error(pointer + "/type", "no component type named \"" + typeName + "\"");
  if (info->onePerObject)
    for (auto& existing : o.components())
      if (TypeRegistry::global().of(*existing) == info)
        return error(pointer,
                     "\"" + o.name() + "\" already has a " + typeName + " and can have only one; this one is left out");
  std::unique_ptr<Component> made = info->make();
  if (!made) return error(pointer + "/type", "a " + typeName + " could not be made");
  Component& component = o.adoptComponent(std::move(made), /*runCreationHook=*/false);
  // Recorded before its fields are read, so the class checks run even when some of them fail.
  components_.push_back({&component, info, pointer});
  for (auto& [key, value] : c.items()) {
    const std::string at = pointer + "/" + jsonPointerToken(key);
    if (key == "type") continue;
    if (key == "enabled") {
      if (value.is_boolean())
        component.setEnabled(value.get<bool>());  // silent before its creation hook
      else
        error(at, std::string("expected true or false, got ") + jsonTypeName(value));
      continue;
    }
    const FieldInfo* field = info->field(key);
    if (!field || !field->load) {
      error(at, typeName + " has no field \"" + key + "\"");
      continue;
    }
    // A fresh copy per field: the list reader changes where while it runs, and if an element
    // throws, the altered copy is simply discarded.
    FieldLoad ctx = base_;
    ctx.where = file_ + ": " + at;
    guarded(at, [&] { field->load(component, value, ctx); });
  }
}

// The order matters: class checks run after the references are resolved, so they see the final
// field values.
void FileLoader::finish() {
  for (int round = 0; round < kMaxDeferredRounds && !deferred_.empty(); ++round) {
    // Moved out first: a resolver may queue more work while it runs.
    std::vector<std::function<void()>> batch;
    batch.swap(deferred_);
    // The pointer is empty because a resolver carries its own location; this guard only labels
    // exceptions, which then name just the file.
    for (auto& resolve : batch) guarded("", [&] { resolve(); });
  }
  // Whatever is still queued after the last round is dropped.
  deferred_.clear();
  for (auto& loaded : components_)
    for (auto& check : loaded.info->checks)
      guarded(loaded.pointer, [&] { check(*loaded.component, file_ + ": " + loaded.pointer, errors_); });
}

GameObject* FileLoader::findObject(const std::string& ref, std::string& why) const {
  int count = 0;
  GameObject* found = nullptr;
  // The whole ref is compared as a name first, so an object actually named "a/b" is found before
  // "a/b" is tried as a path. Several matches are an error, even if ref contains a slash.
  for (GameObject* o : objects_)
    if (o->name() == ref) {
      ++count;
      found = o;
    }
  if (count == 1) return found;
  if (count > 1) {
    why = std::to_string(count) + " objects are named \"" + ref + "\"; a reference needs a unique name or a path";
    return nullptr;
  }
  if (ref.find('/') != std::string::npos) return followPath(ref, why);
  why = "no object named \"" + ref + "\" in this file";
  return nullptr;
}

// "a/b/c": "a" a root object of the file (or else an object with that unique name), then a child at each step.
GameObject* FileLoader::followPath(const std::string& ref, std::string& why) const {
  std::vector<std::string> steps;
  size_t start = 0;
  // "a/b" yields "a", then start becomes 2 and "b" ends the loop. "a/" and "a//b" yield an empty
  // step, which is refused below.
  for (;;) {
    const size_t slash = ref.find('/', start);
    steps.push_back(ref.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  for (auto& s : steps)
    if (s.empty()) {
      why = "\"" + ref + "\" is not a path of object names";
      return nullptr;
    }
  // Returns the last match and sets count, so the result may be used only when count is 1.
  auto pick = [&](const std::vector<GameObject*>& among, const std::string& name, int& count) {
    GameObject* one = nullptr;
    count = 0;
    for (GameObject* o : among)
      if (o->name() == name) {
        ++count;
        one = o;
      }
    return one;
  };
  int count = 0;
  GameObject* at = pick(roots_, steps[0], count);
  // The wider search runs only when no root matches. A single root "a" is therefore taken even if
  // a nested object is also named "a", while two roots named "a" are an error.
  if (count == 0) at = pick(objects_, steps[0], count);
  if (count != 1) {
    why = count == 0 ? "no object named \"" + steps[0] + "\" in this file (path \"" + ref + "\")"
                     : std::to_string(count) + " objects are named \"" + steps[0] + "\" (path \"" + ref +
                           "\"); a path must start at a unique name";
    return nullptr;
  }
  for (size_t i = 1; i < steps.size(); ++i) {
    std::vector<GameObject*> kids;
    // Children are held as handles; those that no longer resolve are skipped.
    for (auto& k : at->children())
      if (GameObject* child = k.get()) kids.push_back(child);
    GameObject* next = pick(kids, steps[i], count);
    if (count != 1) {
      why = count == 0 ? "\"" + at->name() + "\" has no child named \"" + steps[i] + "\" (path \"" + ref + "\")"
                       : "\"" + at->name() + "\" has " + std::to_string(count) + " children named \"" + steps[i] +
                             "\" (path \"" + ref + "\")";
      return nullptr;
    }
    at = next;
  }
  return at;
}

// The file's JSON, or an error line (and nothing created) when it cannot be read or parsed.
bool readContentFile(const std::string& path, const std::string& shown, json& doc, ContentReport& report) {
  std::string why;
  if (readJsonFile(path, doc, why)) {
    report.parsed = true;
    return true;
  }
  // Lets the caller tell a file that could not be read from one whose content has mistakes.
  report.parsed = false;
  report.errors.push_back(shown + ": " + why);
  return false;
}

void logReport(const ContentReport& report) {
  for (auto& e : report.errors) logError(e);
}

}  // namespace

// Logs here only when reading fails, since loadSceneDocument logs its own report; otherwise lines
// would appear twice.
ContentReport loadSceneFile(World& world, const std::string& path, int sceneId) {
  ContentReport report;
  json doc;
  if (!readContentFile(path, contentDisplayPath(path, world.services().contentDir), doc, report)) {
    logReport(report);
    return report;
  }
  return loadSceneDocument(world, doc, path, sceneId);
}

// Takes JSON that is already parsed; path serves only to name the file in messages.
ContentReport loadSceneDocument(World& world, const json& doc, const std::string& path, int sceneId) {
  ContentReport report;
  report.parsed = true;
  const std::string shown = contentDisplayPath(path, world.services().contentDir);
  {
    // The enclosing block ends the loader before the report is logged and returned, so the world's
    // scene setting is already back by then.
    FileLoader loader(world, shown, sceneId, report.errors);
    try {
      if (!doc.is_object()) {
        loader.error("", std::string("a scene file is an object with \"objects\" (a list), got ") + jsonTypeName(doc));
      } else {
        // Unknown keys are reported without stopping the load.
        for (auto& [key, value] : doc.items())
          if (key != "objects" && key != kGeneratedByKey)
            loader.error("/" + jsonPointerToken(key), "unknown key (a scene file has \"objects\")");
        auto objects = doc.find("objects");
        if (objects == doc.end()) {
          loader.error("", "a scene file needs \"objects\" (a list)");
        } else if (!objects->is_array()) {
          loader.error("/objects", std::string("expected a list of objects, got ") + jsonTypeName(*objects));
        } else {
          for (size_t i = 0; i < objects->size(); ++i)
            loader.loadObject((*objects)[i], "/objects/" + std::to_string(i), nullptr, 1);
        }
      }
      loader.finish();
    } catch (const std::exception& e) {
      // Objects created before the exception stay in the world.
      loader.error("", std::string("loading stopped: ") + e.what());
    }
  }
  logReport(report);
  return report;
}

GameObject* loadPrefabFile(World& world, const std::string& path, ContentReport* report) {
  ContentReport local;
  ContentReport& r = report ? *report : local;
  // A caller's report is reset, so results of an earlier load do not mix with this one.
  r = ContentReport{};
  const std::string shown = contentDisplayPath(path, world.services().contentDir);
  json doc;
  GameObject* root = nullptr;
  if (readContentFile(path, shown, doc, r)) {
    // Objects go into the asset scene rather than one chosen by the caller.
    FileLoader loader(world, shown, kAssetScene, r.errors);
    try {
      if (!doc.is_object()) {
        loader.error("", std::string("a prefab file is an object with \"object\", got ") + jsonTypeName(doc));
      } else {
        for (auto& [key, value] : doc.items())
          if (key != "object" && key != kGeneratedByKey)
            loader.error("/" + jsonPointerToken(key), "unknown key (a prefab file has \"object\")");
        auto object = doc.find("object");
        if (object == doc.end())
          loader.error("", "a prefab file needs \"object\"");
        else
          root = loader.loadObject(*object, "/object", nullptr, 1);
      }
      // root is set before this call, so a prefab whose references or checks fail is still
      // returned; the report tells whether it had errors.
      loader.finish();
    } catch (const std::exception& e) {
      loader.error("", std::string("loading stopped: ") + e.what());
    }
  }
  logReport(r);
  return root;
}

}  // namespace platform
