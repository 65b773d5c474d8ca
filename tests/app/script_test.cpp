/*
 * Checks the script parser by turning each parsed line back into text and comparing it with a
 * table, so one string covers the command kind, its arguments or the exact error message. A single
 * line goes through parseScriptLine and show; a second test gives parseScript a whole text and
 * looks at the resulting entries directly, because show leaves line numbers out. No engine runs
 * here: the commands are parsed but not carried out.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

// A readable form of a parsed line, so the table shows everything the parser decided.
std::string show(const std::optional<app::ScriptLine>& line) {
  // An empty optional means the line holds nothing to do (blank or only a note), which differs
  // from a line that failed: that one has a value, but no command inside it.
  if (!line) return "<none>";
  // The prefix is added here; the parser's own message does not contain it, as the direct check of
  // "bogus" further down shows.
  if (!line->command) return "error: " + line->error;
  const ScriptCommand& c = *line->command;
  // Indexed by the numeric value of Kind, so the words must stay in the enum's order. A kind added
  // in the middle of the enum shifts the names after it, and one added at the end without a word
  // here reads past the array.
  static const char* names[] = {"wait", "frames",  "step",  "down",  "move",  "up",   "tap",        "call",
                                "load", "setting", "print", "state", "count", "find", "screenshot", "ads"};
  // Follows the order of AdsAction in the same way.
  static const char* actions[] = {"fill", "latency", "showfail", "online", "autoclose", "close"};
  std::string s = names[static_cast<int>(c.kind)];
  switch (c.kind) {
    case Kind::Wait:
    case Kind::Step:
      // std::to_string prints a floating-point value with six decimals, which is why "wait 0.5" is
      // expected as "wait 0.500000", while the whole number in "frames 3" stays "3".
      s += " " + std::to_string(c.seconds);
      break;
    case Kind::Frames:
      s += " " + std::to_string(c.frames);
      break;
    case Kind::Down:
    case Kind::Move:
      s += " " + std::to_string(c.x) + " " + std::to_string(c.y);
      break;
    case Kind::Ads:
      // The network is optional: "ads online off" applies to no single network and shows none,
      // while "ads FB fill on" names one.
      if (c.network) s += std::string(" ") + platform::adNetworkName(*c.network);
      s += std::string(" ") + actions[static_cast<int>(c.adsAction)];
      // Latency carries seconds, close carries nothing, and the remaining actions carry a switch.
      // So "ads Vidora latency 2.5" becomes "ads", " Vidora", " latency", " 2.500000", and "ads
      // close" ends after the action.
      if (c.adsAction == ScriptCommand::AdsAction::Latency)
        s += " " + std::to_string(c.seconds);
      else if (c.adsAction != ScriptCommand::AdsAction::Close)
        s += c.on ? " on" : " off";
      break;
    // The other kinds have no numbers of their own to show; their names and arguments are added
    // below.
    default:
      break;
  }
  // The brackets make the exact extent of a name visible, so stripped quotes and kept inner blanks
  // can be told apart: print "Main Camera" gives [Main Camera].
  if (!c.name.empty()) s += " [" + c.name + "]";
  if (!c.op.empty()) s += " op[" + c.op + "]";
  // Integer and text arguments are marked differently because the parser chooses between them: 3
  // and -3 become int, whereas 2.5 is not a whole number and stays text.
  if (c.intArg) s += " int(" + std::to_string(*c.intArg) + ")";
  if (c.textArg) s += " text(" + *c.textArg + ")";
  return s;
}

// One script line and the exact text show must give for it.
struct Case {
  const char* line;
  const char* expected;
};

TEST(ScriptParser, LinesToCommandsOrErrors) {
  // Error rows pin the full wording, so changing a parser message means changing its row. Some
  // rows separate two kinds of refusal: "frames -2" is a whole number outside the range, while
  // "frames 99999999999" is not accepted as a whole number at all; "wait 1e9" is a number, but
  // over the 3600-second limit.
  const std::vector<Case> cases = {
      // Nothing to do.
      {"", "<none>"},
      {"   \t ", "<none>"},
      {"# just a note", "<none>"},
      {"   # indented note", "<none>"},
      // Timing.
      {"wait 0.5", "wait 0.500000"},
      {"wait 2 # comment after", "wait 2.000000"},
      {"wait 0", "wait 0.000000"},
      {"wait -1", "error: wait: seconds must not be negative"},
      {"wait soon", "error: wait: \"soon\" is not a number"},
      {"wait nan", "error: wait: \"nan\" is not a number"},
      {"wait inf", "error: wait: \"inf\" is not a number"},
      {"wait 1e9", "error: wait: at most 3600 seconds"},
      {"wait", "error: expected \"wait SECONDS\""},
      {"wait 1 2", "error: expected \"wait SECONDS\""},
      {"step 0.25", "step 0.250000"},
      {"frames 3", "frames 3"},
      {"frames 0", "frames 0"},
      {"frames 1.5", "error: frames: \"1.5\" is not a whole number"},
      {"frames -2", "error: frames: the count must be 0 to 1000000"},
      {"frames 99999999999", "error: frames: \"99999999999\" is not a whole number"},
      // Pointer.
      {"down 1.5 -2", "down 1.500000 -2.000000"},
      {"move -7.5 5", "move -7.500000 5.000000"},
      {"down 1", "error: expected \"down X Y\""},
      {"move a b", "error: move: X and Y must be numbers"},
      {"up", "up"},
      {"up now", "error: expected \"up\""},
      // Names: blanks inside need no quotes, quotes are stripped, '#' inside quotes stays.
      {"tap playBtn", "tap [playBtn]"},
      {"print Main Camera", "print [Main Camera]"},
      {"print \"Main Camera\" # the camera", "print [Main Camera]"},
      {"find \"odd#name\"", "find [odd#name]"},
      {"tap", "error: expected \"tap NAME\""},
      {"print \"unclosed", "error: unterminated quote"},
      {"load secondScene", "load [secondScene]"},
      {"load Scene_2-b", "load [Scene_2-b]"},
      // A scene is a plain name inside the scenes folder.
      {"load /etc/passwd", "error: load: \"/etc/passwd\" is not a scene name (letters, digits, _ and -)"},
      {"load ../secondScene", "error: load: \"../secondScene\" is not a scene name (letters, digits, _ and -)"},
      {"load second Scene", "error: load: \"second Scene\" is not a scene name (letters, digits, _ and -)"},
      {"count Player", "count [Player]"},
      {"screenshot out/shot.png", "screenshot [out/shot.png]"},
      {"state", "state"},
      {"state now", "error: expected \"state\""},
      // "@Type" as in call; "@" alone names nothing.
      {"tap @PixkitButton", "tap [@PixkitButton]"},
      {"print @AdsManager", "print [@AdsManager]"},
      {"tap @", "error: expected \"tap NAME\""},
      {"print @", "error: expected \"print NAME\""},
      // Calls: integer, text or no argument.
      {"call audio Play", "call [audio] op[Play]"},
      {"call @AudioSource Play", "call [@AudioSource] op[Play]"},
      {"call bar SetFill 3", "call [bar] op[SetFill] int(3)"},
      {"call bar SetFill -3", "call [bar] op[SetFill] int(-3)"},
      {"call label SetText hello", "call [label] op[SetText] text(hello)"},
      {"call label SetText 2.5", "call [label] op[SetText] text(2.5)"},
      {"call label SetText \"two words\"", "call [label] op[SetText] text(two words)"},
      {"call \"Main Camera\" Shake", "call [Main Camera] op[Shake]"},
      {"call audio", "error: expected \"call TARGET OP [ARG]\""},
      {"call a b c d", "error: expected \"call TARGET OP [ARG]\""},
      {"call @ Play", "error: expected \"call TARGET OP [ARG]\""},
      // Settings.
      {"setting Consent_Accepted", "setting [Consent_Accepted]"},
      {"setting Consent_Accepted 1", "setting [Consent_Accepted] int(1)"},
      {"setting Volume loud", "error: setting: the value \"loud\" is not a whole number"},
      {"setting", "error: expected \"setting KEY [VALUE]\""},
      {"setting a 1 2", "error: expected \"setting KEY [VALUE]\""},
      // The test ad networks' switches.
      {"ads Admob fill off", "ads Admob fill off"},
      {"ads FB fill on", "ads FB fill on"},
      {"ads Vidora latency 2.5", "ads Vidora latency 2.500000"},
      {"ads Admob latency 0", "ads Admob latency 0.000000"},
      {"ads FB showfail on", "ads FB showfail on"},
      {"ads Vidora showfail off", "ads Vidora showfail off"},
      {"ads online off", "ads online off"},
      {"ads autoclose on", "ads autoclose on"},
      {"ads close", "ads close"},
      {"ads close # by the player", "ads close"},
      {"ads",
       "error: expected \"ads NETWORK fill|latency|showfail VALUE\", \"ads online|autoclose on|off\" or "
       "\"ads close\""},
      {"ads close now", "error: expected \"ads close\""},
      {"ads online", "error: expected \"ads online on|off\""},
      {"ads online yes", "error: expected \"ads online on|off\""},
      {"ads autoclose on off", "error: expected \"ads autoclose on|off\""},
      {"ads admob fill on",
       "error: ads: unknown network or switch \"admob\" (Admob, FB, Vidora, online, autoclose, "
       "close)"},
      {"ads Unity fill on",
       "error: ads: unknown network or switch \"Unity\" (Admob, FB, Vidora, online, autoclose, "
       "close)"},
      {"ads Admob", "error: expected \"ads Admob fill|latency|showfail VALUE\""},
      {"ads FB fill", "error: expected \"ads FB fill on|off\""},
      {"ads FB fill 1", "error: expected \"ads FB fill on|off\""},
      {"ads Vidora showfail On", "error: expected \"ads Vidora showfail on|off\""},
      {"ads Admob volume on", "error: ads: unknown switch \"volume\" (fill, latency or showfail)"},
      {"ads Admob latency", "error: expected \"ads Admob latency SECONDS\""},
      {"ads Admob latency 1 2", "error: expected \"ads Admob latency SECONDS\""},
      {"ads Admob latency slow", "error: ads latency: \"slow\" is not a number"},
      {"ads FB latency -1", "error: ads latency: seconds must not be negative"},
      {"ads FB latency 4000", "error: ads latency: at most 3600 seconds"},
      // Unknown words, case matters.
      {"jump", "error: unknown command \"jump\""},
      {"Wait 1", "error: unknown command \"Wait\""},
  };
  // The line number passed in is always 1 and does not appear in the result. EXPECT_EQ does not
  // stop the loop, so one run reports every row that differs, each with its input.
  for (const Case& c : cases) EXPECT_EQ(show(app::parseScriptLine(c.line, 1)), c.expected) << "line: " << c.line;
}

TEST(ScriptParser, ScriptKeepsLineNumbersAndSkipsBlankLines) {
  const auto lines = app::parseScript("# setup\r\nwait 1\r\n\nbogus\nfind x");
  // Fatal on purpose of the indexing below: with fewer entries, lines[2] would be out of bounds.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 2);
  // Must hold before the command is dereferenced on the next line.
  ASSERT_TRUE(lines[0].command);
  EXPECT_EQ(lines[0].command->seconds, 1.0);  // the '\r' of a Windows line end is not part of the number
  EXPECT_EQ(lines[1].number, 4);
  // A line that fails to parse keeps its place in the list with its number and message, and the
  // lines after it are still parsed.
  EXPECT_FALSE(lines[1].command);
  EXPECT_EQ(lines[1].error, "unknown command \"bogus\"");
  EXPECT_EQ(lines[2].number, 5);  // the last line needs no line end
  ASSERT_TRUE(lines[2].command);
  EXPECT_EQ(lines[2].command->name, "x");
}

}  // namespace
