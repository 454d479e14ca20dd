// ztRDFDataSource: one record set as a read-only RDF graph, computed on demand. With P the
// prefix and B the all-property: P + n is record n, P + "all" the all-resource, P + "+" + n a
// one-record resource, P + name a declared property; the sequences are P + "_" + B + "|all"
// (every record), P + "_" + B + "|+" + n (record n alone) and P + "_" + name + "|" + n (the
// records linked from record n). Only the declared properties are state; the count is read once.
#ifndef SERVICES_ZTFINDRDF_ZTRDFDATASOURCE_H_
#define SERVICES_ZTFINDRDF_ZTRDFDATASOURCE_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bridge/interfaces/ztIXRDFDataSource.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIRDFService.h"
#include "platform/xpcom/ztSupports.h"
#include "services/ztfindrdf/ztRDFProperty.h"

class ZTIRecord;
class ZTIRecordSet;

class ztRDFDataSource final : public ztSupports<ztIXRDFDataSource> {
 public:
  NS_DECL_NSIRDFDATASOURCE
  NS_DECL_ZTIXRDFDATASOURCE

 private:
  typedef std::vector<nsCOMPtr<nsISupports>> Nodes;

  ~ztRDFDataSource() override;

  // The declared property of name, or null.
  const ztRDFProperty* Find(const std::string& name) const;
  // Record n (below the count, else NS_ERROR_FAILURE) with one reference.
  nsresult FetchRecord(PRUint32 n, ZTIRecord** ppRecord) const;
  nsresult AddResource(const std::string& uri, Nodes* nodes) const;
  nsresult AddLiteral(const std::string& utf8, Nodes* nodes) const;
  // The targets of property for record n: its literal, or the link sequence when it has links.
  nsresult AddValues(PRUint32 n, const std::string& name, const ztRDFProperty& property,
                     Nodes* nodes) const;
  // Whether record n has a value of property.
  nsresult HasValue(PRUint32 n, const ztRDFProperty& property, PRBool* has) const;
  // The targets of an rdf: property on the sequence whose text after P + "_" is rest.
  nsresult AddSequenceTargets(const std::string& rest, const std::string& property,
                              Nodes* nodes) const;
  nsresult AddLinkedTargets(PRUint32 n, const std::string& name, const std::string& property,
                            Nodes* nodes) const;
  // The targets of GetTargets.
  nsresult Targets(const std::string& source, const std::string& property, Nodes* nodes) const;

  ZTIRecordSet* m_pRecordSet = nullptr;
  PRUint32 m_uCount = 0;
  std::string m_prefix;
  std::string m_allName;
  std::unique_ptr<std::map<std::string, std::unique_ptr<ztRDFProperty>>> m_properties;
  nsCOMPtr<nsIRDFService> m_rdf;
  bool m_bInitialised = false;
};

#endif  // SERVICES_ZTFINDRDF_ZTRDFDATASOURCE_H_
