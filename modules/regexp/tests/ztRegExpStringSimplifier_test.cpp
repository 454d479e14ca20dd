/*
 * Tests the regexp simplifier over a Unicode simplifier created through the factory. Literal
 * characters are lower-cased and lose their accents, while regexp syntax, escapes and braced
 * property names pass through. The identity is checked to be the regexp prefix followed by the
 * surrogate's identity. Without a surrogate, the input is copied unchanged.
 */
#include "modules/regexp/ztRegExpStringSimplifier.h"

#include <gtest/gtest.h>
#include <prmem.h>

#include <string>

#include "core/ZTFactory.h"

namespace {

ztIStringSimplifier* Unicode() {
  ZTFactory* factory = nullptr;
  ZTRefCount* object = nullptr;
  if (ZTFactory::GetFactory(&factory) != 0 ||
      factory->CreateInstance("simplifier:unicode:uni_case,uni_comp", &object) != 0) {
    return nullptr;
  }
  void* simplifier = nullptr;
  object->QueryZTInterface(ztIStringSimplifier::GetZTIID(), &simplifier);
  object->Release();
  return static_cast<ztIStringSimplifier*>(simplifier);
}

std::string Simplify(ztIStringSimplifier* simplifier, const char* text) {
  char* out = nullptr;
  // SimplifyToNew allocates the output, which is copied and then freed with PR_Free.
  if (simplifier->SimplifyToNew(text, &out, nullptr) != 0) return "<error>";
  std::string result(out);
  PR_Free(out);
  return result;
}

TEST(ztRegExpStringSimplifier, SimplifiesLiteralsAndKeepsTheSyntax) {
  ztIStringSimplifier* unicode = Unicode();
  ASSERT_NE(unicode, nullptr);
  ztRegExpStringSimplifier* regexp = new ztRegExpStringSimplifier();
  ASSERT_EQ(regexp->SetSurrogate(unicode), 0);
  const struct {
    const char* m_pcIn;
    const char* m_pcOut;
  } cases[] = {
      {"Château", "chateau"},
      {"CH(A|Â)T.*", "ch(a|a)t.*"},
      {"[À-Ü]+É?", "[a-u]+e?"},
      {"\\d\\W\\.\\?É", "\\d\\W\\.\\?e"},
      {"\\p{Lu}X{2,3}", "\\p{Lu}x{2,3}"},
      {"\\É\\", "\\e\\"},
      {"(?:ÉTÉ)*$", "(?:ete)*$"},
  };
  // "\\p{Lu}" is copied whole through its brace, so Lu stays upper case. The unescaped X before
  // "{2,3}" is a literal and becomes x. In "\\É\\", the escaped É keeps its backslash and the lone
  // final backslash is copied.
  for (const auto& c : cases) EXPECT_EQ(Simplify(regexp, c.m_pcIn), c.m_pcOut) << c.m_pcIn;
  EXPECT_STREQ(regexp->GetSharedIdentity(),
               "simplifier:regexp:simplifier:unicode:uni_case,uni_comp");
  regexp->Release();
  unicode->Release();
}

TEST(ztRegExpStringSimplifier, CopiesWithoutSurrogate) {
  ztRegExpStringSimplifier* regexp = new ztRegExpStringSimplifier();
  // Without a surrogate, every character, accented ones included, is copied byte for byte.
  EXPECT_EQ(Simplify(regexp, "Ça\\d[É]"), "Ça\\d[É]");
  regexp->Release();
}

}  // namespace
