// The content type of a file name, from its extension (the text after the last ".", compared
// in small letters), and whether that type is a text whose word markers are highlighted.
// Names without "." and unknown extensions are application/octet-stream.
#ifndef SERVICES_ZTFSSTRATEGIS_ZTCONTENTTYPES_H_
#define SERVICES_ZTFSSTRATEGIS_ZTCONTENTTYPES_H_

struct ztContentType {
  const char* m_pcExtension;
  const char* m_pcType;
  bool m_bHighlight;
};

const ztContentType& ztContentTypeOf(const char* fileName);

#endif  // SERVICES_ZTFSSTRATEGIS_ZTCONTENTTYPES_H_
