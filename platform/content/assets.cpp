/*
 * Builds the game's catalogue of art and sound from a content folder. Assets::scan drives it:
 * sprite files give names and sizes, sprites.json then adjusts them, collections pick sprites by
 * name, and sounds come last. The order matters, because a collection keeps the sprite handle it
 * finds at that moment. Bad content is logged and passed over, or given a default, so that one
 * broken file does not end the scan. Art is never decoded here: sizes come from the PNG header or
 * the root tag of the SVG.
 */
#include "platform/content/assets.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "platform/content/content_path.h"
#include "platform/content/field_codec.h"
#include "platform/content/json_file.h"
#include "platform/log/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Art sizes outside this many pixels a side are taken as a broken header.
constexpr double kMinArtPixels = 0.01;
constexpr double kMaxArtPixels = 1e6;

std::string lowerExtension(const fs::path& p) {
  std::string ext = p.extension().string();
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold in a non-ASCII name.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

// Regular files below `dir` whose extension is one of `exts`, in a stable order.
std::vector<fs::path> filesUnder(const fs::path& dir, std::initializer_list<std::string_view> exts, bool recursive) {
  std::vector<fs::path> out;
  std::error_code ec;
  // A missing folder gives an empty list and no message, so a game without sounds, say, is not an
  // error.
  if (!fs::is_directory(dir, ec)) return out;
  auto consider = [&](const fs::directory_entry& entry) {
    std::error_code fileEc;
    if (!entry.is_regular_file(fileEc)) return;
    const std::string ext = lowerExtension(entry.path());
    for (auto e : exts)
      if (ext == e) out.push_back(entry.path());
  };
  if (recursive) {
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
    // increment(ec) reports a failure through ec instead of throwing; the walk then stops and what
    // was found so far is kept.
    for (; !ec && it != end; it.increment(ec)) consider(*it);
  } else {
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) consider(*it);
  }
  // Directory order differs between file systems. Sorting makes the choice between two files of
  // one name, and the order of the log lines, the same everywhere.
  std::sort(out.begin(), out.end(),
            [](const fs::path& a, const fs::path& b) { return a.generic_string() < b.generic_string(); });
  return out;
}

