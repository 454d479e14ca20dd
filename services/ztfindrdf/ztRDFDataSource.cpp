/*
 * Presents one record set as a read-only RDF graph whose nodes are computed on each query. Init
 * must come first: it unwraps the record set, reads its record count once and gets the RDF
 * service. DeclareProperty then binds field names to kinds in a map. Each query strips the prefix
 * from the source and property URIs, looks up the declared property, fetches record n and turns
 * the field value into a literal or a link-sequence resource. Sequence sources, those beginning
 * with "_", are answered with nextVal and numbered-item targets. Before Init, queries give an
 * empty enumerator, a failure or false.
 */
#include "services/ztfindrdf/ztRDFDataSource.h"

#include <new>

#include "bridge/common/ztBridge.h"
#include "core/ZTBinary.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztSupportsArray.h"
#include "services/ztfindrdf/ztRDFVocabulary.h"

namespace {

// The vocabulary URIs are built by appending to the namespace, and queries compare whole property
// URI strings against them.
const std::string kNamespace = ZT_RDF_NAMESPACE;
const std::string kNextVal = kNamespace + "nextVal";
const std::string kInstanceOf = kNamespace + "instanceOf";
const std::string kSeq = kNamespace + "Seq";

// Gives an empty string when the resource is null, GetValue fails or it yields no value. Otherwise
// the returned buffer is copied and then freed with NS_Free.
std::string UriOf(nsIRDFResource* resource) {
  char* value = nullptr;
  if (!resource || NS_FAILED(resource->GetValue(&value)) || !value) return std::string();
  std::string uri(value);
  NS_Free(value);
  return uri;
}

// The field of name in set's collection, with one reference; engine codes mapped.
nsresult FieldOf(ZTIRecordSet* set, const char* name, ZTIField** ppField) {
  // The field is returned to the caller with its own reference. The collection is only needed to
  // find it and is released in either case.
  ZTIFldCollection* fields = nullptr;
  int rc = set->GetFldCollection(&fields);
  if (rc == 0) rc = fields->GetField(name, ppField);
  ztRelease(fields);
  return ztMapResult(rc);
}

// Copies the nodes into a new supports array and returns its enumerator. It stops at the first
// failed append and returns that error, and an empty vector gives an empty enumeration.
nsresult Enumerate(const std::vector<nsCOMPtr<nsISupports>>& nodes, nsISimpleEnumerator** result) {
  nsCOMPtr<nsISupportsArray> array;
  nsresult rv = NS_NewISupportsArray(getter_AddRefs(array));
  for (size_t i = 0; NS_SUCCEEDED(rv) && i < nodes.size(); ++i) {
    rv = array->AppendElement(nodes[i].get());
  }
  return NS_SUCCEEDED(rv) ? array->Enumerate(result) : rv;
}

}  // namespace

ztRDFDataSource::~ztRDFDataSource() {
  ztRelease(m_pRecordSet);
}

// Init may succeed only once; any later call fails. The properties map is created here, so
// DeclareProperty cannot run before Init.
nsresult ztRDFDataSource::Init(ztIXRecordSet* recordSet, const char* prefix,
                               const char* allProperty) {
  if (m_bInitialised) return NS_ERROR_FAILURE;
  if (!recordSet || !prefix || !allProperty) return NS_ERROR_INVALID_ARG;
  m_properties.reset(new (std::nothrow) std::map<std::string, std::unique_ptr<ztRDFProperty>>());
  if (!m_properties) return NS_ERROR_OUT_OF_MEMORY;
  // Drops a record set kept from an earlier Init that failed after unwrapping, so that reference
  // is not held twice.
  ztRelease(m_pRecordSet);
  nsresult rv = UnwrapZTObject(recordSet, &ztIXRecordSet::GetZTRecordSet, &m_pRecordSet);
  if (NS_FAILED(rv)) return rv;
  // The count is cached once and m_uCount is never refreshed, so every later range check uses the
  // size at this moment.
  int rc = m_pRecordSet->GetCount(&m_uCount);
  if (rc != 0) {
    m_uCount = 0;
    return ztMapResult(rc);
  }
  m_prefix = prefix;
  m_allName = allProperty;
  m_bInitialised = true;
  // The RDF service creates every resource and literal node that the queries return.
  return ztGetService(ZT_RDF_SERVICE_CONTRACTID, NS_GET_IID(nsIRDFService), getter_VoidRefs(m_rdf));
}

