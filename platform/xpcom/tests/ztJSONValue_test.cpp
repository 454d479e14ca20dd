// The gateway's JSON reader against nlohmann's: the same texts accepted, the same values read.
#include "platform/xpcom/ztJSONValue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

using nlohmann::json;

namespace {

// Whether ours holds the same value as theirs (floats compared by kind only).
bool Same(const ztJSONValue& ours, const json& theirs) {
  // Compares kind by kind. Integers must agree on signedness as well as on value, arrays are
  // compared element by element, and objects by looking up each of nlohmann's keys in ours, so
  // keys that only ours has are not checked. Any kind the switch does not list gives false.
  switch (ours.GetKind()) {
    case ztJSONValue::Kind::Null:
      return theirs.is_null();
    case ztJSONValue::Kind::Bool:
      return theirs.is_boolean() && theirs.get<bool>() == ours.GetBool();
    case ztJSONValue::Kind::Unsigned:
      return theirs.is_number_unsigned() && theirs.get<unsigned long long>() == ours.GetUnsigned();
    case ztJSONValue::Kind::Signed:
      // nlohmann counts unsigned numbers as integers too, so the signed case must exclude them.
      return theirs.is_number_integer() && !theirs.is_number_unsigned() &&
             theirs.get<long long>() == ours.GetSigned();
    case ztJSONValue::Kind::Float:
      return theirs.is_number_float();
    case ztJSONValue::Kind::Text:
      return theirs.is_string() && theirs.get<std::string>() == ours.GetText();
    case ztJSONValue::Kind::Array:
      if (!theirs.is_array() || theirs.size() != ours.Elements().size()) return false;
      for (size_t i = 0; i < theirs.size(); ++i) {
        if (!Same(ours.Elements()[i], theirs[i])) return false;
      }
      return true;
    case ztJSONValue::Kind::Object:
      if (!theirs.is_object()) return false;
      for (const auto& member : theirs.items()) {
        // For the text with a repeated key, Find must give the same value that nlohmann keeps.
        const ztJSONValue* mine = ours.Find(member.key());
        if (!mine || !Same(*mine, member.value())) return false;
      }
      return true;
  }
  return false;
}

TEST(JSONValueTest, ReadsWhatNlohmannReads) {
  // Both parsers read each text; they must agree on whether it is accepted and, when it is, on its
  // value. The list covers number limits, escapes, surrogate pairs, UTF-8 forms and a byte-order
  // mark.
  const std::string texts[] = {
      // Accepted.
      R"({"handle": 3, "args": [true, false, null, "x", -1, 4294967296]})",
      R"({"k": 1, "k": "last"})",
      " [ ] ",
      "{}",
      "-0",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "1.5",
      "2E-3",
      "1e-400",
      R"("\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00\u0000")",
      "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
      "\xEF\xBB\xBF[1]",
      // Refused.
      "",
      "01",
      "1.",
      ".5",
      "-",
      "+1",
      "1e",
      "1e400",
      "-1.5E+999",
      std::string(400, '9'),
      "[1,]",
      R"({"a"})",
      R"({"a": 1,})",
      "{1: 2}",
      "tru",
      "nul",
      "[1] x",
      "\"abc",
      "\"\x01\"",
      "\"caf\xC3\"",
      "\"\xED\xA0\x80\"",
      "\"\xC0\xAF\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\x80\"",
      R"("\ud800")",
      R"("\udc00")",
      R"("\ud800\u0041")",
      R"("\x")",
      R"("\u12G4")",
      "\xEF\xBB[1]",
  };
  for (const std::string& text : texts) {
    ztJSONValue ours;
    // Every parse gets a depth limit of 32, and no text here nests that deep.
    const bool read = ztJSONValue::Parse(text, 32, &ours) == ztJSONValue::Parsed::Ok;
    // Passing false for exceptions makes a refused text come back discarded instead of throwing.
    const json theirs = json::parse(text, nullptr, false);
    // ASSERT ends the test at the first disagreement, so the texts after it are not checked.
    ASSERT_EQ(read, !theirs.is_discarded()) << text;
    if (read) {
      EXPECT_TRUE(Same(ours, theirs)) << text;
    }
  }
  // nlohmann stops at a zero byte; what follows the value is refused here, zero or not.
  ztJSONValue value;
  EXPECT_EQ(ztJSONValue::Parse(std::string("[1]\0{", 5), 32, &value),
            ztJSONValue::Parsed::Malformed);
}

TEST(JSONValueTest, RefusesNestingDeeperThanTheLimit) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  ztJSONValue value;
  // A limit of 32 allows exactly 32 nested arrays; 33 fail as TooDeep, not as Malformed.
  EXPECT_EQ(ztJSONValue::Parse(nested(32), 32, &value), ztJSONValue::Parsed::Ok);
  EXPECT_EQ(ztJSONValue::Parse(nested(33), 32, &value), ztJSONValue::Parsed::TooDeep);
  // Unclosed brackets give TooDeep instead of Malformed, so depth is checked on the way down,
  // before the missing ends are reached.
  EXPECT_EQ(ztJSONValue::Parse(std::string(100000, '['), 32, &value), ztJSONValue::Parsed::TooDeep);
  // Input that is unfinished but shallow is Malformed.
  EXPECT_EQ(ztJSONValue::Parse("[1, {", 32, &value), ztJSONValue::Parsed::Malformed);
}

}  // namespace