// The first `limit` bytes of a file, or false when it cannot be read.
bool readPrefix(const fs::path& file, size_t limit, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  // Art files are mostly a few KiB: a buffer of the whole limit for each would cost more than reading them.
  std::error_code ec;
  if (const uintmax_t size = fs::file_size(file, ec); !ec && size < limit) limit = static_cast<size_t>(size);
  out.assign(limit, '\0');
  in.read(out.data(), static_cast<std::streamsize>(limit));
  if (in.bad()) return false;
  // A file shorter than the limit sets the stream's fail bit but not its bad bit, so it still
  // counts as read; the text is cut to the bytes that really came.
  out.resize(static_cast<size_t>(in.gcount()));
  return true;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A leading number of `s`; the rest is left in `s`.
bool takeNumber(std::string_view& s, double& out) {
  // std::from_chars does not accept a leading plus sign, so it is dropped first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || end == s.data()) return false;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  // std::from_chars also reads "inf" and "nan", which are no use as sizes. The text has been
  // consumed by then even when the answer is false.
  return std::isfinite(out);
}

// An SVG length in pixels: a plain number or one in px. Other units cannot be turned into pixels here.
bool parsePixelLength(std::string_view s, double& out) {
  s = trim(s);
  if (!takeNumber(s, out)) return false;
  s = trim(s);
  // "120px", " 120 " and "120 px" all give 120, while "10mm" leaves "mm" over and is refused. The
  // result may already have been written when this returns false.
  return (s.empty() || s == "px") && out >= kMinArtPixels && out <= kMaxArtPixels;
}

// A length in any unit that is a number from kMinArtPixels to kMaxArtPixels.
bool positiveLength(std::string_view s) {
  s = trim(s);
  double v = 0;
  // What follows the number is not looked at, so "50%" and "10mm" pass while "0" and "auto" do
  // not. This only tells whether a length is sensible; parsePixelLength tells whether it is in
  // pixels.
  return takeNumber(s, v) && v >= kMinArtPixels && v <= kMaxArtPixels;
}

// Reads four numbers parted by spaces or commas: "0 0 200 100" gives w = 200 and h = 100. The
// first two must be numbers too, but only the last two are used and range checked.
bool parseViewBox(std::string_view s, double& w, double& h) {
  double v[4];
  for (int i = 0; i < 4; ++i) {
    while (!s.empty() && (isSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
    if (!takeNumber(s, v[i])) return false;
  }
  if (!trim(s).empty()) return false;
  w = v[2];
  h = v[3];
  return w >= kMinArtPixels && h >= kMinArtPixels && w <= kMaxArtPixels && h <= kMaxArtPixels;
}

// The attributes of the root <svg> element of `text`.
bool svgRootAttributes(const std::string& text, std::vector<std::pair<std::string, std::string>>& attrs,
                       std::string& why) {
  size_t i = 0;
  for (;;) {
    // Anything before the first tag, such as a byte order mark, is skipped by searching for the
    // bracket.
    i = text.find('<', i);
    if (i == std::string::npos) return why = "no <svg> element", false;
    if (text.compare(i, 4, "<!--") == 0) {
      const size_t end = text.find("-->", i + 4);
      if (end == std::string::npos) return why = "unterminated comment before <svg>", false;
      // Continues after the comment's end, so that an "<svg" written inside a comment is not taken
      // for the root.
      i = end + 3;
    } else if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
      const size_t end = text.find('>', i + 2);
      if (end == std::string::npos) return why = "unterminated declaration before <svg>", false;
      i = end + 1;
    } else if (text.compare(i, 4, "<svg") == 0 && i + 4 < text.size() &&
               (isSpace(text[i + 4]) || text[i + 4] == '>' || text[i + 4] == '/')) {
      // The character after "<svg" was checked above, so a longer element name that merely starts
      // with svg is not accepted as the root.
      i += 4;
      break;
    } else {
      return why = "the root element is not <svg>", false;
    }
  }
  for (;;) {
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size()) return why = "the <svg> tag is not closed", false;
    // Either character ends the tag: the root may be closed at once, as in "<svg/>". An attribute
    // value holding one of them does not get here, as values are skipped whole below.
    if (text[i] == '>' || text[i] == '/') return true;
    const size_t nameStart = i;
    while (i < text.size() && !isSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/') ++i;
    std::string name = text.substr(nameStart, i - nameStart);
    while (i < text.size() && isSpace(text[i])) ++i;
    // The name is dropped and the loop goes on at the current character. At least one character of
    // name was consumed on this path, so the loop cannot stand still.
    if (i >= text.size() || text[i] != '=') continue;  // an attribute without a value
    ++i;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
      return why = "malformed attribute \"" + name + "\"", false;
    const char quote = text[i++];
    // The value runs to the same kind of quote that opened it, so the other kind may appear
    // inside. It is stored as written, with entities left undecoded.
    const size_t end = text.find(quote, i);
    if (end == std::string::npos) return why = "the <svg> tag is not closed", false;
    attrs.emplace_back(std::move(name), text.substr(i, end - i));
    i = end + 1;
  }
}

bool svgPixelSize(const fs::path& file, double& w, double& h, std::string& why) {
  std::string text;
  // Only the root tag matters, so a large drawing is not read whole; the tag has to end within
  // these first 256 KiB.
  if (!readPrefix(file, 256 * 1024, text)) return why = "cannot read the file", false;
  return svgDeclaredSize(text, w, h, why);
}

bool pngPixelSize(const fs::path& file, double& w, double& h, std::string& why) {
  std::string b;
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // 4 each for width and height.
  if (!readPrefix(file, 24, b)) return why = "cannot read the file", false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 24 ||
      !std::equal(kSignature, kSignature + 8, b.begin(),
                  [](unsigned char s, char c) { return s == static_cast<unsigned char>(c); }) ||
      b.compare(12, 4, "IHDR") != 0)
    return why = "not a PNG file", false;
  // PNG stores numbers with the high byte first: 00 00 01 2C becomes 1 * 256 + 44 = 300. The cast
  // keeps bytes above 7F from being sign extended into the higher bits.
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
    return v;
  };
  w = be32(16);
  h = be32(20);
  if (w <= 0 || h <= 0 || w > kMaxArtPixels || h > kMaxArtPixels)
    return why = "the PNG header has no usable size", false;
  return true;
}

// Names content files in messages and as stored paths.
struct ContentFiles {
  std::string contentDir;
  std::string shown(const fs::path& p) const { return contentDisplayPath(p.string(), contentDir); }
  // Makes the stored path independent of later changes of the working directory; if the path
  // cannot be made absolute it is kept as given, only normalised.
  static std::string absolute(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal().string();
  }
};