// Rejects a repeated name, a name that is not a field of the record set, and a kind that is not
// one of the four exact names. For LINK, targetField is a field of the linked sub-record set, and
// its unsigned value appended to targetPrefix forms the URIs of the linked records. On any failure
// the half-built property is destroyed with whatever fields it already holds.
nsresult ztRDFDataSource::DeclareProperty(const char* name, const char* kind,
                                          const char* targetField, const char* targetPrefix) {
  if (!m_properties) return NS_ERROR_FAILURE;
  if (!name || !kind || Find(name)) return NS_ERROR_INVALID_ARG;
  std::unique_ptr<ztRDFProperty> property(new (std::nothrow) ztRDFProperty());
  if (!property) return NS_ERROR_OUT_OF_MEMORY;
  nsresult rv = FieldOf(m_pRecordSet, name, &property->m_pField);
  if (NS_FAILED(rv)) return rv;
  if (!ztRDFProperty::KindOf(kind, &property->m_eKind)) return NS_ERROR_INVALID_ARG;
  if (property->m_eKind == ztRDFProperty::kLink) {
    if (!targetField || !targetPrefix) return NS_ERROR_INVALID_ARG;
    ZTIRecordSet* linked = nullptr;
    rv = ztMapResult(property->m_pField->GetLinkSubRecordSet(&linked));
    if (NS_SUCCEEDED(rv)) rv = FieldOf(linked, targetField, &property->m_pTargetField);
    ztRelease(linked);
    if (NS_FAILED(rv)) return rv;
    property->m_targetPrefix = targetPrefix;
  }
  (*m_properties)[name] = std::move(property);
  return NS_OK;
}

// Gives null before Init, since the map does not exist yet.
const ztRDFProperty* ztRDFDataSource::Find(const std::string& name) const {
  if (!m_properties) return nullptr;
  auto found = m_properties->find(name);
  return found == m_properties->end() ? nullptr : found->second.get();
}

// n is zero-based: with a count of 3, n = 3 fails without asking the record set.
nsresult ztRDFDataSource::FetchRecord(PRUint32 n, ZTIRecord** ppRecord) const {
  *ppRecord = nullptr;
  if (n >= m_uCount) return NS_ERROR_FAILURE;
  return ztMapResult(m_pRecordSet->GetRecord(n, ppRecord));
}

nsresult ztRDFDataSource::AddResource(const std::string& uri, Nodes* nodes) const {
  nsCOMPtr<nsIRDFResource> resource;
  nsresult rv = m_rdf->GetResource(nsCString(uri.c_str()), getter_AddRefs(resource));
  if (NS_SUCCEEDED(rv)) nodes->emplace_back(resource.get());
  return rv;
}

// The byte length is passed explicitly to the conversion. If the converted text has no buffer, a
// static empty string is handed to GetLiteral instead.
nsresult ztRDFDataSource::AddLiteral(const std::string& utf8, Nodes* nodes) const {
  nsString text;
  nsresult rv = NS_CStringToUTF16(nsCString(utf8.data(), static_cast<PRUint32>(utf8.size())),
                                  NS_CSTRING_ENCODING_UTF8, text);
  if (NS_FAILED(rv)) return rv;
  nsCOMPtr<nsIRDFLiteral> literal;
  static const PRUnichar kEmpty[] = {0};
  rv = m_rdf->GetLiteral(text.get() ? text.get() : kEmpty, getter_AddRefs(literal));
  if (NS_SUCCEEDED(rv)) nodes->emplace_back(literal.get());
  return rv;
}

