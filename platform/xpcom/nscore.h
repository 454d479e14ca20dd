// Basic types of the component platform: the status type nsresult and the statuses the
// components use, the reference-count type, and the export and method macros.
#ifndef PLATFORM_XPCOM_NSCORE_H_
#define PLATFORM_XPCOM_NSCORE_H_

#include <prtypes.h>

// Functions and classes of the platform library seen by the programs and modules using it.
#define NS_COM __attribute__((visibility("default")))
// Interfaces are abstract and header-only; their type information is shared across modules.
#define NS_INTERFACE_VISIBLE __attribute__((visibility("default")))
#define NS_EXPORT extern "C" __attribute__((visibility("default")))
// Kept inside each library (interface identifiers are compared by value).
#define NS_HIDDEN __attribute__((visibility("hidden")))

typedef PRUint32 nsresult;
typedef PRUint32 nsrefcnt;

#define NS_IMETHOD virtual nsresult
#define NS_IMETHODIMP nsresult
#define NS_METHOD nsresult

// A failure has the top bit set; its module number (plus 0x45) sits in bits 16 to 30.
#define NS_FAILED(rv) (((rv)&0x80000000u) != 0)
#define NS_SUCCEEDED(rv) (((rv)&0x80000000u) == 0)
#define NS_ERROR_MODULE_BASE_OFFSET 0x45
#define NS_ERROR_MODULE_GENERAL 51
#define NS_ERROR_GENERATE_FAILURE(module, code)                                                  \
  (static_cast<nsresult>(0x80000000u |                                                           \
                         ((static_cast<PRUint32>(module) + NS_ERROR_MODULE_BASE_OFFSET) << 16) | \
                         static_cast<PRUint32>(code)))

enum : nsresult {
  NS_OK = 0,
  NS_ERROR_NOT_IMPLEMENTED = 0x80004001u,
  NS_NOINTERFACE = 0x80004002u,
  NS_ERROR_NO_INTERFACE = NS_NOINTERFACE,
  NS_ERROR_NULL_POINTER = 0x80004003u,
  NS_ERROR_ABORT = 0x80004004u,
  NS_ERROR_FAILURE = 0x80004005u,
  NS_ERROR_UNEXPECTED = 0x8000FFFFu,
  NS_ERROR_OUT_OF_MEMORY = 0x8007000Eu,
  NS_ERROR_INVALID_ARG = 0x80070057u,
  NS_ERROR_NO_AGGREGATION = 0x80040110u,
  NS_ERROR_NOT_AVAILABLE = 0x80040111u,
  NS_ERROR_FACTORY_NOT_REGISTERED = 0x80040154u,
  NS_ERROR_ALREADY_INITIALIZED = 0xC1F30002u,
  NS_ERROR_NOT_INITIALIZED = 0xC1F30001u,
  NS_BASE_STREAM_CLOSED = 0x80470002u,
  NS_ERROR_ALREADY_OPENED = 0x804B0049u,
  NS_ERROR_MALFORMED_URI = 0x804B000Au,
  NS_ERROR_UNKNOWN_PROTOCOL = 0x804B0012u,
  NS_ERROR_FILE_UNRECOGNIZED_PATH = 0x80520001u,
  NS_ERROR_FILE_ALREADY_EXISTS = 0x80520008u,
  NS_ERROR_FILE_NOT_FOUND = 0x80520012u,
  NS_ERROR_FILE_ACCESS_DENIED = 0x80520015u,
};

#endif  // PLATFORM_XPCOM_NSCORE_H_