// Sprites by file stem; of two files with one stem the first in path order wins.
void scanSprites(Assets& assets, const ContentFiles& files, const fs::path& dir) {
  std::map<std::string, fs::path> seen;
  for (const fs::path& file : filesUnder(dir, {".svg", ".png"}, true)) {
    // The folder is not part of the name, so sprites in different subfolders share one set of
    // names. With button.png and button.svg side by side, the PNG sorts first and wins.
    const std::string name = file.stem().string();
    if (auto it = seen.find(name); it != seen.end()) {
      logError(files.shown(file) + ": another sprite is named \"" + name + "\" (" + files.shown(it->second) +
               "); this one is ignored");
      continue;
    }
    // The name is taken before the size is read, so a file with a broken header still keeps out a
    // later one of the same name.
    seen.emplace(name, file);
    SpriteAsset sprite;
    sprite.name = name;
    sprite.file = ContentFiles::absolute(file);
    double w = 0, h = 0;
    std::string why;
    const bool sized = lowerExtension(file) == ".png" ? pngPixelSize(file, w, h, why) : svgPixelSize(file, w, h, why);
    if (sized) {
      // Pixels become world units: 300 px wide at 100 px per unit is 3 units.
      sprite.width = static_cast<float>(w / double(kArtPixelsPerUnit));
      sprite.height = static_cast<float>(h / double(kArtPixelsPerUnit));
    } else {
      logError(files.shown(file) + ": " + why + "; the sprite is 1 x 1 units");
    }
    assets.addSprite(std::move(sprite));
  }
}

// sprites.json: {"name": {"pivot": [x, y], "size": [w, h]}} over the scanned sprites.
void applySpriteMetadata(Assets& assets, const ContentFiles& files, const fs::path& file) {
  std::error_code ec;
  // The metadata is optional, so its absence is not reported.
  if (!fs::exists(file, ec)) return;
  const std::string where = files.shown(file);
  nlohmann::json meta;
  std::string why;
  if (!readJsonFile(file.string(), meta, why)) return logError(where + ": " + why);
  if (!meta.is_object()) return logError(where + ": expected an object of sprite names, got " + jsonTypeName(meta));
  for (auto& [name, entry] : meta.items()) {
    if (name == kGeneratedByKey) continue;  // the tool that wrote the file, for people
    const std::string pointer = where + ": /" + jsonPointerToken(name);
    SpriteRef existing = assets.sprite(name);
    if (!existing) {
      logError(pointer + ": no sprite named \"" + name + "\"");
      continue;
    }
    if (!entry.is_object()) {
      logError(pointer + ": expected an object with \"pivot\" and/or \"size\", got " + jsonTypeName(entry));
      continue;
    }
    // Registered sprites are shared as const, so the change is made on a copy that replaces the
    // entry below. Handles taken earlier go on showing the old values.
    SpriteAsset changed = *existing;
    std::vector<std::string> errors;
    for (auto& [field, value] : entry.items()) {
      FieldLoad ctx;
      ctx.where = pointer + "/" + jsonPointerToken(field);
      ctx.errors = &errors;
      if (field == "pivot") {
        FieldCodec<Vec2>::load(changed.pivot, value, ctx);
      } else if (field == "size") {
        // Starts from the present size and is copied back only when both sides are above 0, so a
        // refused size leaves the scanned one in place.
        Vec2 size{changed.width, changed.height};
        if (!FieldCodec<Vec2>::load(size, value, ctx)) continue;
        if (size.x > 0 && size.y > 0) {
          changed.width = size.x;
          changed.height = size.y;
        } else {
          ctx.error("a size must be greater than 0");
        }
      } else {
        ctx.error("unknown field \"" + field + "\" (a sprite has \"pivot\" and \"size\")");
      }
    }
    for (auto& e : errors) logError(e);
    // Stored even when some fields were refused: a good pivot still counts beside a bad size.
    assets.addSprite(std::move(changed));
  }
}

