// The gateway's conversions of every kind of value, through the test library's "@test/types;1"
// (see idl/ztITestTypes.idl).
#include "platform/xpcom/ztScriptGateway.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/xpcom/nsXPCOM.h"

using nlohmann::json;

namespace {

// Each test makes one instance of the test component through the gateway and keeps the handle it
// returns. Requests and replies are JSON text, and a status of 0 means success.
class GatewayTypesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(NS_InitXPCOM2(nullptr, nullptr), NS_OK);
    json made = Play({{"contract", "@test/types;1"}, {"interface", "ztITestTypes"}});
    ASSERT_EQ(made["status"], 0) << made;
    m_handle = made["handle"];
  }
  void TearDown() override { NS_ShutdownXPCOM(nullptr); }

  // Play sends any request; Call wraps a method call on the kept handle with its argument list.
  json Play(const json& request) { return json::parse(m_gateway.Call(request.dump())); }
  json Call(const char* method, const json& args) {
    return Play(
        {{"handle", m_handle}, {"interface", "ztITestTypes"}, {"method", method}, {"args", args}});
  }

  ztScriptGateway m_gateway;
  json m_handle;
};

TEST_F(GatewayTypesTest, ArraysGoInWithTheirSizesAndComeBack) {
  // Only the array is passed, because the gateway fills in its size. The sum is 1 - 2 + 2147483647
  // = 2147483646.
  json sum = Call("Sum", {{1, -2, 2147483647}});
  ASSERT_EQ(sum["status"], 0) << sum;
  EXPECT_EQ(sum["out"], json({{"sum", 2147483646}, {"negative", true}}));
  // json::array is spelled out so that the single argument is an empty array.
  EXPECT_EQ(Call("Sum", json::array({json::array()}))["out"]["sum"], 0);
  json joined = Call("Join", {{"caf\xC3\xA9", "", "x"}});
  ASSERT_EQ(joined["status"], 0) << joined;
  // Lengths count UTF-8 bytes, so café counts 5, and the empty string between the other two leaves
  // two spaces.
  EXPECT_EQ(joined["out"], json({{"joined", "caf\xC3\xA9  x"}, {"lengths", {5, 0, 1}}}));
  // A text element, a fraction, 70000 elements, or a bare number in place of an array is each
  // refused with the same status.
  EXPECT_EQ(Call("Sum", {{1, "2"}})["status"], 0x80070057u);
  EXPECT_EQ(Call("Sum", {{1.5}})["status"], 0x80070057u);
  EXPECT_EQ(Call("Sum", {json(70000, 1)})["status"], 0x80070057u);  // longer than 65536
  EXPECT_EQ(Call("Sum", {7})["status"], 0x80070057u);
}

TEST_F(GatewayTypesTest, StringsIdentifiersAndInterfaces) {
  EXPECT_EQ(Call("Upper", {"abc"})["out"]["upper"], "ABC");
  // The first argument mixes an interface name with a braced identifier, and the braced one comes
  // back unchanged.
  json echo =
      Call("Echo", {{"nsIObserver", "{00112233-4455-6677-8899-aabbccddeeff}"}, "w\xC3\xA9"});
  ASSERT_EQ(echo["status"], 0) << echo;
  EXPECT_EQ(echo["out"]["copies"][1], "{00112233-4455-6677-8899-aabbccddeeff}");
  EXPECT_EQ(echo["out"]["same"], "w\xC3\xA9");
  EXPECT_EQ(Call("Echo", {{"nsINothing"}, "x"})["status"], 0x80070057u);

  json query = Call("Query", {"nsISupports"});
  ASSERT_EQ(query["status"], 0) << query;
  // A successful Query adds a second handle and a refused one adds none, which the count of 2
  // shows.
  EXPECT_NE(query["out"]["result"], m_handle);  // a handle of its own
  EXPECT_EQ(Call("Query", {"nsIObserver"})["status"], 0x80004002u);
  EXPECT_EQ(m_gateway.HandleCount(), 2u);
}

TEST_F(GatewayTypesTest, AttributesAndLimits) {
  // Attributes are reached with set and get keys in place of a method.
  EXPECT_EQ(Play({{"handle", m_handle},
                  {"interface", "ztITestTypes"},
                  {"set", "Number"},
                  {"value", -5}})["status"],
            0);
  EXPECT_EQ(
      Play(
          {{"handle", m_handle}, {"interface", "ztITestTypes"}, {"get", "Number"}})["out"]["value"],
      -5);
  // One past the 32-bit signed maximum is refused, while the minimum itself is accepted.
  EXPECT_EQ(Call("SetNumber", {2147483648LL})["status"], 0x80070057u);
  EXPECT_EQ(Call("SetNumber", {-2147483648LL})["status"], 0);
}

}  // namespace