// Numbers become decimal text and data bytes become a literal. A link becomes the resource P + "_"
// + name + "|" + n only when the record has at least one link. For example, name "items" and n 4
// give P + "_items|4". The record is released before any node is made.
nsresult ztRDFDataSource::AddValues(PRUint32 n, const std::string& name,
                                    const ztRDFProperty& property, Nodes* nodes) const {
  ZTIRecord* record = nullptr;
  nsresult rv = FetchRecord(n, &record);
  if (NS_FAILED(rv)) return rv;
  int rc = 0;
  std::string value;
  bool has = true;
  switch (property.m_eKind) {
    case ztRDFProperty::kUnsigned: {
      PRUint32 number = 0;
      rc = record->GetUNumFieldValue(property.m_pField, &number);
      value = std::to_string(number);
      break;
    }
    case ztRDFProperty::kSigned: {
      PRInt32 number = 0;
      rc = record->GetSNumFieldValue(property.m_pField, &number);
      value = std::to_string(number);
      break;
    }
    case ztRDFProperty::kData: {
      ZTBinary* data = nullptr;
      rc = record->GetDataFieldValue(property.m_pField, &data);
      if (rc == 0 && data) {
        value.assign(reinterpret_cast<const char*>(data->GetData()), data->GetLength());
        // Cuts the value at the first NUL byte. When there is none, find returns npos and the
        // whole value is kept.
        value = value.substr(0, value.find('\0'));
      }
      ztRelease(data);
      break;
    }
    case ztRDFProperty::kLink: {
      PRUint32 links = 0;
      rc = record->GetLinkFieldCount(property.m_pField, &links);
      has = links > 0;
      value = m_prefix + "_" + name + "|" + std::to_string(n);
      break;
    }
  }
  record->Release();
  if (rc != 0) return ztMapResult(rc);
  // A link field with no links adds no node and still counts as success.
  if (!has) return NS_OK;
  return property.m_eKind == ztRDFProperty::kLink ? AddResource(value, nodes)
                                                  : AddLiteral(value, nodes);
}

nsresult ztRDFDataSource::HasValue(PRUint32 n, const ztRDFProperty& property, PRBool* has) const {
  Nodes nodes;
  // An empty name is enough here because only the number of nodes matters; for a link, the
  // sequence URI is built and then only counted.
  nsresult rv = AddValues(n, std::string(), property, &nodes);
  *has = NS_SUCCEEDED(rv) && !nodes.empty();
  return rv;
}

// Answers queries on the sequence P + "_" + name + "|" + n. nextVal gives the linked count plus
// one, so 3 linked records give "4". Item _i is 1-based and gives the target prefix plus linked
// record i-1's target-field value. Any other property adds nothing. A record-set error takes
// precedence over a node error.
nsresult ztRDFDataSource::AddLinkedTargets(PRUint32 n, const std::string& name,
                                           const std::string& property, Nodes* nodes) const {
  const ztRDFProperty* declared = Find(name);
  if (!declared) return NS_ERROR_FAILURE;
  ZTIRecord* record = nullptr;
  nsresult rv = FetchRecord(n, &record);
  if (NS_FAILED(rv)) return rv;
  ZTIRecordSet* linked = nullptr;
  PRUint32 count = 0;
  int rc = record->GetLinkFieldValue(declared->m_pField, &linked);
  // The source record is only needed to reach its linked set, so it is released at once.
  record->Release();
  if (rc == 0) rc = linked->GetCount(&count);
  std::string index;
  if (rc == 0 && property == kNextVal) {
    rv = AddLiteral(std::to_string(count + 1), nodes);
  } else if (rc == 0 && ztAfterPrefix(property, kNamespace + "_", &index)) {
    PRUint32 i = ztRDFNumber(index);
    ZTIRecord* target = nullptr;
    PRUint32 value = 0;
    // The index is 1-based against the linked count: with count 2, _1 and _2 resolve, while _0 and
    // _3 add nothing.
    if (i >= 1 && i - 1 < count && (rc = linked->GetRecord(i - 1, &target)) == 0 &&
        (rc = target->GetUNumFieldValue(declared->m_pTargetField, &value)) == 0) {
      rv = AddResource(declared->m_targetPrefix + std::to_string(value), nodes);
    }
    ztRelease(target);
  }
  ztRelease(linked);
  return rc != 0 ? ztMapResult(rc) : rv;
}

// Splits rest at the first '|' into a property name and a selector. The selector is "all", "+k" or
// a record number. isAll compares only the first m_allName.size() characters of name.
nsresult ztRDFDataSource::AddSequenceTargets(const std::string& rest, const std::string& property,
                                             Nodes* nodes) const {
  const size_t bar = rest.find('|');
  if (bar == std::string::npos) return NS_ERROR_FAILURE;
  const std::string name = rest.substr(0, bar);
  const std::string after = rest.substr(bar + 1);
  const bool isAll = name.compare(0, m_allName.size(), m_allName) == 0;
  std::string index;
  const bool isItem = ztAfterPrefix(property, kNamespace + "_", &index);
  // The every-record sequence exists only for the all-name. nextVal is count+1, and item _i maps
  // to record resource P + (i-1), so _1 gives P + "0".
  if (after == "all") {
    if (!isAll) return NS_OK;
    if (property == kNextVal) return AddLiteral(std::to_string(m_uCount + 1), nodes);
    PRUint32 i = isItem ? ztRDFNumber(index) : 0;
    if (i >= 1 && i <= m_uCount) return AddResource(m_prefix + std::to_string(i - 1), nodes);
    return NS_OK;
  }
  // A one-record sequence: nextVal is always "2" and only _1 resolves, to P + k. A k out of range
  // fails even for other names.
  if (after[0] == '+') {
    PRUint32 k = ztRDFNumber(after.substr(1));
    if (k >= m_uCount) return NS_ERROR_FAILURE;
    if (!isAll) return NS_OK;
    if (property == kNextVal) return AddLiteral("2", nodes);
    if (isItem && ztRDFNumber(index) == 1) return AddResource(m_prefix + std::to_string(k), nodes);
    return NS_OK;
  }
  // Any other selector is a record number whose links form the sequence.
  PRUint32 n = ztRDFNumber(after);
  if (n >= m_uCount) return NS_ERROR_FAILURE;
  return AddLinkedTargets(n, name, property, nodes);
}

