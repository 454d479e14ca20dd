// The wrapper on a chain of three interfaces, with engine classes of its own (the bridge's
// deeper components, such as the comparator and filter wrappers, have this shape).
#include "bridge/common/ztWrapper.h"

#include <gtest/gtest.h>

#include "bridge/interfaces/ztIXBinary.h"
#include "bridge/tests/ztIXTestLevels.h"
#include "platform/xpcom/nsCOMPtr.h"

// ztTestLevel1 and ztTestLevel2 form an engine chain under ZTRefCount. Each ZT_DEFINE_ZTIID names
// the class, its base and its own identifier.
class ztTestLevel1 : public ZTRefCount {
 public:
  ZT_DECLARE_ZTIID
};
ZT_DEFINE_ZTIID(ztTestLevel1, ZTRefCount,
                {0x9b3c1f20, 0x7d4e, 0x4a61, {0x8e, 0x2f, 0x0c, 0x5d, 0x6a, 0x7b, 0x8e, 0x91}})

class ztTestLevel2 : public ztTestLevel1 {
 public:
  ZT_DECLARE_ZTIID
};
ZT_DEFINE_ZTIID(ztTestLevel2, ztTestLevel1,
                {0x9b3c1f20, 0x7d4e, 0x4a61, {0x8e, 0x2f, 0x0c, 0x5d, 0x6a, 0x7b, 0x8e, 0x92}})

namespace {

// The wrapper exposes ztIXTestLevel2 over engine class ztTestLevel2. Only Depth is written by
// hand; the macros below generate the Get/Set accessors for each level.
class ztTestWrapper final : public ztWrapper<ztIXTestLevel2, ztTestLevel2, true> {
 public:
  NS_DECL_ZTIXTESTLEVEL1
  NS_DECL_ZTIXTESTLEVEL2
};

ZT_LEVEL_ACCESSORS(ztTestWrapper, TestLevel1, ztTestLevel1)
ZT_LEVEL_ACCESSORS(ztTestWrapper, TestLevel2, ztTestLevel2)

nsresult ztTestWrapper::Depth(PRUint32* depth) {
  // The test shows Ready reports NS_ERROR_INVALID_ARG once the component is empty, and *depth is
  // written only when it succeeds.
  nsresult rv = Ready(depth);
  if (NS_SUCCEEDED(rv)) *depth = 3;
  return rv;
}

// There is no outer object. A failed construction is reported through EXPECT_EQ but still returns,
// with a null pointer.
nsCOMPtr<ztIXTestLevel2> Make() {
  nsCOMPtr<ztIXTestLevel2> made;
  EXPECT_EQ(ztGenericConstructor<ztTestWrapper>(nullptr, NS_GET_IID(ztIXTestLevel2),
                                                getter_VoidRefs(made)),
            NS_OK);
  return made;
}

TEST(WrapperChainTest, AnswersEveryLevelOfItsChainAndListsThemBaseFirst) {
  nsCOMPtr<ztIXTestLevel2> component = Make();
  nsCOMPtr<ztIXTestLevel1> middle;
  nsCOMPtr<ztIXRefCount> base;
  EXPECT_EQ(middle.QueryFrom(component.get()), NS_OK);
  EXPECT_EQ(base.QueryFrom(component.get()), NS_OK);
  nsCOMPtr<ztIXBinary> other;
  EXPECT_EQ(component->QueryInterface(NS_GET_IID(ztIXBinary), getter_VoidRefs(other)),
            NS_NOINTERFACE);
  EXPECT_FALSE(other);

  PRUint32 count = 0;
  nsIID** iids = nullptr;
  // The caller owns the returned array and every IID in it, so each entry and then the array are
  // freed with NS_Free below.
  ASSERT_EQ(ztTestWrapper::GetInterfaces(&count, &iids), NS_OK);
  ASSERT_EQ(count, 3u);
  EXPECT_TRUE(iids[0]->Equals(NS_GET_IID(ztIXRefCount)));
  EXPECT_TRUE(iids[1]->Equals(NS_GET_IID(ztIXTestLevel1)));
  EXPECT_TRUE(iids[2]->Equals(NS_GET_IID(ztIXTestLevel2)));
  for (PRUint32 i = 0; i < count; ++i) NS_Free(iids[i]);
  NS_Free(iids);
  // Outside a module the class has no class info to answer with.
  nsCOMPtr<nsIClassInfo> info;
  EXPECT_EQ(info.QueryFrom(component.get()), NS_NOINTERFACE);
}

TEST(WrapperChainTest, EveryLevelsAccessorsHoldTheComponentsClassOnly) {
  nsCOMPtr<ztIXTestLevel2> component = Make();
  ztTestLevel1* held1 = nullptr;
  ztTestLevel2* held2 = nullptr;
  ASSERT_EQ(component->GetZTTestLevel1(&held1), NS_OK);
  ASSERT_EQ(component->GetZTTestLevel2(&held2), NS_OK);
  EXPECT_NE(held2, nullptr);
  EXPECT_EQ(held1, held2);  // one object, seen from two levels
  // Each getter added a reference for the caller, so both are released even though they point at
  // one object.
  held1->Release();
  held2->Release();

  // An object of the base class does not answer the component's class: the component empties.
  ztTestLevel1* base = new ztTestLevel1();
  // A plain ztTestLevel1 is refused even through the level-1 setter. The component is left empty,
  // which Depth then reports as NS_ERROR_INVALID_ARG.
  EXPECT_EQ(component->SetZTTestLevel1(base), NS_ERROR_UNEXPECTED);
  base->Release();
  PRUint32 depth = 0;
  EXPECT_EQ(component->Depth(&depth), NS_ERROR_INVALID_ARG);

  ztTestLevel2* object = new ztTestLevel2();
  // A ztTestLevel2 passes the level-1 setter, and Depth works again. The Release drops only the
  // test's own reference.
  EXPECT_EQ(component->SetZTTestLevel1(object), NS_OK);
  object->Release();
  EXPECT_EQ(component->Depth(&depth), NS_OK);
  EXPECT_EQ(depth, 3u);
}

TEST(WrapperChainTest, RefusesAggregation) {
  nsCOMPtr<ztIXTestLevel2> outer = Make();
  nsCOMPtr<nsISupports> inner;
  // A non-null outer asks for aggregation, which the constructor refuses, leaving the out pointer
  // null.
  EXPECT_EQ(ztGenericConstructor<ztTestWrapper>(outer.get(), NS_GET_IID(nsISupports),
                                                getter_VoidRefs(inner)),
            NS_ERROR_NO_AGGREGATION);
  EXPECT_FALSE(inner);
}

}  // namespace
