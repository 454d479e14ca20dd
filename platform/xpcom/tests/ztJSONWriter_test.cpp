// The gateway's JSON writer: its texts are the ones nlohmann writes (malformed UTF-8 replaced),
// its structures read back as written.
#include "platform/xpcom/ztJSONWriter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

using nlohmann::json;

namespace {

TEST(JSONWriterTest, WritesTextsAsNlohmannDoes) {
  // Each string, including the empty one, an embedded NUL, control bytes and malformed UTF-8, must
  // come out byte for byte as nlohmann's compact dump, with ASCII escaping off and invalid UTF-8
  // replaced.
  const std::string texts[] = {
      "",
      "plain",
      "\"quoted\" \\ /",
      "\b\f\n\r\t\x01\x1F\x7F",
      std::string("a\0b", 3),
      "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
      "cut \xC3",
      "cut \xE2\x82",
      "\xE2\x82"
      "A",
      "\xC0\xAF overlong",
      "\xED\xA0\x80 surrogate",
      "\xF4\x90\x80\x80 beyond",
      "\x80\xBF lone",
      "\xFF\xFE",
  };
  for (const std::string& text : texts) {
    // A new writer for each text, so Result holds only that string.
    ztJSONWriter writer;
    writer.Text(text);
    EXPECT_EQ(writer.Result(), json(text).dump(-1, ' ', false, json::error_handler_t::replace))
        << text;
  }
}

TEST(JSONWriterTest, StructuresReadBackAsWritten) {
  ztJSONWriter writer;
  // The calls build an array holding an object, with a nested object and an empty object inside
  // it, followed by an empty array; reading the result back also checks that the writer places
  // separators and closes each level.
  writer.BeginArray();
  writer.BeginObject();
  writer.Key("status");
  writer.Unsigned(2147942487u);
  writer.Key("out");
  writer.BeginObject();
  writer.Key("values");
  writer.BeginArray();
  writer.Signed(-2147483648LL);
  writer.Unsigned(18446744073709551615ull);
  writer.Bool(true);
  writer.Null();
  writer.EndArray();
  writer.Key("empty");
  writer.BeginObject();
  writer.EndObject();
  writer.EndObject();
  writer.EndObject();
  writer.BeginArray();
  writer.EndArray();
  writer.EndArray();
  const json expected =
      json::array({{{"status", 2147942487u},
                    {"out",
                     {{"values", {-2147483648LL, 18446744073709551615ull, true, nullptr}},
                      {"empty", json::object()}}}},
                   json::array()});
  // Compared as parsed values, so spacing and key order in the text do not matter.
  EXPECT_EQ(json::parse(writer.Result()), expected) << writer.Result();
}

}  // namespace