// A source outside the prefix has no targets. With a P + name property, "all" and "+k" sources
// point at their sequence resources only through the all-name, while plain numbers read the
// declared field. A vocabulary-namespace property on a "_" source is handed to the sequence logic.
nsresult ztRDFDataSource::Targets(const std::string& source, const std::string& property,
                                  Nodes* nodes) const {
  std::string rest, name;
  if (!ztAfterPrefix(source, m_prefix, &rest)) return NS_OK;
  if (ztAfterPrefix(property, m_prefix, &name)) {
    if (rest == "all") {
      return name == m_allName ? AddResource(m_prefix + "_" + m_allName + "|all", nodes) : NS_OK;
    }
    if (!rest.empty() && rest[0] == '+') {
      // The range of "+k" is checked before the name, so an out-of-range k fails for any P + name
      // property.
      if (ztRDFNumber(rest.substr(1)) >= m_uCount) return NS_ERROR_FAILURE;
      return name == m_allName ? AddResource(m_prefix + "_" + m_allName + "|" + rest, nodes)
                               : NS_OK;
    }
    const ztRDFProperty* declared = Find(name);
    // Sequence sources carry no declared-property values.
    if (!declared || (!rest.empty() && rest[0] == '_')) return NS_OK;
    return AddValues(ztRDFNumber(rest), name, *declared, nodes);
  }
  if (property.compare(0, kNamespace.size(), kNamespace) == 0 && !rest.empty() && rest[0] == '_') {
    return AddSequenceTargets(rest.substr(1), property, nodes);
  }
  return NS_OK;
}

// Returns one target, and only for a non-link property of a record in range. Link targets are
// refused because they are sequences rather than values. The truth value is ignored, and the first
// node is handed out through QueryInterface.
nsresult ztRDFDataSource::GetTarget(nsIRDFResource* source, nsIRDFResource* property,
                                    PRBool /*truthValue*/, nsIRDFNode** target) {
  if (!source || !property || !target) return NS_ERROR_NULL_POINTER;
  *target = nullptr;
  if (!m_bInitialised) return NS_ERROR_FAILURE;
  std::string rest, name;
  if (!ztAfterPrefix(UriOf(source), m_prefix, &rest) ||
      !ztAfterPrefix(UriOf(property), m_prefix, &name)) {
    return NS_ERROR_FAILURE;
  }
  const ztRDFProperty* declared = Find(name);
  if (!declared || (!rest.empty() && rest[0] == '_')) return NS_ERROR_FAILURE;
  PRUint32 n = ztRDFNumber(rest);
  if (n >= m_uCount || declared->m_eKind == ztRDFProperty::kLink) return NS_ERROR_FAILURE;
  Nodes nodes;
  nsresult rv = AddValues(n, name, *declared, &nodes);
  if (NS_FAILED(rv)) return rv;
  if (nodes.empty()) return NS_ERROR_FAILURE;
  return nodes[0]->QueryInterface(NS_GET_IID(nsIRDFNode), reinterpret_cast<void**>(target));
}

// Before Init this gives an empty enumerator instead of an error. An error from Targets is
// returned with no enumerator.
nsresult ztRDFDataSource::GetTargets(nsIRDFResource* source, nsIRDFResource* property,
                                     PRBool /*truthValue*/, nsISimpleEnumerator** targets) {
  if (!source || !property || !targets) return NS_ERROR_NULL_POINTER;
  *targets = nullptr;
  Nodes nodes;
  if (m_bInitialised) {
    nsresult rv = Targets(UriOf(source), UriOf(property), &nodes);
    if (NS_FAILED(rv)) return rv;
  }
  return Enumerate(nodes, targets);
}