// One frame of a collection, or false (with an error line) when it cannot be used.
bool readFrame(const Assets& assets, const SpriteCollection& collection, const nlohmann::json& f, const std::string& at,
               SpriteCollection::Frame& frame) {
  if (!f.is_object()) {
    logError(at + ": expected a frame {\"id\", \"name\", \"sprite\"}, got " + jsonTypeName(f));
    return false;
  }
  // Unknown keys are only reported; the frame stays usable.
  for (auto& [key, value] : f.items())
    if (key != "id" && key != "name" && key != "sprite")
      logError(at + "/" + jsonPointerToken(key) + ": unknown key (a frame has \"id\", \"name\" and \"sprite\")");
  long long id = 0;
  auto idIt = f.find("id");
  // The bounds are those of int, so the narrowing cast below cannot change the value.
  if (idIt == f.end() || !jsonToInteger(*idIt, std::numeric_limits<int>::min(),
                                        static_cast<unsigned long long>(std::numeric_limits<int>::max()), id)) {
    logError(at + "/id: a frame needs an integer \"id\"");
    return false;
  }
  frame.id = static_cast<int>(id);
  auto nameIt = f.find("name");
  if (nameIt == f.end() || !nameIt->is_string()) {
    logError(at + "/name: a frame needs a \"name\" text");
    return false;
  }
  frame.name = nameIt->get<std::string>();
  auto spriteIt = f.find("sprite");
  if (spriteIt == f.end() || !spriteIt->is_string()) {
    logError(at + "/sprite: a frame needs a \"sprite\" name");
    return false;
  }
  frame.sprite = assets.sprite(spriteIt->get<std::string>());
  if (!frame.sprite) {
    logError(at + "/sprite: no sprite named \"" + spriteIt->get<std::string>() + "\"");
    return false;
  }
  // The collection holds the frames accepted so far, so of two frames with one id or one name the
  // earlier stays and lookups have a single answer.
  if (const SpriteCollection::Frame* same = collection.frame(frame.id)) {
    logError(at + "/id: frame id " + std::to_string(frame.id) + " is already used by frame \"" + same->name + "\"");
    return false;
  }
  for (auto& other : collection.frames)
    if (other.name == frame.name) {
      logError(at + "/name: another frame is named \"" + frame.name + "\"");
      return false;
    }
  return true;
}

// collections/NAME.json: {"name": "...", "frames": [{"id": 0, "name": "up", "sprite": "button_up"}]}.
void readCollection(Assets& assets, const ContentFiles& files, const fs::path& file) {
  const std::string where = files.shown(file);
  nlohmann::json doc;
  std::string why;
  if (!readJsonFile(file.string(), doc, why)) return logError(where + ": " + why);
  if (!doc.is_object())
    return logError(where + ": expected an object with \"name\" and \"frames\", got " + jsonTypeName(doc));
  for (auto& [key, value] : doc.items())
    if (key != "name" && key != "frames")
      logError(where + ": /" + jsonPointerToken(key) + ": unknown key (a collection has \"name\" and \"frames\")");
  SpriteCollection collection;
  // The file's stem serves as the name until the document gives a usable one.
  collection.name = file.stem().string();
  if (auto it = doc.find("name"); it == doc.end() || !it->is_string() || it->get<std::string>().empty())
    logError(where + ": /name: a collection needs a \"name\" text; using \"" + collection.name + "\"");
  else
    collection.name = it->get<std::string>();
  // Checked only once the final name is known, since addCollection would otherwise replace the
  // earlier collection without a word.
  if (assets.collection(collection.name))
    return logError(where + ": another collection is named \"" + collection.name + "\"; this one is ignored");
  auto frames = doc.find("frames");
  if (frames == doc.end() || !frames->is_array()) {
    logError(where + ": /frames: expected a list of frames, got " +
             (frames == doc.end() ? std::string("nothing") : std::string(jsonTypeName(*frames))));
  } else {
    // A refused frame is left out and the rest still load. The index in messages is the position
    // in the file, which can differ from the position in the collection.
    for (size_t i = 0; i < frames->size(); ++i) {
      SpriteCollection::Frame frame;
      if (readFrame(assets, collection, (*frames)[i], where + ": /frames/" + std::to_string(i), frame))
        collection.frames.push_back(std::move(frame));
    }
  }
  // A collection whose frames are missing or all refused is still registered, just empty, so
  // looking it up by name succeeds.
  assets.addCollection(std::move(collection));
}

