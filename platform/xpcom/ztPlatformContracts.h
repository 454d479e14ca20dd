// The contract IDs of the platform's own components. Every contract ID of the system is the
// vendor prefix below, a slash and the component part with its version.
#ifndef PLATFORM_XPCOM_ZTPLATFORMCONTRACTS_H_
#define PLATFORM_XPCOM_ZTPLATFORMCONTRACTS_H_

#define ZT_CONTRACT_VENDOR "@ztreader.org"
#define ZT_CONTRACTID(part) ZT_CONTRACT_VENDOR "/" part

#define ZT_OBSERVER_SERVICE_CONTRACTID ZT_CONTRACTID("observer-service;1")
#define ZT_DIRECTORY_SERVICE_CONTRACTID ZT_CONTRACTID("file/directory_service;1")
#define ZT_LOCAL_FILE_CONTRACTID ZT_CONTRACTID("file/local;1")
#define ZT_PREF_SERVICE_CONTRACTID ZT_CONTRACTID("preferences-service;1")
#define ZT_STANDARD_URL_CONTRACTID ZT_CONTRACTID("network/standard-url;1")
#define ZT_STORAGE_STREAM_CONTRACTID ZT_CONTRACTID("network/storage-stream;1")
#define ZT_INPUT_STREAM_CHANNEL_CONTRACTID ZT_CONTRACTID("network/input-stream-channel;1")
#define ZT_IO_SERVICE_CONTRACTID ZT_CONTRACTID("network/io-service;1")
#define ZT_RDF_SERVICE_CONTRACTID ZT_CONTRACTID("rdf/rdf-service;1")
#define ZT_SUPPORTS_ARRAY_CONTRACTID ZT_CONTRACTID("supports-array;1")
// The protocol handler of a scheme is the service of this prefix followed by the scheme.
#define ZT_NETWORK_PROTOCOL_CONTRACTID_PREFIX ZT_CONTRACTID("network/protocol;1?name=")

// Class IDs that components create by.
#define ZT_STANDARDURL_CID \
  {0xde9472d0, 0x8034, 0x11d3, {0x93, 0x99, 0x00, 0x10, 0x4b, 0xa0, 0xfd, 0x40}}
#define ZT_INPUTSTREAMCHANNEL_CID \
  {0x6ddb050c, 0x0d04, 0x11d4, {0x98, 0x6e, 0x00, 0xc0, 0x4f, 0xa0, 0xcf, 0x4a}}

// Keys of the directory service.
#define NS_XPCOM_CURRENT_PROCESS_DIR "CurProcD"
#define NS_APP_USER_PROFILE_50_DIR "ProfD"

#endif  // PLATFORM_XPCOM_ZTPLATFORMCONTRACTS_H_