// For instanceOf, the result is true when the source is a sequence ("_" and a '|') and the target
// is the Seq resource. For a declared property, the result reports whether the record has any
// value; the target node itself is not compared.
nsresult ztRDFDataSource::HasAssertion(nsIRDFResource* source, nsIRDFResource* property,
                                       nsIRDFNode* target, PRBool /*truthValue*/, PRBool* has) {
  if (!source || !property || !has) return NS_ERROR_NULL_POINTER;
  *has = PR_FALSE;
  std::string rest, name;
  if (!m_bInitialised || !ztAfterPrefix(UriOf(source), m_prefix, &rest)) return NS_OK;
  const std::string propertyUri = UriOf(property);
  if (!ztAfterPrefix(propertyUri, m_prefix, &name)) {
    if (propertyUri != kInstanceOf) return NS_OK;
    nsCOMPtr<nsIRDFResource> resource;
    // A target that is not a resource makes the call fail instead of answering false.
    nsresult rv = resource.QueryFrom(target);
    if (NS_FAILED(rv)) return rv;
    const size_t bar = rest.find('|');
    if (rest.empty() || rest[0] != '_' || bar == std::string::npos) return NS_OK;
    const std::string after = rest.substr(bar + 1);
    // "all" counts as index 0, so it fails only when the record set is empty.
    if ((after == "all" ? 0 : ztRDFNumber(after)) >= m_uCount) return NS_ERROR_FAILURE;
    *has = UriOf(resource.get()) == kSeq;
    return NS_OK;
  }
  const ztRDFProperty* declared = Find(name);
  if (!declared || (!rest.empty() && rest[0] == '_')) return NS_OK;
  return HasValue(ztRDFNumber(rest), *declared, has);
}

// Strips one leading '_' from the source remainder and parses what is left as a record number. It
// answers whether that record has a value of the declared property.
nsresult ztRDFDataSource::HasArcOut(nsIRDFResource* source, nsIRDFResource* arc, PRBool* has) {
  if (!source || !arc || !has) return NS_ERROR_NULL_POINTER;
  *has = PR_FALSE;
  std::string rest, name;
  if (!m_bInitialised || !ztAfterPrefix(UriOf(source), m_prefix, &rest) ||
      !ztAfterPrefix(UriOf(arc), m_prefix, &name)) {
    return NS_OK;
  }
  const ztRDFProperty* declared = Find(name);
  if (!declared) return NS_OK;
  return HasValue(ztRDFNumber(!rest.empty() && rest[0] == '_' ? rest.substr(1) : rest), *declared,
                  has);
}

// A read-only graph that never changes: the rest of the datasource interface is not offered.
nsresult ztRDFDataSource::GetURI(char**) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::GetSource(nsIRDFResource*, nsIRDFNode*, PRBool, nsIRDFResource**) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::GetSources(nsIRDFResource*, nsIRDFNode*, PRBool, nsISimpleEnumerator**) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::Assert(nsIRDFResource*, nsIRDFResource*, nsIRDFNode*, PRBool) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::Unassert(nsIRDFResource*, nsIRDFResource*, nsIRDFNode*) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::Change(nsIRDFResource*, nsIRDFResource*, nsIRDFNode*, nsIRDFNode*) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::Move(nsIRDFResource*, nsIRDFResource*, nsIRDFResource*, nsIRDFNode*) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
// Observers cannot register, and nothing in this graph issues change notifications.
nsresult ztRDFDataSource::AddObserver(nsISupports*) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::RemoveObserver(nsISupports*) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::ArcLabelsIn(nsIRDFNode*, nsISimpleEnumerator**) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::ArcLabelsOut(nsIRDFResource*, nsISimpleEnumerator**) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::GetAllResources(nsISimpleEnumerator**) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::IsCommandEnabled(nsISupportsArray*, nsIRDFResource*, nsISupportsArray*,
                                           PRBool*) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::DoCommand(nsISupportsArray*, nsIRDFResource*, nsISupportsArray*) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::GetAllCmds(nsIRDFResource*, nsISimpleEnumerator**) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::HasArcIn(nsIRDFNode*, nsIRDFResource*, PRBool*) {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::BeginUpdateBatch() {
  return NS_ERROR_NOT_IMPLEMENTED;
}
nsresult ztRDFDataSource::EndUpdateBatch() {
  return NS_ERROR_NOT_IMPLEMENTED;
}