// Sounds by file stem, like sprites.
void scanSounds(Assets& assets, const ContentFiles& files, const fs::path& dir) {
  std::map<std::string, fs::path> seen;
  for (const fs::path& file : filesUnder(dir, {".ogg", ".wav"}, true)) {
    const std::string name = file.stem().string();
    if (auto it = seen.find(name); it != seen.end()) {
      logError(files.shown(file) + ": another sound is named \"" + name + "\" (" + files.shown(it->second) +
               "); this one is ignored");
      continue;
    }
    seen.emplace(name, file);
    // Only the path is recorded; the sound file is not opened here.
    assets.addSound({name, ContentFiles::absolute(file)});
  }
}

}  // namespace

// Decides in two steps: first each size given must be usable, then width and height in pixels win
// over the viewBox. With 100% for both and a viewBox of "0 0 200 50" the answer is 200 x 50; a
// width of "0" fails even beside a good viewBox. The outputs mean something only when this returns
// true.
bool svgDeclaredSize(const std::string& text, double& w, double& h, std::string& why) {
  std::vector<std::pair<std::string, std::string>> attrs;
  if (!svgRootAttributes(text, attrs, why)) return false;
  const std::string* width = nullptr;
  const std::string* height = nullptr;
  const std::string* viewBox = nullptr;
  for (auto& [name, value] : attrs) {
    if (name == "width")
      width = &value;
    else if (name == "height")
      height = &value;
    else if (name == "viewBox")
      viewBox = &value;
  }
  // Every size given must be usable, not just the one used here: the SVG reader may take another.
  const bool usable = (!width || positiveLength(*width)) && (!height || positiveLength(*height));
  double boxW = 0, boxH = 0;
  // The box is parsed even when width and height will do, because a viewBox that cannot be read
  // refuses the whole text.
  const bool box = viewBox && parseViewBox(*viewBox, boxW, boxH);
  if (usable && (!viewBox || box)) {
    if (width && height && parsePixelLength(*width, w) && parsePixelLength(*height, h)) return true;
    if (box) {
      w = boxW;
      h = boxH;
      return true;
    }
  }
  why =
      "the <svg> root has no usable size (a width and height in px from 0.01 to a million, or a viewBox; "
      "none of them 0 or less)";
  return false;
}

int SpriteCollection::frameId(const std::string& frameName) const {
  for (auto& f : frames)
    if (f.name == frameName) return f.id;
  return -1;
}

// The pointer leads into the frames vector, so it holds only until that vector changes.
const SpriteCollection::Frame* SpriteCollection::frame(int id) const {
  for (auto& f : frames)
    if (f.id == id) return &f;
  return nullptr;
}

// An unknown name gives an empty handle, without a message; the caller decides whether that is an
// error. A handle keeps its sprite alive even after the entry is replaced.
SpriteRef Assets::sprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

SoundRef Assets::sound(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second;
}

// Points at the map's own entry. Adding other collections leaves it valid, but adding one of the
// same name overwrites what it points to.
const SpriteCollection* Assets::collection(const std::string& name) const {
  auto it = collections_.find(name);
  return it == collections_.end() ? nullptr : &it->second;
}

void Assets::addSprite(SpriteAsset sprite) {
  std::string name = sprite.name;
  // The name was copied first because the right side of an assignment is evaluated before the
  // left: sprite.name would already be moved from when used as the key.
  sprites_[name] = std::make_shared<const SpriteAsset>(std::move(sprite));
}

void Assets::addSound(SoundAsset sound) {
  std::string name = sound.name;
  sounds_[name] = std::make_shared<const SoundAsset>(std::move(sound));
}

void Assets::addCollection(SpriteCollection collection) {
  std::string name = collection.name;
  collections_[name] = std::move(collection);
}

// Adds to what is already registered and clears nothing; a scanned sprite or sound replaces one
// registered earlier under its name, whereas a scanned collection gives way to it.
void Assets::scan(const std::string& contentDir) {
  std::error_code ec;
  const fs::path root(contentDir);
  if (!fs::is_directory(root, ec)) {
    logError("content folder \"" + contentDir + "\" not found: no sprites or sounds");
    return;
  }
  const ContentFiles files{contentDir};
  scanSprites(*this, files, root / "sprites");
  applySpriteMetadata(*this, files, root / "sprites" / "sprites.json");
  for (const fs::path& file : filesUnder(root / "sprites" / "collections", {".json"}, false))
    readCollection(*this, files, file);
  scanSounds(*this, files, root / "sounds");
}

}  // namespace platform
