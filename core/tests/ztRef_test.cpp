#include "core/ztRef.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/ZTErrors.h"
#include "core/ZTRefCount.h"

namespace {

// Counts its live instances so a test sees every release that destroys one.
class Counted : public ZTRefCount {
 public:
  explicit Counted(int* live) : m_live(live) { ++*m_live; }
  ~Counted() override { --*m_live; }
  PRInt32 Count() const { return m_iRefCount; }

 private:
  int* m_live;
};

// An engine-style getter: one new reference through the out-parameter.
int Make(int* live, Counted** ppOut) {
  *ppOut = new Counted(live);
  return ZT_OK;
}

TEST(ztRefTest, ReleasesTheAdoptedReferenceWhenItGoes) {
  int live = 0;
  Counted* raw = new Counted(&live);
  raw->AddRef();  // the test keeps one of its own
  {
    ztRef<Counted> ref(raw);
    EXPECT_EQ(raw->Count(), 2);  // adopted, not added
  }
  EXPECT_EQ(raw->Count(), 1);
  raw->Release();
  EXPECT_EQ(live, 0);
}

TEST(ztRefTest, MovesTheReferenceWithoutReleasingIt) {
  int live = 0;
  ztRef<Counted> a = ztAdopt(new Counted(&live));
  ztRef<Counted> b(std::move(a));
  EXPECT_FALSE(a);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Count(), 1);
  ztRef<Counted> c = ztAdopt(new Counted(&live));
  c = std::move(b);  // c's own object goes, b's moves in
  EXPECT_EQ(live, 1);
  EXPECT_EQ(c->Count(), 1);
  c.Reset();
  EXPECT_EQ(live, 0);
}

TEST(ztRefTest, OutReleasesTheOldObjectAndReceivesTheNewOne) {
  int live = 0;
  ztRef<Counted> ref;
  ASSERT_EQ(Make(&live, ref.Out()), ZT_OK);
  ASSERT_EQ(Make(&live, ref.Out()), ZT_OK);
  EXPECT_EQ(live, 1);  // the first object was released before the call filled the slot
}

TEST(ztRefTest, HandOutGivesTheReferenceToTheCaller) {
  int live = 0;
  ztRef<Counted> ref = ztAdopt(new Counted(&live));
  Counted* out = nullptr;
  ref.HandOut(&out);
  EXPECT_FALSE(ref);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->Count(), 1);
  ztRef<Counted> again(out);  // adopted back, released at the end of the test
  EXPECT_EQ(live, 1);
}

TEST(ztRefTest, ReceivesAnInterfaceFromQueryZTInterface) {
  int live = 0;
  ztRef<Counted> object = ztAdopt(new Counted(&live));
  ztRef<ZTRefCount> base;
  ASSERT_EQ(object->QueryZTInterface(ZTRefCount::GetZTIID(), reinterpret_cast<void**>(base.Out())),
            ZT_OK);
  EXPECT_EQ(object->Count(), 2);
  object.Reset();
  EXPECT_EQ(live, 1);  // base still holds it
  base.Reset();
  EXPECT_EQ(live, 0);
}

}  // namespace
