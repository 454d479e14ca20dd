// ztRDFProperty: a declared property of the datasource: the record set's field of its name,
// its kind, and for links the field of the linked records and the prefix of their resources.
// It holds a reference to each field.
#ifndef SERVICES_ZTFINDRDF_ZTRDFPROPERTY_H_
#define SERVICES_ZTFINDRDF_ZTRDFPROPERTY_H_

#include <string>

class ZTIField;

struct ztRDFProperty {
  enum Kind { kUnsigned = 0, kSigned = 1, kData = 2, kLink = 3 };

  ztRDFProperty() = default;
  ~ztRDFProperty();
  ztRDFProperty(const ztRDFProperty&) = delete;
  ztRDFProperty& operator=(const ztRDFProperty&) = delete;

  // The kind named by text, compared exactly; false for any other text.
  static bool KindOf(const char* text, Kind* kind);

  ZTIField* m_pField = nullptr;
  Kind m_eKind = kData;
  ZTIField* m_pTargetField = nullptr;
  std::string m_targetPrefix;
};

#endif  // SERVICES_ZTFINDRDF_ZTRDFPROPERTY_H_
