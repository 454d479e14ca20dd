// Scripts played through the gateway against the bridge's components, as the reader window's
// scripts will call them.
#include "platform/xpcom/ztScriptGateway.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/tests/ztBridgeTesting.h"

using nlohmann::json;

namespace {

// Plays raw JSON through one gateway per test, with no helper that checks statuses, so each test
// checks its own.
class ScriptGatewayTest : public ztBridgeTest {
 protected:
  json Play(const json& request) { return json::parse(m_gateway.Call(request.dump())); }

  ztScriptGateway m_gateway;
};

// A service handle, the log cleared, a simplifier made, a line logged through a separate logger,
// and the log read back as an attribute; only the factory and the simplifier remain as handles.
TEST_F(ScriptGatewayTest, PlaysAScriptCallByCall) {
  json factory =
      Play({{"contract", ZT_FACTORY_CONTRACTID}, {"service", true}, {"interface", "ztIXFactory"}});
  ASSERT_EQ(factory["status"], 0) << factory;
  ASSERT_EQ(Play({{"handle", factory["handle"]},
                  {"interface", "ztIXFactory"},
                  {"method", "ClearLog"}})["status"],
            0);
  // A contract call that names a method answers with its outs and, going by the handle counts
  // below, keeps no handle for the service itself.
  json created = Play({{"contract", ZT_CORE_SERVICE_CONTRACTID},
                       {"service", true},
                       {"interface", "ztIXCoreService"},
                       {"method", "CreateSimplifier"},
                       {"args", {"unicode:uni_case,uni_comp"}}});
  ASSERT_EQ(created["status"], 0) << created;
  json simplified = Play({{"handle", created["out"]["simplifier"]},
                          {"interface", "ztIXStringSimplifier"},
                          {"method", "Simplify"},
                          {"args", {"\xC3\x89L\xC3\x88VE na\xC3\xAFve"}}});
  ASSERT_EQ(simplified["status"], 0) << simplified;
  EXPECT_EQ(simplified["out"]["result"], "eleve naive");
  ASSERT_EQ(Play({{"contract", ZT_LOGGER_CONTRACTID},
                  {"interface", "ztIXLogger"},
                  {"method", "Log"},
                  {"args", {"played 100%"}}})["status"],
            0);
  // "get" reads an attribute through its getter; the log holds only the logged line because
  // ClearLog emptied it first.
  json log = Play({{"handle", factory["handle"]}, {"interface", "ztIXFactory"}, {"get", "Log"}});
  ASSERT_EQ(log["status"], 0) << log;
  EXPECT_EQ(log["out"]["log"], "played 100%\n");
  EXPECT_EQ(m_gateway.HandleCount(), 2u);
  EXPECT_EQ(Play({{"release", factory["handle"]}})["status"], 0);
  EXPECT_EQ(Play({{"release", created["out"]["simplifier"]}})["status"], 0);
  EXPECT_EQ(m_gateway.HandleCount(), 0u);
}

// A batch mixing calls on one handle, a failing contract call and the handle's release; each call
// gets its answer in order, and a failed call does not stop the ones after it.
TEST_F(ScriptGatewayTest, ABatchAnswersEveryCallInOrder) {
  json binary = Play({{"contract", ZT_BINARY_CONTRACTID}, {"interface", "ztIXBinary"}});
  const json handle = binary["handle"];
  json batch = json::array();
  // SetData's second argument is the size: 3 of "abcdef" gives size 3, while 9 for "ab" is
  // refused.
  batch.push_back({{"handle", handle},
                   {"interface", "ztIXBinary"},
                   {"method", "SetData"},
                   {"args", {"abcdef", 3}}});
  batch.push_back({{"handle", handle}, {"interface", "ztIXBinary"}, {"method", "GetSize"}});
  batch.push_back({{"handle", handle},
                   {"interface", "ztIXBinary"},
                   {"method", "SetData"},
                   {"args", {"ab", 9}}});
  batch.push_back({{"contract", ZT_CORE_SERVICE_CONTRACTID},
                   {"service", true},
                   {"interface", "ztIXCoreService"},
                   {"method", "CreateSimplifier"},
                   {"args", {"nosuch:"}}});
  // The class info is reached through the same handle by naming nsIClassInfo as the interface.
  batch.push_back({{"handle", handle}, {"interface", "nsIClassInfo"}, {"method", "GetInterfaces"}});
  batch.push_back({{"release", handle}});
  json answers = Play(batch);
  ASSERT_EQ(answers.size(), 6u) << answers;
  EXPECT_EQ(answers[0]["status"], 0);
  EXPECT_EQ(answers[1]["out"]["size"], 3);
  EXPECT_EQ(answers[2]["status"], 0x80070057u);                   // a size beyond the text
  EXPECT_EQ(answers[3]["status"].get<PRUint32>() & 0xFFFF, 11u);  // the engine's code
  EXPECT_EQ(answers[4]["out"]["array"], json({"{7c13ea80-2ea6-4750-a264-7b84253ca17a}",
                                              "{140d4618-a539-4241-93ec-5a9cc13574e3}"}));
  EXPECT_EQ(answers[5]["status"], 0);
  EXPECT_EQ(m_gateway.HandleCount(), 0u);
}

// Malformed, oddly typed or out-of-range requests each answer with a status and an "error" entry.
TEST_F(ScriptGatewayTest, UntrustedRequestsGetAClearStatus) {
  json binary = Play({{"contract", ZT_BINARY_CONTRACTID}, {"interface", "ztIXBinary"}});
  const json handle = binary["handle"];
  auto call = [&](const char* method, json args) {
    return json{{"handle", handle}, {"interface", "ztIXBinary"}, {"method", method}, {"args", args}}
        .dump();
  };
  // Bad JSON, a non-object, deep nesting, unknown or negative handles and wrong argument counts,
  // types or ranges share one status; 4294967296 is 2^32, one past the largest PRUint32. An
  // unknown contract, an interface the object lacks and a method unknown or closed to scripts each
  // get another.
  const struct {
    std::string request;
    PRUint32 status;
  } cases[] = {
      {"{\"interface\": ", 0x80070057u},
      {"42", 0x80070057u},
      {std::string(100, '[') + std::string(100, ']'), 0x80070057u},
      {R"({"contract": "@nowhere/none;1", "interface": "ztIXBinary"})", 0x80040154u},
      {R"({"handle": 999, "interface": "ztIXBinary", "method": "GetSize"})", 0x80070057u},
      {R"({"handle": -1, "interface": "ztIXBinary", "method": "GetSize"})", 0x80070057u},
      {R"({"release": 999})", 0x80070057u},
      {R"({"contract": 7, "interface": "ztIXBinary"})", 0x80070057u},
      {R"({"handle": 1, "interface": "nsIUnknown", "method": "GetSize"})", 0x80004002u},
      {R"({"handle": 1, "interface": "ztIXLogger", "method": "Log", "args": ["x"]})", 0x80004002u},
      {call("NoSuchMethod", json::array()), 0x80040111u},
      {call("GetZTRefCount", json::array()), 0x80040111u},  // native callers only
      {call("SetData", {"abc"}), 0x80070057u},              // missing argument
      {call("SetData", {"abc", 1, 2}), 0x80070057u},        // one too many
      {call("SetData", {1, 1}), 0x80070057u},               // a number for a text
      {call("SetData", {"abc", -1}), 0x80070057u},          // out of range
      {call("SetData", {"abc", 4294967296LL}), 0x80070057u},
      {call("SetStringData", {std::string("a\0b", 3)}), 0x80070057u},
      {call("SetStringData", json::object()), 0x80070057u},
      {call("WriteToStream", {handle}), 0x80070057u},  // the object is not a stream
  };
  for (const auto& c : cases) {
    json answer = json::parse(m_gateway.Call(c.request));
    EXPECT_EQ(answer["status"], c.status) << c.request << " -> " << answer;
    EXPECT_TRUE(answer.contains("error")) << c.request;
  }
  // A batch of 10001 releases of an unknown handle answers with a single status object rather than
  // an array, and the binary stays the one live handle.
  json many = json::array();
  for (int i = 0; i <= 10000; ++i) many.push_back({{"release", 999}});
  EXPECT_EQ(Play(many)["status"], 0x80070057u);
  EXPECT_EQ(m_gateway.HandleCount(), 1u);
}

// The contract ID is read through its getter; an attempt to write it is refused with its own
// status.
TEST_F(ScriptGatewayTest, AttributesReadAndWriteThroughTheirAccessors) {
  json binary = Play({{"contract", ZT_BINARY_CONTRACTID}, {"interface", "nsIClassInfo"}});
  json contract =
      Play({{"handle", binary["handle"]}, {"interface", "nsIClassInfo"}, {"get", "ContractID"}});
  EXPECT_EQ(contract["out"]["value"], ZT_BINARY_CONTRACTID);
  json set = Play({{"handle", binary["handle"]},
                   {"interface", "nsIClassInfo"},
                   {"set", "ContractID"},
                   {"value", "x"}});
  EXPECT_EQ(set["status"], 0x80040111u);  // read-only
}

}  // namespace
