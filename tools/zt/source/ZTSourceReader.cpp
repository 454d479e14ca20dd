/*
 * Reads a source directory: Open parses manifest.json into the manifest and hands entries.jsonl to
 * a ZTSourceStream, and Read drains that stream into memory. Each output is written only after its
 * step succeeds, so on any fault the caller's ZTSource is left as it was.
 */
#include "tools/zt/source/ZTSourceReader.h"

#include <utility>

#include "core/ZTErrors.h"
#include "tools/zt/source/detail/ztJsonSyntax.h"
#include "tools/zt/source/detail/ztSourceFields.h"
#include "tools/zt/source/ztFileBytes.h"

namespace {

constexpr const char* kWho = "[ZTSourceReader::Read]";

}  // namespace

// The steps run in order and stop at the first failing code, so a missing or faulty manifest means
// entries.jsonl is never opened and no media folder is set.
int ZTSourceReader::Open(const std::string& directory, ZTSource* pSource, ZTSourceStream* pStream) {
  const std::string manifestFile = directory + "/manifest.json";
  std::string text;
  ZTSource source;
  int rv = ztReadFileBytes(manifestFile, kWho, &text);
  if (rv == ZT_OK) rv = ParseManifest(text, manifestFile, &source.m_manifest);
  if (rv == ZT_OK) rv = pStream->OpenFile(directory + "/entries.jsonl");
  if (rv != ZT_OK) return rv;
  source.m_mediaDir = directory + "/media";
  pStream->SetMediaDirectory(source.m_mediaDir);
  *pSource = std::move(source);
  return ZT_OK;
}

int ZTSourceReader::Read(const std::string& directory, ZTSource* pSource) {
  ZTSource source;
  ZTSourceStream stream;
  int rv = Open(directory, &source, &stream);
  if (rv != ZT_OK) return rv;
  while (const ZTSourceEntry* entry = stream.Next()) source.m_entries.push_back(*entry);
  rv = stream.Finish();
  if (rv == ZT_OK) *pSource = std::move(source);
  return rv;
}

int ZTSourceReader::ParseManifest(const std::string& text, const std::string& file,
                                  ZTSourceManifest* out) {
  nlohmann::json value;
  std::string error;
  ZTSourceManifest manifest;
  if (!ztParseJson(text.data(), text.data() + text.size(), false, &value, &error) ||
      !ztParseSourceManifest(value, &manifest, &error)) {
    return ZTError(ZT_E_INVALID, "%s %s: %s", kWho, file.c_str(), error.c_str());
  }
  *out = manifest;
  return ZT_OK;
}
