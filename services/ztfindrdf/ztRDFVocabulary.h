// The texts of the datasource's graph: the resources under its prefix and the RDF syntax
// namespace's resources it answers (rdf:Seq, rdf:instanceOf, rdf:nextVal, rdf:_1 ...).
#ifndef SERVICES_ZTFINDRDF_ZTRDFVOCABULARY_H_
#define SERVICES_ZTFINDRDF_ZTRDFVOCABULARY_H_

#include <prtypes.h>

#include <string>

#define ZT_RDF_NAMESPACE "http://www.w3.org/1999/02/22-rdf-syntax-ns#"

// The text after prefix in uri, when uri begins with it.
bool ztAfterPrefix(const std::string& uri, const std::string& prefix, std::string* rest);
// The text read as a decimal number the way the C library's strtol reads it (leading digits;
// none reads 0), as an unsigned record number (negative numbers become large).
PRUint32 ztRDFNumber(const std::string& text);

#endif  // SERVICES_ZTFINDRDF_ZTRDFVOCABULARY_H_
