// What both sides of the X remote-control protocol share: the property names, the version an
// instance announces and the user it runs for. A client writes a command ("name(arguments)")
// into _MOZILLA_COMMAND of the instance's window; the instance deletes it and answers in
// _MOZILLA_RESPONSE with a three-digit code and a text: 1xx progress, 2xx success, other
// codes failure (docs/remote-control.md).
#ifndef PLATFORM_STARTUP_ZTREMOTEPROTOCOL_H_
#define PLATFORM_STARTUP_ZTREMOTEPROTOCOL_H_

#include <string>

#define ZT_REMOTE_VERSION_PROP "_LYN_VERSION"
#define ZT_REMOTE_LOCK_PROP "_MOZILLA_LOCK"
#define ZT_REMOTE_COMMAND_PROP "_MOZILLA_COMMAND"
#define ZT_REMOTE_RESPONSE_PROP "_MOZILLA_RESPONSE"
#define ZT_REMOTE_USER_PROP "_MOZILLA_USER"
#define ZT_REMOTE_PROFILE_PROP "_MOZILLA_PROFILE"
#define ZT_REMOTE_PROGRAM_PROP "_MOZILLA_PROGRAM"
#define ZT_REMOTE_COMMANDLINE_PROP "_MOZILLA_COMMANDLINE"

// The version an instance announces; a client accepts 5.1 up to, not including, 6.
#define ZT_REMOTE_VERSION "5.1"

// The largest command an instance reads, in bytes.
constexpr long kZtRemoteMaxCommand = 65536;

// The user an instance runs for and a client targets by default: $LOGNAME, else the name of
// the process's user.
std::string ztRemoteUser();

#endif  // PLATFORM_STARTUP_ZTREMOTEPROTOCOL_H_
