/*
 * Turns script text into checked commands without running anything. A line is cut into tokens, its
 * first word is looked up in the command table, and the arguments are then checked by the rules of
 * that command. The result is a filled ScriptCommand or a message saying what is wrong, so whoever
 * runs the command can rely on the ranges and non-empty names checked here. parseScript repeats
 * this over a text held in memory. The only shared data is the constant command table.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <map>

#include "platform/content/content_path.h"

namespace app {
namespace {

// Both forms are kept because single arguments are read from the text, while restAsName needs the
// span to cut a name of several words out of the raw line.
struct Token {
  std::string text;           // without quotes
  size_t begin = 0, end = 0;  // span in the line, quotes included
};

// Splits on blanks; double quotes keep blanks (and '#') inside one token; '#' elsewhere ends the line.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Counting '\r' as a blank lets lines that end in CR LF parse like the others.
    if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f') {
      ++i;
      continue;
    }
    // A '#' directly after a word also gets here, since the word loop stops at it: "tap Door#x"
    // taps Door.
    if (c == '#') break;
    Token t;
    t.begin = i;
    if (c == '"') {
      // There is no escape for a quote inside quotes. An empty pair gives a token with empty text,
      // which still counts as an argument, so the commands check for empty names themselves.
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        error = "unterminated quote";
        return false;
      }
      t.text = std::string(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      // A quote ends a bare word too, so a"b c" makes two tokens, a and b c.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#' &&
             line[i] != '"')
        ++i;
      t.text = std::string(line.substr(t.begin, i - t.begin));
    }
    t.end = i;
    out.push_back(std::move(t));
  }
  return true;
}

std::optional<double> parseNumber(const std::string& s) {
  double v = 0;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  // std::from_chars does not accept a leading plus sign, so it is skipped here.
  if (first != last && *first == '+') ++first;
  auto [p, ec] = std::from_chars(first, last, v);
  // Requiring p == last refuses trailing text such as "12abc", and isfinite refuses "inf" and
  // "nan", which from_chars reads as numbers. An empty string fails with an error code.
  if (ec != std::errc() || p != last || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> parseInt(const std::string& s) {
  int v = 0;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (first != last && *first == '+') ++first;
  auto [p, ec] = std::from_chars(first, last, v);
  // "1.5" stops at the dot and is refused; 3000000000 does not fit an int and is refused as out of
  // range.
  if (ec != std::errc() || p != last) return std::nullopt;
  return v;
}

using Kind = ScriptCommand::Kind;

// What each command word takes, for the messages.
const std::map<std::string, std::pair<Kind, const char*>, std::less<>>& commandTable() {
  // parseScriptLine puts each usage text between quotes after "expected". That is why the ads
  // entry holds quotes of its own: they close and reopen the quoting between its three forms.
  static const std::map<std::string, std::pair<Kind, const char*>, std::less<>> table = {
      {"wait", {Kind::Wait, "wait SECONDS"}},
      {"frames", {Kind::Frames, "frames COUNT"}},
      {"step", {Kind::Step, "step SECONDS"}},
      {"down", {Kind::Down, "down X Y"}},
      {"move", {Kind::Move, "move X Y"}},
      {"up", {Kind::Up, "up"}},
      {"tap", {Kind::Tap, "tap NAME"}},
      {"call", {Kind::Call, "call TARGET OP [ARG]"}},
      {"load", {Kind::Load, "load SCENE"}},
      {"setting", {Kind::Setting, "setting KEY [VALUE]"}},
      {"print", {Kind::Print, "print NAME"}},
      {"state", {Kind::State, "state"}},
      {"count", {Kind::Count, "count TAG"}},
      {"find", {Kind::Find, "find NAME"}},
      {"screenshot", {Kind::Screenshot, "screenshot FILE"}},
      {"ads", {Kind::Ads, "ads NETWORK fill|latency|showfail VALUE\", \"ads online|autoclose on|off\" or \"ads close"}},
  };
  return table;
}

// The words after the command as one name: a single (maybe quoted) token, or the raw text of several, so
// names with blanks such as Main Camera need no quotes.
std::string restAsName(std::string_view line, const std::vector<Token>& tokens) {
  // Needs at least one token after the command, so callers check the count first. With several
  // tokens the raw text is taken as typed, inner blanks and quotes included, but without a
  // trailing comment.
  if (tokens.size() == 2) return tokens[1].text;
  return std::string(line.substr(tokens[1].begin, tokens.back().end - tokens[1].begin));
}

// Returns an empty string when the value is fine. Both ends are allowed, so 0 and 3600 pass.
std::string secondsCheck(const std::string& word, double s) {
  if (s < 0) return word + ": seconds must not be negative";
  if (s > kMaxScriptSeconds) return word + ": at most " + std::to_string(int(kMaxScriptSeconds)) + " seconds";
  return {};
}

std::optional<bool> parseOnOff(const std::string& s) {
  if (s == "on") return true;
  if (s == "off") return false;
  return std::nullopt;
}

std::optional<platform::AdNetworkId> parseNetwork(const std::string& s) {
  // Compares with adNetworkName, so scripts spell a network exactly as the state report prints it.
  for (auto id : {platform::AdNetworkId::Admob, platform::AdNetworkId::FB, platform::AdNetworkId::Vidora})
    if (s == platform::adNetworkName(id)) return id;
  return std::nullopt;
}

// The words after "ads"; an empty result is a command, else why the line is not one.
std::string parseAds(const std::vector<Token>& tokens, const std::string& usage, ScriptCommand& cmd) {
  using Action = ScriptCommand::AdsAction;
  // Leaves out the word "ads" itself, so tokens[argc] is the last argument.
  const size_t argc = tokens.size() - 1;
  if (argc == 0) return usage;
  const std::string& first = tokens[1].text;
  if (first == "close") {
    if (argc != 1) return "expected \"ads close\"";
    cmd.adsAction = Action::Close;
    return {};
  }
  if (first == "online" || first == "autoclose") {
    // A wrong number of words and a word other than on or off both end in the same message.
    auto on = argc == 2 ? parseOnOff(tokens[2].text) : std::nullopt;
    if (!on) return "expected \"ads " + first + " on|off\"";
    cmd.adsAction = first == "online" ? Action::Online : Action::AutoClose;
    cmd.on = *on;
    return {};
  }
  // The switch words were tried first, so anything left must be a network. On a later error the
  // half-filled cmd is dropped by the caller.
  cmd.network = parseNetwork(first);
  if (!cmd.network)
    return "ads: unknown network or switch \"" + first + "\" (Admob, FB, Vidora, online, autoclose, close)";
  if (argc < 2) return "expected \"ads " + first + " fill|latency|showfail VALUE\"";
  const std::string& what = tokens[2].text;
  if (what == "latency") {
    if (argc != 3) return "expected \"ads " + first + " latency SECONDS\"";
    auto s = parseNumber(tokens[3].text);
    if (!s) return "ads latency: \"" + tokens[3].text + "\" is not a number";
    if (auto why = secondsCheck("ads latency", *s); !why.empty()) return why;
    cmd.adsAction = Action::Latency;
    cmd.seconds = *s;
    return {};
  }
  if (what != "fill" && what != "showfail") return "ads: unknown switch \"" + what + "\" (fill, latency or showfail)";
  auto on = argc == 3 ? parseOnOff(tokens[3].text) : std::nullopt;
  if (!on) return "expected \"ads " + first + " " + what + " on|off\"";
  cmd.adsAction = what == "fill" ? Action::Fill : Action::ShowFail;
  cmd.on = *on;
  return {};
}

}  // namespace

std::optional<ScriptLine> parseScriptLine(std::string_view text, int number) {
  ScriptLine result;
  result.number = number;
  std::vector<Token> tokens;
  // An unterminated quote is reported even when nothing came before it, because this test precedes
  // the one for an empty line.
  if (!tokenize(text, tokens, result.error)) return result;
  if (tokens.empty()) return std::nullopt;

  const std::string& word = tokens[0].text;
  auto entry = commandTable().find(word);
  if (entry == commandTable().end()) {
    result.error = "unknown command \"" + word + "\"";
    return result;
  }
  const Kind kind = entry->second.first;
  const std::string usage = std::string("expected \"") + entry->second.second + "\"";
  const size_t argc = tokens.size() - 1;
  // Returns a copy of the result whose command is still empty; the command is set only at the very
  // end, so a line carries either a command or an error.
  auto fail = [&](std::string why) {
    result.error = std::move(why);
    return result;
  };

  ScriptCommand cmd;
  cmd.kind = kind;
  switch (kind) {
    case Kind::Wait:
    case Kind::Step: {
      if (argc != 1) return fail(usage);
      auto s = parseNumber(tokens[1].text);
      if (!s) return fail(word + ": \"" + tokens[1].text + "\" is not a number");
      if (auto why = secondsCheck(word, *s); !why.empty()) return fail(why);
      cmd.seconds = *s;
      break;
    }
    case Kind::Frames: {
      if (argc != 1) return fail(usage);
      auto n = parseInt(tokens[1].text);
      if (!n) return fail("frames: \"" + tokens[1].text + "\" is not a whole number");
      // A count of 0 is valid and runs no frame.
      if (*n < 0 || *n > kMaxScriptFrames)
        return fail("frames: the count must be 0 to " + std::to_string(kMaxScriptFrames));
      cmd.frames = *n;
      break;
    }
    case Kind::Down:
    case Kind::Move: {
      if (argc != 2) return fail(usage);
      auto x = parseNumber(tokens[1].text), y = parseNumber(tokens[2].text);
      if (!x || !y) return fail(word + ": X and Y must be numbers");
      // Checked on the doubles, before they are narrowed to float.
      if (std::fabs(*x) > 1e6 || std::fabs(*y) > 1e6) return fail(word + ": point out of range");
      cmd.x = static_cast<float>(*x);
      cmd.y = static_cast<float>(*y);
      break;
    }
    case Kind::Up:
    case Kind::State:
      if (argc != 0) return fail(usage);
      break;
    case Kind::Tap:
    case Kind::Load:
    case Kind::Print:
    case Kind::Count:
    case Kind::Find:
    case Kind::Screenshot:
      // Must come before restAsName, which reads tokens[1].
      if (argc == 0) return fail(usage);
      cmd.name = restAsName(text, tokens);
      // "@" alone names no component type.
      if (cmd.name.empty() || (cmd.name == "@" && (kind == Kind::Tap || kind == Kind::Print))) return fail(usage);
      if (kind == Kind::Load && !platform::isSceneName(cmd.name))
        return fail("load: " + platform::notASceneName(cmd.name));
      break;
    case Kind::Call: {
      if (argc < 2 || argc > 3) return fail(usage);
      cmd.name = tokens[1].text;
      cmd.op = tokens[2].text;
      if (cmd.name.empty() || cmd.name == "@" || cmd.op.empty()) return fail(usage);
      if (argc == 3) {
        // "call Door Open 3" passes the integer 3, while 1.5 or fast goes on as text. Quotes are
        // gone by now, so a quoted "3" is an integer as well.
        if (auto n = parseInt(tokens[3].text))
          cmd.intArg = *n;
        else
          cmd.textArg = tokens[3].text;
      }
      break;
    }
    case Kind::Setting: {
      if (argc < 1 || argc > 2) return fail(usage);
      cmd.name = tokens[1].text;
      if (cmd.name.empty()) return fail(usage);
      // Without a value intArg stays empty, which is how the runner tells reading a setting from
      // writing it.
      if (argc == 2) {
        auto n = parseInt(tokens[2].text);
        if (!n) return fail("setting: the value \"" + tokens[2].text + "\" is not a whole number");
        cmd.intArg = *n;
      }
      break;
    }
    case Kind::Ads:
      if (auto why = parseAds(tokens, usage, cmd); !why.empty()) return fail(why);
      break;
  }
  result.command = std::move(cmd);
  return result;
}

std::vector<ScriptLine> parseScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack a newline; it then runs to the end of the text, and start moves past
    // the size to end the loop.
    if (end == std::string_view::npos) end = text.size();
    ++number;
    // Blank and comment lines are dropped but still counted: "wait 1", an empty line and "up" give
    // the numbers 1 and 3.
    if (auto line = parseScriptLine(text.substr(start, end - start), number)) lines.push_back(std::move(*line));
    start = end + 1;
  }
  return lines;
}

}  // namespace app
