// Documents from the input, indexed by the index builder and searched again: every word of a
// document must find it, every document found must hold the word, and with positions the
// phrase of a document's first two words must find it. The first byte chooses positions and
// compressed record files; the rest is split into documents at each byte 0xFF, and each byte
// becomes one of the letters a to f or a blank.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/ztRef.h"
#include "find/ZTCursor.h"
#include "frontends/index/ZTIndex.h"
#include "frontends/index/ZTIndexResult.h"
#include "fuzz/ztFuzzCheck.h"
#include "testing/ztBuiltComponents.h"
#include "testing/ztTempDir.h"
#include "tools/writer/ZTIndexBuilder.h"

namespace {

typedef std::vector<std::string> Words;

std::vector<Words> ReadDocuments(const uint8_t* data, size_t size) {
  std::vector<Words> documents(1);
  std::string text;
  for (size_t i = 0; i <= size && documents.size() <= 16; ++i) {
    if (i == size || data[i] == 0xFF) {
      std::istringstream words(text);
      for (std::string word; words >> word;) documents.back().push_back(word);
      documents.emplace_back();
      text.clear();
    } else {
      text += data[i] % 7 == 6 ? ' ' : static_cast<char>('a' + data[i] % 7);
    }
  }
  documents.pop_back();
  return documents;
}

std::string Text(const Words& words) {
  std::string text = "<p>";
  for (const std::string& word : words) text += word + ' ';
  return text + "</p>";
}

// The documents the query finds, in ascending order.
std::set<PRUint32> Search(ZTIndex* index, const std::string& query) {
  ztRef<ZTIndexResult> result;
  ztRef<ZTCursor> documents;
  ztFuzzCheck(index->SearchExpression(query.c_str(), 0, nullptr, nullptr, result.Out()) == ZT_OK);
  ztFuzzCheck(result->GetDocumentList(documents.Out()) == ZT_OK);
  if (!documents) return {};
  ztFuzzCheck(documents->ComputeCursorForm() == ZT_OK);
  return std::set<PRUint32>(documents->GetArray(), documents->GetArray() + documents->GetCount());
}

void CheckWords(ZTIndex* index, const std::vector<Words>& documents) {
  for (PRUint32 d = 0; d < documents.size(); ++d) {
    for (const std::string& word : documents[d]) {
      for (PRUint32 found : Search(index, word)) {
        ztFuzzCheck(found < documents.size());
        const Words& words = documents[found];
        ztFuzzCheck(std::find(words.begin(), words.end(), word) != words.end());
      }
      ztFuzzCheck(Search(index, word).count(d) == 1);
    }
  }
}

void CheckPhrases(ZTIndex* index, const std::vector<Words>& documents) {
  for (PRUint32 d = 0; d < documents.size(); ++d) {
    if (documents[d].size() < 2) continue;
    const std::string phrase = '"' + documents[d][0] + ' ' + documents[d][1] + '"';
    ztFuzzCheck(Search(index, phrase).count(d) == 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool s_components = (ztUseBuiltComponents(), true);
  if (!s_components || size < 2 || size > 4096) return 0;
  const std::vector<Words> documents = ReadDocuments(data + 1, size - 1);
  const bool positions = data[0] & 1;
  ZTIndexBuilder builder;
  builder.SetPositions(positions);
  builder.SetRecordCompression(data[0] & 2);
  for (PRUint32 d = 0; d < documents.size(); ++d) {
    ztFuzzCheck(builder.AddDocument(d, {{Text(documents[d]), 2}}, nullptr) == ZT_OK);
  }
  ztTempDir dir;
  std::string config;
  ztFuzzCheck(builder.Write(dir.path(), &config) == ZT_OK);
  ztRef<ZTIndex> index = ztAdopt(new ZTIndex());
  ztFuzzCheck(index->SetFileName(config.c_str(), nullptr) == ZT_OK);
  CheckWords(index.Get(), documents);
  if (positions) CheckPhrases(index.Get(), documents);
  return 0;
}
